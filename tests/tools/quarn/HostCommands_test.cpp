// The host's commands, driven as the command line drives them, on a private
// folder: usage errors, the sample, conversions between the native forms,
// info in both output forms, progress and failures with their file errors.

#include "tools/quarn/HostCommands.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "document/persist/NativeFileHead.h"
#include "tests/support/ScopedEnvironment.h"
#include "tests/support/TempDir.h"
#include "tests/tools/quarn/JsonChecker.h"

namespace {

// What one command gives back, with the two streams kept apart so that tests can tell on which of
// them a text appeared.
struct Result {
  int code = 0;
  std::string out;
  std::string err;
};

class HostCommands : public testing::Test {
 protected:
  HostCommands() { env.Set("QUARN_TEMP_DIR", temp.path().string()); }

  // Runs the command inside the test process. Both streams are strings, so whether the host
  // believes it writes to a terminal depends only on the terminal argument.
  Result Run(const std::vector<std::string>& args, bool terminal = false) {
    std::ostringstream out;
    std::ostringstream err;
    Result result;
    result.code = KxRunHostCommand(args, out, err, terminal);
    result.out = out.str();
    result.err = err.str();
    return result;
  }
  // Tests use the same string as argument and in the expected message, because the host repeats
  // the path as it was given.
  std::string Path(const char* name) const { return (temp / name).string(); }
  // The names in the folder, sorted.
  std::vector<std::string> Listing() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(temp.path())) {
      names.push_back(entry.path().filename().string());
    }
    // A directory iterator returns entries in no specified order, so a comparison with a fixed
    // list needs the sort.
    std::sort(names.begin(), names.end());
    return names;
  }
  // Each test that needs the sample makes its own, since the fixture and its folder are new for
  // every test. The check is an EXPECT because ASSERT cannot be used in a function that returns a
  // value.
  std::string MakeSample() {
    const std::string path = Path("sample.qnb");
    const Result result = Run({"sample", path});
    EXPECT_EQ(0, result.code) << result.err;
    return path;
  }

  // Declared before env, so the folder outlives the environment setting that names it.
  quarn::test::TempDir temp;
  quarn::test::ScopedEnvironment env;
};

struct UsageCase {
  std::vector<std::string> args;
  int code;
  // A fragment to be found in the error text. The empty one of the help row is found in any text,
  // so that row checks only the exit code.
  const char* message;
};

TEST_F(HostCommands, UsageErrorsAreRefusedBeforeAnyFileIsTouched) {
  // Exit code 2 stands for a command line that is refused, 0 for help that was asked for. Version
  // names must match in case and in full: qnb406 is refused, and so is QNB4061, although it begins
  // with a known name. An option known to one command is still unknown to another, as --version is
  // to info.
  const UsageCase cases[] = {
      {{}, 2, "usage: quarn <command>"},
      {{"help"}, 0, ""},
      {{"frobnicate"}, 2, "unknown command 'frobnicate'"},
      {{"convert", "only-one.qnb"}, 2, "wrong number of arguments"},
      {{"convert", "a.qnb", "b.qnb", "c.qnb"}, 2, "wrong number of arguments"},
      {{"convert", "a.qnb", "b.qnb", "--version"}, 2, "--version needs a version name"},
      {{"convert", "a.qnb", "b.qnb", "--version", "qnb406"}, 2, "unknown version name 'qnb406'"},
      {{"convert", "a.qnb", "b.qnb", "--version", "QNB4061"}, 2, "unknown version name 'QNB4061'"},
      {{"info", "a.qnb", "--version", "QNB406"}, 2, "unknown option '--version'"},
      {{"info", "a.qnb", "--fast"}, 2, "unknown option '--fast'"},
      {{"sample"}, 2, "wrong number of arguments"},
  };
  for (const UsageCase& c : cases) {
    const Result result = Run(c.args);
    EXPECT_EQ(c.code, result.code) << c.message;
    EXPECT_NE(std::string::npos, result.err.find(c.message)) << result.err;
  }
  EXPECT_TRUE(std::filesystem::is_empty(temp.path()));
}

