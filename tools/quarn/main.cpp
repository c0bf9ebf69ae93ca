// quarn: the command-line converting host of the drawing component.
#include <unistd.h>

#include <iostream>
#include <string>
#include <vector>

#include "control/facade/DrawingSession.h"
#include "tools/quarn/HostCommands.h"
#include "tools/quarn/HugePageHeap.h"

int main(int argc, char** argv) {
  KxStartAgainWithHugePageHeap(argv);
  // The process ends with its command: a drawing's memory goes with it, in
  // one piece, once its files are closed.
  KxLeaveDrawingsToProcessEnd();
  const std::vector<std::string> args(argv + 1, argv + argc);
  const int code = KxRunHostCommand(args, std::cout, std::cerr, isatty(STDERR_FILENO) != 0);
  // Output that never reached its file is a failure, not a success.
  if (!std::cout.flush()) {
    std::cerr << "quarn: cannot write the output\n";
    return code != 0 ? code : 1;
  }
  return code;
}
