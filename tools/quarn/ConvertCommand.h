#pragma once

// quarn convert IN OUT [--version QNB406] [--quiet]: IN through the
// document's open road, OUT through its save road (the extension picks the
// format, the version name the native version; 5.1 without one). A success
// prints one line: the output, its version and form, its size.

#include <optional>
#include <string>

#include "tools/quarn/HostStreams.h"

struct KxConvertRequest {
  std::string input;
  std::string output;
  std::optional<std::string> versionName;
  bool quiet = false;
};

// 0 on success, with a warning on err for each kind of thing an older
// version left out; 1 when the open or the save failed (the file-error code,
// its name and any reason on err); 2 for a version name that names no
// version, or a version given for an output that takes none.
int KxRunConvert(const KxConvertRequest& request, const KxHostStreams& streams);
