#include "tools/quarn/FileFailure.h"

#include <filesystem>
#include <ostream>
#include <system_error>

#include "control/facade/FileErrorName.h"

void KxReportFileFailure(std::ostream& err, std::string_view action, std::string_view path, long code) {
  err << "quarn: cannot " << action << ' ' << path << ": ";
  // The roads know only that the name could not be opened as a file.
  std::error_code ignored;
  if (std::filesystem::is_directory(std::filesystem::u8path(path), ignored)) err << "it is a directory; ";
  err << "file error " << code << " (" << KxFileErrorName(code) << ")\n";
}