TEST_F(HostCommands, AMissingInputEndsInItsFileError) {
  const Result result = Run({"convert", Path("missing.qnb"), Path("out.qnb")});
  // A well-formed command that fails on its files ends in 1, not in the 2 of a usage error.
  EXPECT_EQ(1, result.code);
  EXPECT_NE(std::string::npos, result.err.find("file error 2 (KX_ERR_FILE_FILENOTFOUND)")) << result.err;
  EXPECT_FALSE(std::filesystem::exists(Path("out.qnb")));
}

TEST_F(HostCommands, ADamagedInputEndsInAFileErrorAndWritesNothing) {
  const std::string damaged = Path("damaged.qnb");
  // The temporary stream closes at the end of the statement, so the whole text is on disk before
  // the convert starts.
  std::ofstream(damaged, std::ios::binary) << "this is no drawing at all";
  const Result result = Run({"convert", damaged, Path("out.qnw")});
  EXPECT_EQ(1, result.code);
  EXPECT_NE(std::string::npos, result.err.find("cannot open")) << result.err;
  // Only the start of the error name is checked; which file error the damaged text leads to is
  // left open.
  EXPECT_NE(std::string::npos, result.err.find("(KX_ERR_FILE_")) << result.err;
  EXPECT_FALSE(std::filesystem::exists(Path("out.qnw")));
}

struct ConvertCase {
  const char* target;
  std::vector<std::string> options;
  int major;
  int minor;
  bool compressed;
  // A row that lists anything here must have the version name as its last option, because the
  // expected warning is built from options.back().
  std::vector<std::string> leftOut = {};  // what the version cannot hold, in warning order
};

TEST_F(HostCommands, ConvertWritesTheFormTheExtensionAndVersionNameAsk) {
  const std::string sample = MakeSample();
  // The extension alone decides the compressed flag and the version name alone the numbers: QNB406
  // gives 4 and 6 for .qnb and .qnw alike, and no option gives 5.1.
  const ConvertCase cases[] = {
      {"plain.qnb", {}, 5, 1, false},
      {"old.qnb", {"--version", "QNB406"}, 4, 6, false},
      {"packed.qnw", {"--version", "QNB406"}, 4, 6, true},
      {"packed51.qnw", {}, 5, 1, true},
      {"oldest.qnb", {"--version", "QNB308"}, 3, 8, false, {"2 file properties", "1 picture"}},
  };
  for (const ConvertCase& c : cases) {
    std::vector<std::string> args = {"convert", sample, Path(c.target)};
    args.insert(args.end(), c.options.begin(), c.options.end());
    const Result result = Run(args);
    ASSERT_EQ(0, result.code) << c.target << ": " << result.err;
    // No terminal, no --progress: no progress line; only the warnings.
    std::string warnings;
    for (const std::string& lost : c.leftOut) {
      // For the last row this gives "quarn: warning: QNB308 cannot hold 2 file properties; left
      // out of" and the target path, then the same for "1 picture". Rows with nothing left out
      // expect an empty error stream.
      warnings +=
          "quarn: warning: " + c.options.back() + " cannot hold " + lost + "; left out of " + Path(c.target) + '\n';
    }
    EXPECT_EQ(warnings, result.err) << c.target;
    // The version is read back from the written file itself, so the check does not rest on what
    // the host reports about it.
    const auto header = KxPeekNativeFile(CString::FromUtf8(Path(c.target)),
                                         c.compressed ? KxFileForm::kCompressed : KxFileForm::kPlain);
    ASSERT_TRUE(header.has_value()) << c.target;
    EXPECT_EQ(c.major, header->major) << c.target;
    EXPECT_EQ(c.minor, header->minor) << c.target;
    EXPECT_EQ(c.compressed, header->compressed) << c.target;
  }
}

