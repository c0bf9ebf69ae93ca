#pragma once

// quarn convert IN OUT [--version QNB406]: IN through the document's open
// road, OUT through its save road (the extension picks the format, the
// version name the native version; 5.1 without one).

#include <optional>
#include <string>

#include "tools/quarn/HostStreams.h"

struct KxConvertRequest {
  std::string input;
  std::string output;
  std::optional<std::string> versionName;
};

// 0 on success; 1 when the open or the save failed (the file-error code and
// its name on err); 2 for a version name that names no version.
int KxRunConvert(const KxConvertRequest& request, const KxHostStreams& streams);
