#pragma once

// A smaller copy of a picture, for devices that cannot take it whole.

#include "platform/gdi/GdiTypes.h"
#include "platform/win32/GlobalMemory.h"

// A new packed DIB of dibOrSection (a packed DIB or a DIB section) at
// trunc(width / factor) rounded up to a multiple of 4 by trunc(height /
// factor), same depth, painted with COLORONCOLOR. For a factor below 2 a new
// copy of the picture. Always a new block the caller owns, never the one
// given; none for no input or when the copy cannot be made.
HGLOBAL ShrinkDIB(HDC dc, HANDLE dibOrSection, int factor);
