#pragma once

// What a picture's colours say about it: its transparent and dominant
// colours, and its pixels as plain RGB for the 3D back end.

#include <vector>

#include "platform/gdi/GdiTypes.h"
#include "platform/win32/GlobalMemory.h"

// For a picture of at most 8 bits whose colours-important field holds 257 + i
// (i below its colour count) and whose image size is not 0: the colour of
// entry i. colour is left as it is otherwise.
void DIBTransparentColor(HGLOBAL dib, LONG& colour);

// For a monochrome picture: entry 1's colour when more than half of the pixel
// bits are set, else entry 0's; white when the table has not exactly two
// entries. Other pictures leave colour as it is.
void DIBMonochromeColor(HGLOBAL dib, LONG& colour);

// width x height x 3 bytes, R, G, B, the bottom row first; empty for none or
// a damaged picture.
std::vector<BYTE> DIBToRGBBuffer(HGLOBAL dib);
