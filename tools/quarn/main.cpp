// quarn: the command-line converting host of the drawing component.
#include <unistd.h>

#include <iostream>
#include <string>
#include <vector>

#include "tools/quarn/HostCommands.h"

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  return KxRunHostCommand(args, std::cout, std::cerr, isatty(STDERR_FILENO) != 0);
}
