// The mesh's box, transformation, section-clip test and measures.

#include <cmath>

#include "entities/common/ActiveSectionClips.h"
#include "entities/common/ObjectBox.h"
#include "entities/common/WorldPointsTransform.h"
#include "entities/polyface/PolyFace.h"

namespace {

// Triangles whose cross product is shorter (squared) count as degenerate.
constexpr double kDegenerateCross = 1e-6;

// A triangle's area in its own plane: half its cross product's length,
// which is what the shoelace sum gives once the triangle is turned flat.
double TriangleArea(const KxPoint3d& a, const KxPoint3d& b, const KxPoint3d& c) {
  const KxPoint3d u{b.x - a.x, b.y - a.y, b.z - a.z};
  const KxPoint3d v{c.x - a.x, c.y - a.y, c.z - a.z};
  const KxPoint3d n{u.y * v.z - u.z * v.y, u.z * v.x - u.x * v.z, u.x * v.y - u.y * v.x};
  const double squared = n.x * n.x + n.y * n.y + n.z * n.z;
  return squared < kDegenerateCross ? 0.0 : std::sqrt(squared) / 2.0;
}

}  // namespace

int CKxPolyFace::GetExtents(C_extents& box, BOOL /*filter*/) {
  return KeptExtentsOr(box, [&](C_extents& kept) {
    C_extents vertices;
    for (const KxPoint3d& vertex : m_vertices) C_extents::AddPoint(vertices, vertex);
    return KxFinishWorldPointsBox(*this, vertices, kept, box);
  });
}

bool CKxPolyFace::MeasuresAlone() const { return true; }

void CKxPolyFace::Transformby(const KxMatrix& m, int flag) {
  if (KxMatrix::Classify(m) == 0) return;
  for (KxPoint3d& vertex : m_vertices) vertex = KxMatrix::TransformPoint(m, vertex);
  KxTransformWorldPointsFrame(*this, m, flag);
  CKxFigure::Transformby(m, flag);
}

BOOL CKxPolyFace::IsInsideClip(const KxMatrix* matrix) {
  if (!KxActiveSectionClips(*this)) return TRUE;
  for (const KxPoint3d& vertex : m_vertices) {
    if (KxAnyPointInsideClips(*this, {vertex}, matrix)) return TRUE;
  }
  return FALSE;
}

double CKxPolyFace::GetLength() {
  double length = 0.0;
  for (std::size_t face = 0; face < GetFaceCount(); ++face) {
    if (const auto p = GetFaceCorners(face)) {
      for (std::size_t i = 0; i < 4; ++i) length += KxDistance3d((*p)[i], (*p)[(i + 1) % 4]);
    }
  }
  return length;
}

double CKxPolyFace::GetArea() {
  double area = 0.0;
  for (std::size_t face = 0; face < GetFaceCount(); ++face) {
    if (const auto p = GetFaceCorners(face)) {
      area += TriangleArea((*p)[0], (*p)[1], (*p)[2]) + TriangleArea((*p)[2], (*p)[3], (*p)[0]);
    }
  }
  return area;
}
