#pragma once

// Region objects: creating them from rectangles and polygons, combining,
// moving and asking about them. Regions are sets of whole device pixels.

#include "platform/gdi/GdiObjects.h"
#include "platform/gdi/region/RegionBands.h"
#include "platform/gdi/region/RegionCodes.h"

#include <utility>

// The object behind an HRGN.
class KxGdiRegion : public KxGdiObject {
 public:
  explicit KxGdiRegion(KxRegionBands pixels) : KxGdiObject(OBJ_REGION), bands(std::move(pixels)) {}

  KxRegionBands bands;
};

// The live region behind a handle, or null.
inline KxGdiRegion* KxFindRegion(HRGN region) { return KxFindGdiObject<KxGdiRegion>(region); }

// A new region object holding the pixels.
HRGN KxCreateRegion(KxRegionBands pixels);

// Bound on the points of one polygon region, checked before anything is read.
inline constexpr int kKxMaxRegionPoints = 1 << 24;

// The pixels [left, right) x [top, bottom), the corners ordered first.
HRGN CreateRectRgn(int left, int top, int right, int bottom);
// Null when rect is null.
HRGN CreateRectRgnIndirect(const RECT* rect);
// The polygon's pixels under ALTERNATE or WINDING; null for null points, fewer
// than two, more than kKxMaxRegionPoints, an unknown mode or a region beyond
// the bounds of KxRegionBands.
HRGN CreatePolygonRgn(const POINT* points, int count, int fillMode);
// polygonCount polygons of counts[i] points each, one after the other in points.
HRGN CreatePolyPolygonRgn(const POINT* points, const INT* counts, int polygonCount, int fillMode);

// dest = src1 combined with src2 (RGN_AND, RGN_OR, RGN_XOR, RGN_DIFF) or
// src1 (RGN_COPY, src2 not used); dest may be either source. The kind of the
// result, or ERROR with dest unchanged.
int CombineRgn(HRGN dest, HRGN src1, HRGN src2, int mode);
// The bounding rectangle ({0, 0, 0, 0} when empty) and the region's kind; ERROR for a bad handle or null rect.
int GetRgnBox(HRGN region, LPRECT rect);
BOOL PtInRegion(HRGN region, int x, int y);
// Whether any pixel of rect (corners ordered first) is in the region.
BOOL RectInRegion(HRGN region, const RECT* rect);
// Whether both hold the same pixels; FALSE (ERROR) when either handle is bad.
BOOL EqualRgn(HRGN a, HRGN b);
// The region's kind after moving it; ERROR, the region unchanged, for a bad
// handle or a move that carries it out of the coordinate range.
int OffsetRgn(HRGN region, int dx, int dy);
