#pragma once

// Painting regions (device pixels) with brushes, under the DC's raster operation.

#include "platform/gdi/DcSettings.h"

BOOL FillRgn(HDC dc, HRGN region, HBRUSH brush);
// FillRgn with the DC's brush.
BOOL PaintRgn(HDC dc, HRGN region);
// The region's border, width pixels wide at its left and right edges and
// height pixels at its top and bottom, in the brush.
BOOL FrameRgn(HDC dc, HRGN region, HBRUSH brush, int width, int height);
