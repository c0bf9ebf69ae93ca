#pragma once

// Which converter stands behind each code-page number.

#include "platform/win32/Types.h"

namespace quarn::codepage {

// CP_ACP, CP_OEMCP, CP_MACCP and CP_THREAD_ACP resolved to a real code page;
// any other number is returned unchanged.
UINT Resolve(UINT codePage);

// The iconv name of a code page handled through iconv; null for UTF-8, UTF-16 and
// numbers that are not known.
const char* IconvName(UINT codePage);

// The OEM code page that goes with an ANSI code page.
UINT OemCodePageFor(UINT ansiCodePage);

}  // namespace quarn::codepage
