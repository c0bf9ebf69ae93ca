// The face's box, transformation, area, section-clip test and its outline
// polyline, through which it explodes and intersects.

#include "core/geometry/RenderGeometry.h"
#include "core/object/ObjectRef.h"
#include "entities/common/ActiveSectionClips.h"
#include "entities/common/ObjectBox.h"
#include "entities/common/WorldPointsTransform.h"
#include "entities/common/fill/FillExplode.h"
#include "entities/face3d/3DFace.h"
#include "entities/polyline/PolyLine.h"

namespace {

// Extrusions this close count as the same plane for crossings.
constexpr double kSameExtrusion = 1e-8;

}  // namespace

// The corners are world points, so the box is taken from them directly, with no matrix applied.
// The filter is not read.
int CKx3DFace::GetExtents(C_extents& box, BOOL /*filter*/) {
  return KeptExtentsOr(box, [&](C_extents& kept) {
    C_extents corners;
    for (const KxPoint3d& corner : m_corners) C_extents::AddPoint(corners, corner);
    return KxFinishWorldPointsBox(*this, corners, kept, box);
  });
}

bool CKx3DFace::MeasuresAlone() const { return true; }

void CKx3DFace::Transformby(const KxMatrix& m, int flag) {
  // A matrix classed 0 ends the call before the corners, the frame or the base are touched.
  if (KxMatrix::Classify(m) == 0) return;
  for (KxPoint3d& corner : m_corners) KxMatrix::TransformPoint(m, corner, corner);
  KxTransformWorldPointsFrame(*this, m, flag);
  CKxFigure::Transformby(m, flag);
}

// The world corners go through the inverse of the extrusion's matrix, so x and y alone carry the
// sum and z drops out. The result is signed: corners (0,0), (1,0), (1,1), (0,1) add 0, -1, -1 and
// 0, giving -1, while the reverse order gives 1.
double CKx3DFace::GetArea() {
  KxMatrix toWorld;
  KxgeoRenderGeometry::ExtrusionToOcsMatrix(GetExtrusion(), toWorld);
  KxMatrix toObject;
  KxMatrix::Invert(toWorld, toObject);
  Corners p;
  for (int i = 0; i < kCornerCount; ++i) p[i] = KxMatrix::TransformPoint(toObject, m_corners[i]);
  // The shoelace sum taken the clockwise way round.
  double sum = 0.0;
  for (int i = 0; i < kCornerCount; ++i) {
    const KxPoint3d& a = p[i];
    const KxPoint3d& b = p[(i + 1) % kCornerCount];
    sum += b.x * a.y - a.x * b.y;
  }
  return sum / 2.0;
}

BOOL CKx3DFace::IsInsideClip(const KxMatrix* matrix) {
  return KxAnyPointInsideClips(*this, {m_corners[0], m_corners[1], m_corners[2], m_corners[3]}, matrix) ? TRUE : FALSE;
}

// The new polyline is returned as a raw pointer; Explode and IntersectWith each hold it in a
// KxObjectRef.
CKxFigure* CKx3DFace::ToPolyline() {
  std::vector<PlineVertex> vertices;
  vertices.reserve(kCornerCount + 1);
  for (const KxPoint3d& corner : m_corners) vertices.emplace_back(corner, 0.0, 0);
  // Repeating the first corner makes five vertices, so the outline includes the edge from corner 3
  // back to corner 0.
  vertices.emplace_back(m_corners[0], 0.0, 0);
  auto* polyline = new CKxPolyLine(std::move(vertices));
  polyline->CopyProperties(this);
  return polyline;
}

void CKx3DFace::Explode(CKxObList& target, LONG keep, LONG addToOwner) {
  if (!GetDocument()) return;
  const KxObjectRef<CKxFigure> outline(ToPolyline());
  outline->SetHighLightState(0);
  KxAddExplodedPart(*outline, addToOwner ? GetOwnerList() : nullptr, target);
  // Erasing comes last, since the outline and the owner list are both taken from this face.
  if (!keep) Erase();
}

bool CKx3DFace::IntersectWith(CKxFigure& other, int mode, std::vector<CKxDoublePoint>& points, int testFlag,
                              bool swapped, int /*lastFlag*/) {
  // Faces in differing planes stop here, before a polyline is built and with points unchanged.
  if (!KxPoint3d::IsEqualTol(other.GetExtrusion(), GetExtrusion(), kSameExtrusion)) return false;
  const KxObjectRef<CKxFigure> outline(ToPolyline());
  // ToPolyline returns the figure base, so the operations interface has to be asked for at run
  // time.
  auto* crossing = dynamic_cast<KxEntityOperations*>(outline.get());
  return crossing && crossing->IntersectWith(other, mode, points, testFlag, swapped, 0);
}

bool CKx3DFace::Break(CKxFigure*& /*thisEntity*/, const KxPoint3d& /*p1*/, const KxPoint3d& /*p2*/,
                      CKxFigure*& newEntity) {
  // A face is not split: the caller gets no second entity and its own pointer stays as it was.
  newEntity = nullptr;
  return false;
}