TEST_F(HostCommands, InfoJsonIsValidAndTellsWhatTheSampleHolds) {
  const std::string sample = MakeSample();
  // Converting first makes info read a compressed file of an older version, so the expected 4, 6
  // and true differ from the plain 5.1 that the sample itself has.
  ASSERT_EQ(0, Run({"convert", sample, Path("out.qnw"), "--version", "QNB406"}).code);
  const Result result = Run({"info", Path("out.qnw"), "--json"});
  ASSERT_EQ(0, result.code) << result.err;
  EXPECT_TRUE(quarn::test::JsonChecker::IsValid(result.out)) << result.out;
  // The fragments contain the punctuation and spaces of the output, so a change of layout fails
  // here as well as a change of value. The comma after 32 keeps a longer number such as 320 from
  // matching.
  for (const char* expected :
       {"\"major\": 4, \"minor\": 6", "\"compressed\": true",
        "{\"name\": \"WALLS\", \"flags\": ", "{\"name\": \"DOORS\"", "{\"name\": \"Model\", \"entityCount\": 7",
        "{\"name\": \"Plan\", \"entityCount\": 6", "{\"name\": \"Detail\", \"entityCount\": 6", "\"lights\": 2",
        "\"pictures\": 1", "\"Title=quarn sample drawing\"",
        "\"modelExtents\": {\"min\": [0, 0, 0], \"max\": [100, 50, 25]}", "\"handleCounter\": 32,"}) {
    EXPECT_NE(std::string::npos, result.out.find(expected)) << expected << "\n" << result.out;
  }
}

TEST_F(HostCommands, InfoTextListsTheSameDrawing) {
  const std::string sample = MakeSample();
  const Result result = Run({"info", sample});
  ASSERT_EQ(0, result.code) << result.err;
  // The sample is read directly here, hence version 5.1 and no compression. The three layouts are
  // Model, Plan and Detail, and Plan has the same 6 entities as in the JSON form.
  for (const char* expected : {"version: 5.1", "compressed: no", "layers: 3", "layouts: 3", "  Plan: 6 entities",
                               "lights: 2", "pictures: 1"}) {
    EXPECT_NE(std::string::npos, result.out.find(expected)) << expected << "\n" << result.out;
  }
}

TEST_F(HostCommands, ProgressIsShownOnlyWhenAskedForOrOnATerminal) {
  const std::string sample = MakeSample();
  // Neither the option nor a terminal: the error stream must stay empty, even though a file is
  // read.
  const Result quiet = Run({"info", sample, "--json"});
  EXPECT_EQ("", quiet.err);
  const Result asked = Run({"convert", sample, Path("a.qnw"), "--progress"});
  ASSERT_EQ(0, asked.code) << asked.err;
  EXPECT_NE(std::string::npos, asked.err.find("%")) << asked.err;
  // The progress line is closed with a newline, so whatever is printed next starts on a line of
  // its own.
  EXPECT_EQ('\n', asked.err.back());
  // The terminal argument alone turns progress on, without --progress.
  const Result terminal = Run({"convert", sample, Path("b.qnw")}, true);
  ASSERT_EQ(0, terminal.code) << terminal.err;
  EXPECT_NE(std::string::npos, terminal.err.find("%"));
}

TEST_F(HostCommands, UsageGoesToTheOutputWhenAskedForAndToErrorsWhenMissing) {
  const Result asked = Run({"help"});
  EXPECT_NE(std::string::npos, asked.out.find("usage: quarn <command>"));
  EXPECT_EQ("", asked.err);
  // An empty command line prints the usage too, but to the error stream, so a caller that reads
  // the output gets nothing.
  const Result missing = Run({});
  EXPECT_EQ("", missing.out);
  EXPECT_NE(std::string::npos, missing.err.find("commands:"));
}

TEST_F(HostCommands, AnOutputOfAKindWithoutAWriterIsAnUnsupportedFileType) {
  const std::string sample = MakeSample();
  // The target is the last argument in every row, which lets args.back() serve for both the
  // message and the check that no file was made. A name without an extension is treated like one
  // with an unknown extension.
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"convert", sample, Path("out.abc")}, std::vector<std::string>{"sample", Path("s.abc")},
        std::vector<std::string>{"convert", sample, Path("noextension")}}) {
    const Result result = Run(args);
    EXPECT_EQ(1, result.code) << args.back();
    EXPECT_NE(std::string::npos,
              result.err.find("cannot save " + args.back() + ": file error 18 (KX_ERR_FILE_UNSUPPORTEDFILETYPE)"))
        << result.err;
    EXPECT_FALSE(std::filesystem::exists(args.back()));
  }
}

