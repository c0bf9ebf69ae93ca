#include "core/util/Versions.h"

int KxCompareVersion(int major1, int minor1, int major2, int minor2) {
  if (major1 != major2) return major1 > major2 ? 1 : -1;
  if (minor1 != minor2) return minor1 > minor2 ? 1 : -1;
  return 0;
}

BOOL KxIsWindowsNT() { return TRUE; }

void KxTrace(const CString& /*text*/) {}
