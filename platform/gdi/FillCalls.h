#pragma once

// Filled figures: the inside with the DC's brush, the outline with its pen.

#include "platform/gdi/DcSettings.h"

// count >= 2 points; the figure closes itself.
BOOL Polygon(HDC dc, const POINT* points, int count);
// Several polygons filled together under the DC's fill mode.
BOOL PolyPolygon(HDC dc, const POINT* points, const INT* counts, int polygons);
// The figure covers [left, right) x [top, bottom): the outline on its edge
// pixels, the inside filled. Without a pen the fill covers one pixel less in
// each direction, as on the platform.
BOOL Rectangle(HDC dc, int left, int top, int right, int bottom);
// The ellipse inside the same box as Rectangle's.
BOOL Ellipse(HDC dc, int left, int top, int right, int bottom);
// [left, right) x [top, bottom) in the brush, whatever the raster operation.
int FillRect(HDC dc, const RECT* rect, HBRUSH brush);