// Each output a user may ask for that this build cannot make, and each target
// the platform refuses: the exit code and the whole message, code and name
// and reason; nothing is left behind.
struct FailureCase {
  std::vector<std::string> args;  // {out} stands for the target, {sample} for the sample
  const char* message;            // after "cannot save <target>: "
};

// The message is compared whole, so an extra warning or progress line would fail as well.
// Extensions are matched without regard to case: out.DWG gets the DWG reason. The last row uses
// the sample file as if it were a folder; its parent path does exist, so the message lacks the
// words about a missing folder.
TEST_F(HostCommands, FailedSavesNameTheirCodeAndWhy) {
  const std::string sample = MakeSample();
  const FailureCase cases[] = {
      {{"convert", "{sample}", "out.dxf"},
       "file error 18 (KX_ERR_FILE_UNSUPPORTEDFILETYPE): no DXF writer is installed"},
      {{"convert", "{sample}", "out.DWG"},
       "file error 18 (KX_ERR_FILE_UNSUPPORTEDFILETYPE): no DWG writer is installed"},
      {{"convert", "{sample}", "out.dgn"},
       "file error 18 (KX_ERR_FILE_UNSUPPORTEDFILETYPE): no DGN writer is installed"},
      {{"convert", "{sample}", "out.xml"},
       "file error 18 (KX_ERR_FILE_UNSUPPORTEDFILETYPE): no XML writer is installed"},
      {{"convert", "{sample}", "out.emf"},
       "file error 18 (KX_ERR_FILE_UNSUPPORTEDFILETYPE): no EMF writer is part of this build"},
      {{"sample", "out.wmf"}, "file error 18 (KX_ERR_FILE_UNSUPPORTEDFILETYPE): no WMF writer is part of this build"},
      {{"convert", "{sample}", "out.abc"},
       "file error 18 (KX_ERR_FILE_UNSUPPORTEDFILETYPE): no writer of this kind of file is installed"},
      {{"convert", "{sample}", "missing/out.qnb"},
       "its folder does not exist; file error 2 (KX_ERR_FILE_FILENOTFOUND)"},
      {{"sample", "missing/out.qnw"}, "its folder does not exist; file error 2 (KX_ERR_FILE_FILENOTFOUND)"},
      {{"convert", "{sample}", "sample.qnb/out.qnb"}, "file error 2 (KX_ERR_FILE_FILENOTFOUND)"},
  };
  for (const FailureCase& c : cases) {
    // The row is const, so the placeholders are replaced in a copy.
    std::vector<std::string> args = c.args;
    std::string target;
    for (std::string& arg : args) {
      if (arg == "{sample}") {
        arg = sample;
      } else if (arg != args[0]) {
        // Whatever is neither the command nor {sample} is taken as the target and moved into the
        // test's folder. {"convert", "{sample}", "out.dxf"} becomes the command, the sample's path
        // and the path of out.dxf, and target keeps the last of these for the message.
        arg = target = Path(arg.c_str());
      }
    }
    const Result result = Run(args);
    EXPECT_EQ(1, result.code) << target;
    EXPECT_EQ("quarn: cannot save " + target + ": " + c.message + "\n", result.err);
    EXPECT_EQ("", result.out) << target;
    EXPECT_FALSE(std::filesystem::exists(target)) << target;
  }
  // Checked once after all rows: a partial or temporary file left in this folder by any of the
  // failed saves would show up beside the sample.
  EXPECT_EQ(std::vector<std::string>{"sample.qnb"}, Listing());
}

