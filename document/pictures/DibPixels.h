#pragma once

// What the picture list reads out of a sound packed DIB (one that
// KxCheckPackedDib accepted): its kind, its key colours and an RGB copy of its
// pixels for the 3D back end.

#include <span>
#include <vector>

#include "document/pictures/PackedDib.h"
#include "platform/win32/Types.h"

// 1 bit per pixel.
bool KxDibIsMonochrome(const KxPackedDibLayout& layout);

// For a monochrome DIB: palette entry 1 when any pixel bit is set, else entry
// 0; white when the colour table does not have two entries. Other DIBs leave
// colour as it is.
void KxDibMonochromeColor(std::span<const BYTE> dib, const KxPackedDibLayout& layout, LONG& colour);

// For a palettised DIB whose important-colour count is 257 + i with i below
// its colour count: palette entry i. Otherwise colour is left as it is.
void KxDibTransparentColor(std::span<const BYTE> dib, const KxPackedDibLayout& layout, LONG& colour);

// width x height x 3 bytes, R, G, B, bottom row first; empty for run-length
// compressed pixels and for a copy too large to make.
std::vector<BYTE> KxDibToRgb(std::span<const BYTE> dib, const KxPackedDibLayout& layout);
