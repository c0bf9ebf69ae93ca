/*
 * Turns the command line into one call of a command function and its exit code. KxRunHostCommand
 * rejects an empty list and catches exceptions; Dispatch answers version and help itself, then has
 * Parse sort the remaining arguments by what the command accepts, checks their number and builds
 * the request. Usage errors return 2 with the help text on the error stream; an escaped exception
 * returns 1.
 */
#include "tools/quarn/HostCommands.h"

#include <algorithm>
#include <exception>
#include <iterator>
#include <optional>
#include <ostream>
#include <utility>

#include "tools/quarn/ConvertCommand.h"
#include "tools/quarn/InfoCommand.h"
#include "tools/quarn/RenderCommand.h"
#include "tools/quarn/SampleCommand.h"

#ifndef QUARN_VERSION
// Used when the build does not define QUARN_VERSION.
#define QUARN_VERSION "dev"
#endif

namespace {

// Kept by hand: an option added to or removed from Parse, or a changed default, has to be changed
// here too.
constexpr const char* kUsage =
    "usage: quarn <command> [arguments]\n"
    "\n"
    "commands:\n"
    "  convert IN OUT [--version QNBxyz] [--progress] [--quiet]\n"
    "                     open IN and save it as OUT; the extension of OUT picks the\n"
    "                     format, the version name the native version of a .qnb or\n"
    "                     .qnw (default QNB501); prints OUT, its version, form and size\n"
    "                     unless --quiet, and warns of what an older version leaves out\n"
    "  info FILE [--json] [--progress]\n"
    "                     version, header, properties, tables and entities of FILE\n"
    "  render IN OUT.png [--size WxH] [--view CX,CY,HEIGHT] [--layout NAME]\n"
    "                [--background RRGGBB] [--progress]\n"
    "                     draw a layout of IN (default Model) into a PNG of WxH\n"
    "                     pixels (default 1024x768); without --view it shows the\n"
    "                     layout's extents, over the drawing's background colour\n"
    "                     unless --background gives one\n"
    "  sample OUT         write the sample drawing to OUT\n"
    "  version            print the version of the host\n"
    "  help               print this text\n";

// Hands the code back so a caller can print and return in one statement: help uses the output
// stream with 0, mistakes use the error stream with 2.
int Usage(std::ostream& stream, int code) {
  stream << "quarn " << QUARN_VERSION << "\n\n" << kUsage;
  return code;
}

// Positional arguments and the options a command knows; anything else is a
// usage error.
struct ParsedArguments {
  std::vector<std::string> positional;
  std::optional<std::string> version;
  bool json = false;
  bool progress = false;
  bool quiet = false;
  // render's options, as written.
  std::optional<std::string> size;
  std::optional<std::string> view;
  std::optional<std::string> layout;
  std::optional<std::string> background;
  // Empty means that parsing succeeded. Otherwise the other fields hold only what was read before
  // the mistake and must not be used.
  std::string error;
};

// Only convert takes --version and --quiet, only info --json, only render
// --size, --view, --layout and --background.
ParsedArguments Parse(const std::vector<std::string>& args, bool isConvert, bool takesJson, bool isRender) {
  ParsedArguments parsed;
  // Pairs each option with the member it fills, so another render option that takes a value needs
  // only a field and a row here.
  const std::pair<const char*, std::optional<std::string> ParsedArguments::*> renderOptions[] = {
      {"--size", &ParsedArguments::size},
      {"--view", &ParsedArguments::view},
      {"--layout", &ParsedArguments::layout},
      {"--background", &ParsedArguments::background},
  };
  // Starts at 1 because args[0] is the command name.
  for (std::size_t i = 1; i < args.size(); ++i) {
    const std::string& arg = args[i];
    // The isRender test sits inside the search, so for other commands nothing matches and "--size"
    // falls through to the unknown-option branch.
    const auto* renderOption = std::find_if(std::begin(renderOptions), std::end(renderOptions),
                                            [&](const auto& option) { return isRender && arg == option.first; });
    if (renderOption != std::end(renderOptions)) {
      if (i + 1 == args.size()) {
        parsed.error = arg + " needs a value";
        return parsed;
      }
      // The next argument is taken as it stands, even if it begins with "--": "--size --progress"
      // stores "--progress" as the size. A repeated option keeps its last value. The value's form
      // is not checked here.
      parsed.*(renderOption->second) = args[++i];
    } else if (arg == "--progress") {
      parsed.progress = true;
    } else if (takesJson && arg == "--json") {
      parsed.json = true;
    } else if (isConvert && arg == "--quiet") {
      parsed.quiet = true;
    } else if (isConvert && arg == "--version") {
      if (i + 1 == args.size()) {
        parsed.error = "--version needs a version name";
        return parsed;
      }
      parsed.version = args[++i];
    } else if (arg.size() > 2 && arg.compare(0, 2, "--") == 0) {
      parsed.error = "unknown option '" + arg + "'";
      return parsed;
    } else {
      // A lone "--" and words with a single dash, such as "-x", also land here, since only longer
      // words starting with "--" count as options.
      parsed.positional.push_back(arg);
    }
  }
  return parsed;
}

// Needs at least one argument, because args[0] is read at once; KxRunHostCommand ensures that.
int Dispatch(const std::vector<std::string>& args, std::ostream& out, std::ostream& err, bool stderrIsTerminal) {
  const std::string& command = args[0];
  if (command == "version" || command == "--version") {
    out << "quarn " << QUARN_VERSION << '\n';
    return 0;
  }
  // Arguments after help or version are ignored, as both return before Parse runs.
  if (command == "help" || command == "--help" || command == "-h") return Usage(out, 0);

  const bool isConvert = command == "convert";
  const bool isInfo = command == "info";
  const bool isSample = command == "sample";
  const bool isRender = command == "render";
  if (!isConvert && !isInfo && !isSample && !isRender) {
    err << "quarn: unknown command '" << command << "'\n\n";
    return Usage(err, 2);
  }
  const ParsedArguments parsed = Parse(args, isConvert, isInfo, isRender);
  // convert and render need an input and an output; info and sample need one file. So "convert
  // a.qnb" has one positional argument where two are wanted and ends with 2.
  const std::size_t wanted = isConvert || isRender ? 2 : 1;
  if (!parsed.error.empty() || parsed.positional.size() != wanted) {
    err << "quarn " << command << ": " << (parsed.error.empty() ? "wrong number of arguments" : parsed.error) << "\n\n";
    return Usage(err, 2);
  }

  // Holds references to the caller's streams, so it must not outlive this call. A terminal or
  // --progress is enough to show progress.
  const KxHostStreams streams{out, err, stderrIsTerminal || parsed.progress};
  if (isConvert) {
    return KxRunConvert({parsed.positional[0], parsed.positional[1], parsed.version, parsed.quiet}, streams);
  }
  if (isInfo) return KxRunInfo({parsed.positional[0], parsed.json}, streams);
  if (isRender) {
    return KxRunRender(
        {parsed.positional[0], parsed.positional[1], parsed.size, parsed.view, parsed.layout, parsed.background},
        streams);
  }
  return KxRunSample(parsed.positional[0], streams);
}

}  // namespace

// Only exceptions derived from std::exception are turned into a message and 1; others pass through
// to the caller.
int KxRunHostCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                     bool stderrIsTerminal) {
  if (args.empty()) return Usage(err, 2);
  try {
    return Dispatch(args, out, err, stderrIsTerminal);
  } catch (const std::exception& error) {
    // The roads report their failures in FileError; what still escapes
    // (memory, a temporary file that could not be made) ends the command.
    err << "quarn: " << args[0] << " failed: " << error.what() << '\n';
  }
  return 1;
}
