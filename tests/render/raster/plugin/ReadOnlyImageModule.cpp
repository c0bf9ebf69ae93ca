// An image module for the seam's tests that answers the read entry only: it
// reads nothing, and has no save entry at all.

#include "platform/win32/GlobalMemory.h"

extern "C" KX_MODULE_API HGLOBAL ReadXImageFromFile(const char*, DWORD*, DWORD*) { return nullptr; }
