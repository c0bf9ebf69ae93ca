#include "tools/quarn/FileFailure.h"

#include <ostream>

#include "control/facade/FileErrorName.h"

void KxReportFileFailure(std::ostream& err, std::string_view action, std::string_view path, long code) {
  err << "quarn: cannot " << action << ' ' << path << ": file error " << code << " (" << KxFileErrorName(code)
      << ")\n";
}
