/*
 * Keeps one error code per thread, 0 until first set.
 */
#include "platform/win32/LastError.h"

namespace {
thread_local DWORD last_error = 0;
}

DWORD GetLastError() { return last_error; }

void SetLastError(DWORD error) { last_error = error; }
