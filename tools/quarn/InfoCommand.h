#pragma once

// quarn info FILE [--json]: what the drawing holds, read through the
// document's open road; the file's head is looked at too for native files.

#include <string>

#include "tools/quarn/HostStreams.h"

struct KxInfoRequest {
  std::string file;
  bool json = false;
};

// 0 on success; 1 when the drawing cannot be opened (file error on err).
int KxRunInfo(const KxInfoRequest& request, const KxHostStreams& streams);
