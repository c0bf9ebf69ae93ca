#pragma once

// Copying pixels between two uncompressed DIB layouts of any depths.

#include "platform/gdi/dib/DibPixels.h"

// Copies every pixel of from into to (same width and height), converting
// depth and orientation; a palette destination takes the nearest entry of its
// own colour table. False when the sizes differ or a layout is compressed.
bool KxConvertDib(const KxDibLayout& from, const void* fromBits, const KxDibLayout& to, void* toBits);

// The colour table the platform gives a DIB of bitCount 1, 4 or 8 when it must make one.
std::vector<RGBQUAD> KxDefaultColourTable(WORD bitCount);
