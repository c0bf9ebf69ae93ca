#pragma once

// The host's command line: `quarn <command> [arguments]`. main hands the
// arguments after the program name; tests call this directly.

#include <iosfwd>
#include <string>
#include <vector>

// stderrIsTerminal: progress steps are shown without --progress.
int KxRunHostCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err, bool stderrIsTerminal);
