#pragma once

// A glyph's metrics and outline in the DC's font under a 2 x 2 matrix.

#include "platform/gdi/font/FontTypes.h"

// format GGO_METRICS fills metrics only (0 on success); GGO_NATIVE gives the
// outline as quadratic splines and lines, GGO_BEZIER as cubic Béziers and
// lines: polygon headers each followed by its curves, points in 16.16 pixels
// from the glyph origin, y up. With GGO_GLYPH_INDEX, ch is a glyph index.
// With a null buffer or zero bytes, the bytes the outline takes. GDI_ERROR on
// failure, a null matrix, a format not listed or a buffer too small.
DWORD GetGlyphOutlineW(HDC dc, UINT ch, UINT format, GLYPHMETRICS* metrics, DWORD bytes, LPVOID buffer,
                       const MAT2* matrix);
