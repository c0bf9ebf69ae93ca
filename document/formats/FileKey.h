#pragma once

// The key the file roads choose a reader or writer by: the last four
// characters of a path, upper-cased (".QNB"); the whole path when shorter.

#include "platform/mfc/String.h"

CString KxFileKey(const CString& path);
