#pragma once

// Metafile handles. No metafile is read or converted yet: every call
// answers none, and callers take their "no metafile" road.

#include "platform/gdi/GdiTypes.h"

using HMETAFILE = void*;
using HENHMETAFILE = void*;

// The enhanced metafile in the file; null.
HENHMETAFILE GetEnhMetaFileW(LPCWSTR path);
// The Windows metafile in the file; null.
HMETAFILE GetMetaFileW(LPCWSTR path);
// An enhanced metafile of a Windows metafile's bits; null.
HENHMETAFILE SetWinMetaFileBits(UINT size, const BYTE* bits, HDC reference, const void* picture);
