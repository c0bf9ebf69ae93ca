// The mesh face by face: the corners of a valid face, the single faces it
// hands out and snaps through, its explosion into 3D faces and its
// crossings edge by edge.

#include <cstdlib>

#include "core/color/EntityColor.h"
#include "core/object/ObjectRef.h"
#include "entities/common/fill/FillExplode.h"
#include "entities/face3d/3DFace.h"
#include "entities/line/Line.h"
#include "entities/polyface/PolyFace.h"

namespace {

// Extrusions this close count as the same plane for crossings.
constexpr double kSameExtrusion = 1e-8;

// The 3D face's hidden-edge bits from the corner signs.
WORD EdgeFlagsOf(const LONG* corners) {
  WORD flags = 0;
  for (int i = 0; i < 4; ++i) {
    if (corners[i] < 0) flags = static_cast<WORD>(flags | (1u << i));
  }
  return flags;
}

}  // namespace

std::optional<CKxPolyFace::Corners> CKxPolyFace::GetFaceCorners(std::size_t face) const {
  if (face >= GetFaceCount()) return std::nullopt;
  const LONG* corners = &m_faces[face * kFaceValues];
  Corners points;
  for (std::size_t i = 0; i < 4; ++i) {
    // A 0 anywhere names no vertex: the face is passed over rather than
    // read at index -1.
    const auto number = static_cast<std::size_t>(std::labs(corners[i]));
    if (number == 0 || number > m_vertices.size()) return std::nullopt;
    points[i] = m_vertices[number - 1];
  }
  return points;
}

std::optional<std::size_t> CKxPolyFace::FaceOfPart(int index) const {
  if (index < 0) return std::nullopt;
  const std::size_t face = static_cast<std::size_t>(index) / kFaceValues;
  if (face >= GetFaceCount()) return std::nullopt;
  return face;
}

CKxFigure* CKxPolyFace::GetSubEntity(int index) {
  const auto face = FaceOfPart(index);
  const auto corners = face ? GetFaceCorners(*face) : std::nullopt;
  if (!corners) return nullptr;
  auto* part = new CKx3DFace(*corners);
  part->CopyProperties(this);
  return part;
}

bool CKxPolyFace::GetOsnapPoints(const KxMatrix& view, int mode, const KxPoint3d& pick, const KxPoint3d& reference,
                                 int part, PointList& points) {
  const auto face = FaceOfPart(part);
  const auto corners = face ? GetFaceCorners(*face) : std::nullopt;
  if (!corners) return false;
  const auto single = KxMakeObject<CKx3DFace>(*corners);
  single->SetExtrusionValue(GetExtrusion());
  return single->GetOsnapPoints(view, mode, pick, reference, part % static_cast<int>(kFaceValues), points);
}

void CKxPolyFace::Explode(CKxObList& target, LONG keep, LONG addToOwner) {
  if (!GetDocument()) return;
  CKxObList* owner = addToOwner ? GetOwnerList() : nullptr;
  for (std::size_t face = 0; face < GetFaceCount(); ++face) {
    const auto corners = GetFaceCorners(face);
    if (!corners) continue;
    const LONG* values = &m_faces[face * kFaceValues];
    const auto part = KxMakeObject<CKx3DFace>(*corners, EdgeFlagsOf(values));
    part->CopyProperties(this);
    // By block, and words that are no colour index, keep the mesh's colour.
    const LONG colour = values[4];
    if (colour >= 0 && colour < kByBlockColor) part->PenColor().SetColorIndex(static_cast<int>(colour));
    KxAddExplodedPart(*part, owner, target);
  }
  if (!keep) Erase();
}

bool CKxPolyFace::IntersectWith(CKxFigure& other, int mode, std::vector<CKxDoublePoint>& points, int testFlag,
                                bool swapped, int /*lastFlag*/) {
  if (!KxPoint3d::IsEqualTol(other.GetExtrusion(), GetExtrusion(), kSameExtrusion)) return false;
  bool found = false;
  for (std::size_t face = 0; face < GetFaceCount(); ++face) {
    const auto corners = GetFaceCorners(face);
    if (!corners) continue;
    for (std::size_t i = 0; i < 4; ++i) {
      const auto edge = KxMakeObject<CKxLine>((*corners)[i], (*corners)[(i + 1) % 4]);
      edge->SetExtrusionValue(GetExtrusion());
      edge->SetDocument(GetDocument());
      found = edge->IntersectWith(other, mode, points, testFlag, swapped, 0) || found;
    }
  }
  return found;
}

bool CKxPolyFace::Break(CKxFigure*& /*thisEntity*/, const KxPoint3d& /*p1*/, const KxPoint3d& /*p2*/,
                        CKxFigure*& newEntity) {
  newEntity = nullptr;
  return false;
}
