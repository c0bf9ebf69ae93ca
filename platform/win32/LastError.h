#pragma once

// The calling thread's last error, as the platform keeps it for functions that
// report failure through their return value alone.

#include "platform/win32/Types.h"

DWORD GetLastError();
void SetLastError(DWORD error);
