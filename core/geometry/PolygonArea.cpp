/*
 * Computes signed XY areas by gathering vertex lists, chains or loose corners into an array of
 * points for KxSignedArea2d, where the sum is made. KxQuadAreaInOcs first turns its corners into
 * the frame of the extrusion, so that the XY area is measured in that plane.
 */
#include "core/geometry/PolygonArea.h"

#include <array>
#include <vector>

#include "core/geometry/Matrix.h"
#include "core/geometry/RenderGeometry.h"

double KxSignedArea2d(std::span<const KxPoint3d> polygon) {
  double sum = 0.0;
  // For the clockwise unit square (0,0), (0,1), (1,1), (1,0) the edges add 0, 1, 1 and 0, so the
  // area is 1. With no points the body never runs, so the modulo cannot divide by zero.
  for (std::size_t i = 0; i < polygon.size(); ++i) {
    const KxPoint3d& p = polygon[i];
    const KxPoint3d& q = polygon[(i + 1) % polygon.size()];
    sum += q.x * p.y - p.x * q.y;
  }
  return sum * 0.5;
}

std::vector<KxPoint3d> KxPolygonPoints(const CList<PlineVertex>& vertices) {
  std::vector<KxPoint3d> points;
  points.reserve(static_cast<std::size_t>(vertices.GetCount()));
  for (POSITION pos = vertices.GetHeadPosition(); pos != nullptr;) points.push_back(vertices.GetNext(pos).GetPoint());
  return points;
}

std::vector<KxPoint3d> KxPolygonPoints(const PointList& chain) {
  std::vector<KxPoint3d> points;
  points.reserve(chain.Count());
  for (const PointNode& node : chain) points.push_back(node.Point());
  return points;
}

double KxPolygonArea2d(const PointList& chain) { return KxSignedArea2d(KxPolygonPoints(chain)); }

double KxPlineArea2d(const CList<PlineVertex>& vertices) {
  // One or two points would sum to zero anyway; leaving here saves the copy.
  if (vertices.GetCount() < 3) return 0.0;
  return KxSignedArea2d(KxPolygonPoints(vertices));
}

double KxQuadArea2d(const KxPoint3d& a, const KxPoint3d& b, const KxPoint3d& c, const KxPoint3d& d) {
  const std::array<KxPoint3d, 4> quad{a, b, c, d};
  return KxSignedArea2d(quad);
}

double KxTriangleArea2dB(const KxPoint3d& a, const KxPoint3d& b, const KxPoint3d& c) {
  const std::array<KxPoint3d, 3> triangle{a, b, c};
  return KxSignedArea2d(triangle);
}

double KxQuadAreaInOcs(const KxPoint3d& a, const KxPoint3d& b, const KxPoint3d& c, const KxPoint3d& d,
                       const KxVector* extrusion) {
  if (extrusion == nullptr) return KxQuadArea2d(a, b, c, d);
  KxMatrix toWorld;
  // This frame leads from object to world coordinates, the reverse of what the corners need, hence
  // the inverse below.
  KxgeoRenderGeometry::ExtrusionToOcsMatrix(*extrusion, toWorld);
  KxMatrix toOcs;
  // The frame is orthonormal (or the identity), so the inverse always exists.
  KxMatrix::Invert(toWorld, toOcs);
  return KxQuadArea2d(KxMatrix::TransformPoint(toOcs, a), KxMatrix::TransformPoint(toOcs, b),
                      KxMatrix::TransformPoint(toOcs, c), KxMatrix::TransformPoint(toOcs, d));
}