// Each outcome of a convert of the sample: the exit code, the one line on the
// output ("OUT: version, form, size") unless --quiet, and every line on the
// error stream: a warning for each kind of thing the version cannot hold,
// progress that ends each file at 100%, a version refused where it would be
// ignored.
struct OutcomeCase {
  const char* target;
  std::vector<std::string> options;
  int code;
  const char* written;              // "QNB 3.01, plain"; null: nothing on the output
  std::vector<std::string> errors;  // "{out}" stands for the target
};

TEST_F(HostCommands, ConvertOutcomesTellWhatWasWrittenAndWhatWasLeftOut) {
  const std::string sample = MakeSample();
  // The {out} stays in the text because the full path is known only inside the loop, which puts it
  // in.
  const std::string refused =
      "quarn: --version applies to .qnb and .qnw outputs only; {out} is written at its kind's "
      "own version";
  // warning("QNB301", "1 picture") gives "quarn: warning: QNB301 cannot hold 1 picture; left out
  // of {out}".
  const auto warning = [](const char* version, const char* lost) {
    return std::string("quarn: warning: ") + version + " cannot hold " + lost + "; left out of {out}";
  };
  // What is lost does not simply shrink as versions rise. The two paper layouts, Plan and Detail,
  // are lost in the 3.01 and 3.02 rows and kept from 3.03 on. The file properties are lost up to
  // 4.00 and kept from 4.01. The picture is kept in the compressed 3.02 and 3.03 rows, lost again
  // in 3.06 and kept from 4.00. A version given for a .qnj or .dxf target is refused with code 2,
  // even QNB501, which .qnj would have anyway. Warnings are printed in spite of --quiet.
  const OutcomeCase cases[] = {
      {"v301.qnb",
       {"--version", "QNB301"},
       0,
       "QNB 3.01, plain",
       {warning("QNB301", "2 paper layouts"), warning("QNB301", "2 file properties"), warning("QNB301", "1 picture")}},
      // A bare compressed drawing holds the picture a bare plain one cannot.
      {"v302.qnw",
       {"--version", "QNB302"},
       0,
       "QNW 3.02, compressed",
       {warning("QNB302", "2 paper layouts"), warning("QNB302", "2 file properties")}},
      {"v303.qnw", {"--version", "QNB303"}, 0, "QNW 3.03, compressed", {warning("QNB303", "2 file properties")}},
      {"v306.qnw",
       {"--version", "QNB306"},
       0,
       "QNW 3.06, compressed",
       {warning("QNB306", "2 file properties"), warning("QNB306", "1 picture")}},
      {"v400.qnb", {"--version", "QNB400"}, 0, "QNB 4.00, plain", {warning("QNB400", "2 file properties")}},
      {"v401.qnb", {"--version", "QNB401"}, 0, "QNB 4.01, plain", {}},
      {"v501.qnw", {"--version", "QNB501"}, 0, "QNW 5.01, compressed", {}},
      {"default.qnb", {}, 0, "QNB 5.01, plain", {}},
      {"packed.qnj", {}, 0, "QNJ 5.01, project", {}},
      {"packed.qnj", {"--version", "QNB406"}, 2, nullptr, {refused}},
      {"packed.QNJ", {"--version", "QNB501"}, 2, nullptr, {refused}},
      {"other.dxf", {"--version", "QNB406"}, 2, nullptr, {refused}},
      {"quiet.qnb", {"--quiet"}, 0, nullptr, {}},
      {"quiet301.qnb",
       {"--version", "QNB301", "--quiet"},
       0,
       nullptr,
       {warning("QNB301", "2 paper layouts"), warning("QNB301", "2 file properties"), warning("QNB301", "1 picture")}},
  };
  for (const OutcomeCase& c : cases) {
    const std::string target = Path(c.target);
    // Two rows share packed.qnj: the first writes it and the second must be refused. Without this
    // removal the file of the first would still be there and the existence check below would fail.
    std::filesystem::remove(target);
    std::vector<std::string> args = {"convert", sample, target};
    args.insert(args.end(), c.options.begin(), c.options.end());
    const Result result = Run(args);
    EXPECT_EQ(c.code, result.code) << c.target << ": " << result.err;

    std::string errors;
    for (std::string line : c.errors) {
      // Every expected line must contain {out}; if find gave npos, replace would throw.
      line.replace(line.find("{out}"), 5, target);
      errors += line + '\n';
    }
    EXPECT_EQ(errors, result.err) << c.target;

    EXPECT_EQ(c.code == 0, std::filesystem::exists(target)) << c.target;
    if (c.written) {
      // The size is taken from the file on disk, so the number the host prints must be the real
      // length of what it wrote.
      const auto bytes = std::filesystem::file_size(target);
      EXPECT_EQ(target + ": " + c.written + ", " + std::to_string(bytes) + " bytes\n", result.out) << c.target;
    } else {
      EXPECT_EQ("", result.out) << c.target;
    }
  }
}

