#pragma once

// quarn sample OUT: builds the sample drawing and saves it through the
// document's save road (the extension picks the format; native files are
// written at 5.1).

#include <string>

#include "tools/quarn/HostStreams.h"

// 0 on success; 1 when the save failed (file error on err).
int KxRunSample(const std::string& output, const KxHostStreams& streams);
