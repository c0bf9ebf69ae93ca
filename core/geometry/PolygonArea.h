#pragma once

#include <span>
#include <vector>

#include "core/geometry/PlineVertex.h"
#include "core/geometry/Point3d.h"
#include "core/geometry/PointList.h"
#include "platform/mfc/List.h"

// Signed areas of polygons in the XY plane:
//   A = 1/2 * sum (x[i+1] * y[i] - x[i] * y[i+1]) over every edge, the closing
//   edge from the last point to the first included.
// A is positive for clockwise order (y up) and negative for counter-clockwise.
// z and bulges are ignored.

double KxSignedArea2d(std::span<const KxPoint3d> polygon);

// The points of a vertex list or chain in order, for the routines over points.
std::vector<KxPoint3d> KxPolygonPoints(const CList<PlineVertex>& vertices);
std::vector<KxPoint3d> KxPolygonPoints(const PointList& chain);

// Over the chain's points; 0 for an empty chain.
double KxPolygonArea2d(const PointList& chain);

// Over the vertices of the list; 0 for fewer than three.
double KxPlineArea2d(const CList<PlineVertex>& vertices);

double KxQuadArea2d(const KxPoint3d& a, const KxPoint3d& b, const KxPoint3d& c, const KxPoint3d& d);
double KxTriangleArea2dB(const KxPoint3d& a, const KxPoint3d& b, const KxPoint3d& c);

// The quadrilateral's area in the object coordinate system of the extrusion
// vector (when given), so a filled face is oriented the same whatever its plane.
double KxQuadAreaInOcs(const KxPoint3d& a, const KxPoint3d& b, const KxPoint3d& c, const KxPoint3d& d,
                       const KxVector* extrusion = nullptr);