TEST_F(HostCommands, ProgressEndsEachFileAtOneHundredPercent) {
  const std::string sample = MakeSample();
  const struct {
    std::vector<std::string> args;
    // Files read plus files written: a convert reads one and writes one, so 2, while info only
    // reads and sample only writes. The rows with --quiet show that it does not silence progress
    // that was asked for.
    size_t files;
  } cases[] = {
      {{"convert", sample, Path("shown.qnw"), "--progress", "--quiet"}, 2},
      {{"convert", sample, Path("shown.qnj"), "--progress", "--quiet"}, 2},
      {{"info", sample, "--progress"}, 1},
      {{"sample", Path("shown.qnb"), "--progress"}, 1},
  };
  for (const auto& c : cases) {
    const Result result = Run(c.args);
    const std::string& target = c.args[1];
    ASSERT_EQ(0, result.code) << result.err;
    // One line for each file read or written.
    std::vector<std::string> lines;
    std::istringstream in(result.err);
    // Lines are split at newlines only, so the carriage returns with which progress redraws itself
    // stay inside one line per file.
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    ASSERT_EQ(c.files, lines.size()) << result.err;
    for (const std::string& line : lines) {
      // The carriage return, the space and "100%" make six characters, so this looks at the last
      // redraw of the line; earlier percentages before it are ignored.
      EXPECT_EQ("\r 100%", line.substr(line.size() - 6)) << target;
    }
    EXPECT_EQ('\n', result.err.back());
  }
}

TEST_F(HostCommands, ADirectoryGivenAsAFileSaysSo) {
  const std::string sample = MakeSample();
  // The folder has a native extension, so the refusal must come from its being a directory and not
  // from an unknown kind of file.
  const std::string folder = Path("folder.qnb");
  std::filesystem::create_directory(folder);
  // The action is the verb expected in the message: "open" where the folder is the input, "save"
  // where it is the output.
  const struct {
    std::vector<std::string> args;
    const char* action;
  } cases[] = {
      {{"convert", folder, Path("out.qnb")}, "open"},
      {{"info", folder}, "open"},
      {{"convert", sample, folder}, "save"},
      {{"sample", folder}, "save"},
  };
  for (const auto& c : cases) {
    const Result result = Run(c.args);
    EXPECT_EQ(1, result.code) << c.args[0];
    EXPECT_NE(std::string::npos, result.err.find(std::string("cannot ") + c.action + ' ' + folder +
                                                 ": it is a directory; file error 5 (KX_ERR_FILE_ACCESSDENIED)"))
        << result.err;
    EXPECT_TRUE(std::filesystem::is_directory(folder));
    // All four rows use the same folder, so it must come through each of them still a directory
    // and still empty.
    EXPECT_TRUE(std::filesystem::is_empty(folder));
  }
  EXPECT_FALSE(std::filesystem::exists(Path("out.qnb")));
}

TEST_F(HostCommands, AFailedSaveKeepsWhatWasThere) {
  const std::string sample = MakeSample();
  const std::filesystem::path folder = temp / "target-is-a-folder.qnb";
  std::filesystem::create_directory(folder);
  const Result result = Run({"convert", sample, folder.string()});
  EXPECT_EQ(1, result.code);
  EXPECT_NE(std::string::npos, result.err.find("cannot save")) << result.err;
  EXPECT_TRUE(std::filesystem::is_directory(folder));
}

}  // namespace
