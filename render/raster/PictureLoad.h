#pragma once

// Pictures loaded from a stream of file bytes: a bitmap file by our own
// reader, PNG and JPEG through the image module.

#include "platform/com/Stream.h"

// A bitmap picture (owning its bitmap) of size bytes of stream from its
// current position (size 0 or below: to the stream's end, at most 256 MiB),
// answering iid (IPicture or IPictureDisp) with a reference for the caller.
// E_INVALIDARG for no stream or too many bytes, E_FAIL for bytes nothing
// reads.
HRESULT OleLoadPicture(IStream* stream, LONG size, BOOL runMode, REFIID iid, void** picture);
