// quarn: the command-line converting host of the drawing component.
#include <cstdio>
#include <string_view>

namespace {

constexpr std::string_view kUsage =
    "usage: quarn <command> [arguments]\n"
    "\n"
    "commands:\n"
    "  version            print the version of the host\n"
    "  help               print this text\n";

int PrintUsage(std::FILE* out) {
  std::fprintf(out, "quarn %s\n\n%.*s", QUARN_VERSION, static_cast<int>(kUsage.size()),
               kUsage.data());
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) return PrintUsage(stdout);
  const std::string_view command = argv[1];
  if (command == "version" || command == "--version") {
    std::printf("quarn %s\n", QUARN_VERSION);
    return 0;
  }
  if (command == "help" || command == "--help" || command == "-h") return PrintUsage(stdout);
  std::fprintf(stderr, "quarn: unknown command '%s'\n\n", argv[1]);
  PrintUsage(stderr);
  return 2;
}
