#pragma once

// A read-only stream over the bytes of a global memory block.

#include "platform/com/Stream.h"
#include "platform/win32/GlobalMemory.h"

// A stream on block from its start, with one reference for the caller; with
// deleteOnRelease the block is freed with the stream. Writing is refused
// (E_ACCESSDENIED). E_INVALIDARG for no block.
HRESULT CreateStreamOnHGlobal(HGLOBAL block, BOOL deleteOnRelease, IStream** stream);
