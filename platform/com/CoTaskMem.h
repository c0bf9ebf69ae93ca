#pragma once

// The task allocator: memory that one side allocates and the other frees
// (strings and buffers handed out through out parameters).

#include "platform/win32/Types.h"

void* CoTaskMemAlloc(SIZE_T cb);
void* CoTaskMemRealloc(void* pv, SIZE_T cb);
void CoTaskMemFree(void* pv);
