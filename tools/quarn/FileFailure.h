#pragma once

// The message of a failed file road: "quarn: cannot open X: file error 15
// (KX_ERR_FILE_FILEDATAERROR)", saying so first when X is a directory.

#include <iosfwd>
#include <string_view>

void KxReportFileFailure(std::ostream& err, std::string_view action, std::string_view path, long code);
