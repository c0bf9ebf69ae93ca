#pragma once

// The layout rules of a packed DIB read straight from its header. The
// functions taking a header pointer trust the caller for the header's own
// bytes (12 or 40); those taking a handle check the block first.

#include "platform/gdi/GdiTypes.h"
#include "platform/gdi/dib/DibTypes.h"
#include "platform/win32/GlobalMemory.h"

// Width and height of the header (a core header's are 16-bit).
LONG DIBWidth(const void* dib);
LONG DIBHeight(const void* dib);
// The same through a handle; 0 for none or a damaged picture.
LONG DIBHandleWidth(HGLOBAL dib);
LONG DIBHandleHeight(HGLOBAL dib);

// The colours used of a 40-byte header when set, else 2, 16 or 256 for 1, 4
// or 8 bits and 0 for other depths.
WORD DIBNumColors(const void* dib);
// The colour table's bytes: RGBQUADs after a 40-byte header, RGBTRIPLEs after a core one.
WORD PaletteSize(const void* dib);
// Where the pixels start: after the header, the colour table and, for bit fields, the three masks.
BYTE* FindDIBBits(void* dib);
const BYTE* FindDIBBits(const void* dib);

// A 40-byte header of width x height at 1, 4, 8 or (above 8) 24 bits, its image size from the row size.
void InitBitmapInfoHeader(BITMAPINFOHEADER* header, DWORD width, DWORD height, int bits);

// True for a bitmap whose pixels the caller can reach.
bool IsDIBSection(HBITMAP bitmap);
// True when the bit count is 1.
bool DIBIsMonochrome(HGLOBAL dib);
