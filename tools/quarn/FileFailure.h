#pragma once

// The message of a failed file road: "quarn: cannot open X: file error 15
// (KX_ERR_FILE_FILEDATAERROR)", saying first what the path itself shows (a
// directory, a folder that does not exist) and last the road's reason when
// it gave one ("no DXF writer is installed").

#include <iosfwd>
#include <string_view>

void KxReportFileFailure(std::ostream& err, std::string_view action, std::string_view path, long code,
                         std::string_view reason = {});
