#pragma once

// Putting a DIB on a device: stretched, in bands when one stretch fails,
// and with a transparent key colour.

#include "platform/gdi/GdiTypes.h"
#include "platform/win32/GlobalMemory.h"
#include "render/raster/DibView.h"

// The print mode of a nested plain paint.
inline constexpr int kKxPaintNested = 100;
// Display flag of a picture drawn with its key colour transparent.
inline constexpr WORD kKxDisplayTransparent = 8;

// Draws dibOrSection (a packed DIB or a DIB section). mode is the caller's
// print mode (0-4; 3 and 4 are paper) or kKxPaintNested. An empty source
// rectangle becomes the whole picture and is written back; an empty
// destination takes the source's. With kKxDisplayTransparent and a key of 0
// or more (and mode not nested) the key colour's pixels leave the device as
// it was. False when nothing was drawn.
bool PaintDIB(int mode, HDC dc, RECT* destination, HPALETTE palette, HANDLE dibOrSection, RECT* source, DWORD rop,
              int stretchMode, WORD displayFlags, LONG keyColour);

// The bands per side a stretch that failed is cut into: the smallest power of
// two n with (bitCount / 8) x (width / n) x (height / n) at most 64 MiB.
int KxDibBandCount(WORD bitCount, LONG width, LONG height);

// The stretch of source (rows from the top) of dib into destination as n x n
// bands, each from its own part of the source. False when a band fails.
bool KxStretchDibInBands(HDC dc, const RECT& destination, const RECT& source, const KxDibView& dib, DWORD rop, int n);
