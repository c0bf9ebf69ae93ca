#pragma once

#include <span>
#include <vector>

#include "core/geometry/PlineVertex.h"
#include "core/geometry/Point3d.h"
#include "core/geometry/PointList.h"
#include "platform/mfc/List.h"
#include "platform/win32/Types.h"

// Ear-clipping triangulation of simple polygons in the XY plane (z and bulges are
// ignored; callers map polygons of other planes into XY first). The result is
// triples of 0-based positions in the input, three per triangle, each triangle
// with the polygon's own orientation.

// True when segment a-b crosses an edge between consecutive points of the open
// chain (no closing edge) at a point farther than 1e-4 from both a and b in XY.
bool KxChainCrossesSegment(std::span<const KxPoint3d> chain, const KxPoint3d& a, const KxPoint3d& b);

// The same over consecutive vertices of the list.
bool KxPlineCrossesSegment(const CList<PlineVertex>& vertices, const KxPoint3d& a, const KxPoint3d& b);

// The same over consecutive nodes of the chain.
bool KxPointListCrossesSegment(const PointList& chain, const KxPoint3d& a, const KxPoint3d& b);

// The triangles of the polygon. A polygon of zero area gives none unless it has
// exactly three points; three collinear points left over at the end give no
// zero-area face; when ears run out (a self-crossing polygon) only the
// triangles found so far are given.
std::vector<UINT> KxTriangulatePolygon2d(std::span<const KxPoint3d> polygon);

// The list's vertices in order; the triples are appended to out. Returns 1.
int KxTriangulatePolygon(const CList<PlineVertex>& polygon, CList<UINT>& out);

// The chain's points in order, as KxTriangulatePolygon. Returns 1.
int KxPointListTriangulate(const PointList& chain, CList<UINT>& out);

// An array of points in order, as KxTriangulatePolygon. Returns 1.
int KxTriangulatePoints(std::span<const KxPoint3d> points, CList<UINT>& out);

// Called by the polyline's sample-point builder on every chain it makes; it
// deliberately does nothing.
inline void KxEmptyPointListHook(const PointList& /*chain*/) {}
