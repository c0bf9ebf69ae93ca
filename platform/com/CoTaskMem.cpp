#include "platform/com/CoTaskMem.h"

#include <cstdlib>

// A request for 0 bytes still gives a distinct block, so a null result always
// means failure.
void* CoTaskMemAlloc(SIZE_T cb) { return std::malloc(cb == 0 ? 1 : cb); }

void* CoTaskMemRealloc(void* pv, SIZE_T cb) { return std::realloc(pv, cb == 0 ? 1 : cb); }

void CoTaskMemFree(void* pv) { std::free(pv); }
