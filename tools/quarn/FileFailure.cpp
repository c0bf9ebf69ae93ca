#include "tools/quarn/FileFailure.h"

#include <filesystem>
#include <ostream>
#include <system_error>

#include "control/facade/FileErrorName.h"

void KxReportFileFailure(std::ostream& err, std::string_view action, std::string_view path, long code,
                         std::string_view reason) {
  err << "quarn: cannot " << action << ' ' << path << ": ";
  // The roads know only that the name could not be opened or made as a file.
  const std::filesystem::path file = std::filesystem::u8path(path);
  std::error_code ignored;
  if (std::filesystem::is_directory(file, ignored)) {
    err << "it is a directory; ";
  } else if (file.has_parent_path() && !std::filesystem::exists(file.parent_path(), ignored)) {
    err << "its folder does not exist; ";
  }
  err << "file error " << code << " (" << KxFileErrorName(code) << ')';
  if (!reason.empty()) err << ": " << reason;
  err << '\n';
}
