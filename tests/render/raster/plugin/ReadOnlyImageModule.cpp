// An image module for the seam's tests that answers the read entry only: it
// reads nothing, and has no save entry at all.

#include "render/raster/ImageModuleEntries.h"

extern "C" KX_MODULE_API HGLOBAL ReadXImageFromFile(const char*, std::uint32_t*, std::uint32_t*) { return nullptr; }
