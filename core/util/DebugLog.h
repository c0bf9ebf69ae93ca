#pragma once

// The debug log: "kxdebug.txt" in the install folder, appended to and never
// truncated. Each call opens the file, writes the text as UTF-8 exactly as given
// (no line end is added) and closes it again, so the log survives a crash.

#include "platform/mfc/String.h"
#include "platform/win32/Types.h"

// FALSE when the install folder is unknown or the file cannot be written.
BOOL KxDebugLog(const CString& text);
// The second entry point of the same log.
BOOL KxDebugLog2(const CString& text);
