#include "core/util/Versions.h"

BOOL KxIsWindowsNT() { return TRUE; }

void KxTrace(const CString& /*text*/) {}
