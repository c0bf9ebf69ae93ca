#pragma once

// Version comparison and the small system queries of the module.

#include "platform/mfc/String.h"
#include "platform/win32/Types.h"

// 1 when (major1, minor1) is newer than (major2, minor2), -1 when older, 0 when
// equal; majors are compared first. Inline: a load asks it several times for
// every record.
inline int KxCompareVersion(int major1, int minor1, int major2, int minor2) {
  if (major1 != major2) return major1 > major2 ? 1 : -1;
  if (minor1 != minor2) return minor1 > minor2 ? 1 : -1;
  return 0;
}

// The original platform told its two system families apart here; this one is
// always of the modern family.
BOOL KxIsWindowsNT();

// A tracing hook for texts such as the names of metafile records. It does
// nothing; it is the place to attach a tracer.
void KxTrace(const CString& text);
