// The polyhatch's geometry, answered by walking its boundaries: box, length,
// area, grips, snaps, crossings, section clips, transformations, explosion.

#include <cmath>

#include "core/convert/EcsPoints.h"
#include "core/geometry/Matrix.h"
#include "core/geometry/Tolerance.h"
#include "core/object/ObList.h"
#include "core/object/ObjectKind.h"
#include "core/object/ObjectRef.h"
#include "entities/common/ActiveSectionClips.h"
#include "entities/common/GripPointsEvent.h"
#include "entities/common/IntersectHandOver.h"
#include "entities/common/LayerCopy.h"
#include "entities/common/WorldPointsTransform.h"
#include "entities/common/fill/FillExplode.h"
#include "entities/polyhatch/BoundaryNesting.h"
#include "entities/polyhatch/PolyHatch.h"

int CKxPolyHatch::GetExtents(C_extents& box, BOOL filter) {
  return KeptExtentsOr(box, [&](C_extents& kept) {
    C_extents result;
    // The live boundaries, as GetBoundaries has them, without a list made.
    for (const Boundary& boundary : m_boundaries) {
      if (boundary.polyline->IsDeleted()) continue;
      C_extents part;
      // A boundary that reports no box adds nothing to the union.
      if (boundary.polyline->GetExtents(part, filter)) C_extents::Unite(result, part);
    }
    if (!result.IsEmpty()) {
      const double thickness = GetThickness();
      // Thickness may be negative, so both ends are tested. A flat hatch at z 0 with thickness 3
      // spans 0 to 3; with thickness -3, minZ becomes -3 and maxZ stays 0. An empty box skips
      // this, having no z range to widen.
      result.minZ = std::min(result.minZ, result.minZ + thickness);
      result.maxZ = std::max(result.maxZ, result.maxZ + thickness);
    }
    kept = result;
    box = result;
    return result.IsEmpty() ? 0 : 1;
  });
}

bool CKxPolyHatch::MeasuresAlone() const {
  // One live boundary that cannot measure alone decides for the whole hatch; a hatch without live
  // boundaries answers true.
  for (const Boundary& boundary : m_boundaries) {
    if (!boundary.polyline->IsDeleted() && !boundary.polyline->MeasuresAlone()) return false;
  }
  return true;
}

double CKxPolyHatch::GetLength() {
  double length = 0.0;
  // Holes add their length just as outlines do; nothing is taken off here, unlike in GetArea.
  for (CKxPolyLine* boundary : GetBoundaries()) length += boundary->GetLength();
  return length;
}

double CKxPolyHatch::GetArea() {
  const std::vector<CKxPolyLine*> boundaries = GetBoundaries();
  const std::vector<bool> holes = KxFindHoles(boundaries);
  double area = 0.0;
  for (std::size_t i = 0; i < boundaries.size(); ++i) {
    // A polyline's area is signed by its direction, so the sign is removed and nesting alone
    // decides. A 10 by 10 outline drawn counterclockwise gives -100 and counts 100; a 4 by 4 hole
    // takes off 16; a 2 by 2 island in that hole lies inside two boundaries and adds 4, for 88 in
    // all. The combine values play no part.
    const double part = std::abs(boundaries[i]->GetArea());
    area += holes[i] ? -part : part;
  }
  // Holes overlapping one another can take off more than the outline holds.
  return std::max(area, 0.0);
}

void CKxPolyHatch::GetGripPoints(std::vector<CKxDoublePoint>& points) {
  // The host is offered the grips first; when it answers, the boundaries are not asked.
  if (KxOfferGripPoints(FigureControl(), GetIDispatch(FALSE), points)) return;
  for (CKxPolyLine* boundary : GetBoundaries()) {
    std::vector<CKxDoublePoint> grips;
    boundary->GetGripPoints(grips);
    points.insert(points.end(), grips.begin(), grips.end());
  }
}

bool CKxPolyHatch::GetOsnapPoints(const KxMatrix& view, int mode, const KxPoint3d& pick, const KxPoint3d& reference,
                                  int part, PointList& points) {
  bool found = false;
  for (CKxPolyLine* boundary : GetBoundaries()) {
    // The call stands left of the || so that every boundary adds its points; the other way round
    // the first hit would end the search.
    found = boundary->GetOsnapPoints(view, mode, pick, reference, part, points) || found;
  }
  return found;
}

bool CKxPolyHatch::IntersectWith(CKxFigure& other, int mode, std::vector<CKxDoublePoint>& points, int testFlag,
                                 bool swapped, int /*lastFlag*/) {
  if (!KxShareObjectPlane(*this, other)) return false;
  bool found = false;
  for (CKxPolyLine* boundary : GetBoundaries()) {
    // A boundary crosses what its kind knows how to cross.
    auto* operations = dynamic_cast<KxEntityOperations*>(static_cast<CKxFigure*>(boundary));
    // As with the snaps, the call comes first so that no boundary is skipped after a hit.
    if (operations) found = operations->IntersectWith(other, mode, points, testFlag, swapped, 0) || found;
  }
  return found;
}

bool CKxPolyHatch::Break(CKxFigure*& /*thisEntity*/, const KxPoint3d& /*p1*/, const KxPoint3d& /*p2*/,
                         CKxFigure*& newEntity) {
  // Cleared so the caller finds no stale figure; thisEntity is left as it came.
  newEntity = nullptr;
  return false;
}

BOOL CKxPolyHatch::IsInsideClip(const KxMatrix* matrix) {
  if (!KxActiveSectionClips(*this)) return TRUE;
  // One surviving boundary is enough. With clips in force a hatch without live boundaries counts
  // as outside, while without clips even an empty one is inside.
  for (CKxPolyLine* boundary : GetBoundaries()) {
    if (boundary->IsInsideClip(matrix)) return TRUE;
  }
  return FALSE;
}

LONG CKxPolyHatch::AddLayers(CKxObList* target) {
  LONG added = 0;
  // The result is a flag and not a count: once a boundary has added a layer it stays 1, and the
  // remaining boundaries are still asked.
  for (CKxPolyLine* boundary : GetBoundaries()) added = boundary->AddLayers(target) != 0 ? 1 : added;
  return added;
}

void CKxPolyHatch::Transformby(const KxMatrix& m, int flag) {
  if (KxMatrix::Classify(m) == 0) return;
  for (CKxPolyLine* boundary : GetBoundaries()) boundary->Transformby(m, flag);
  // Worked out from the extrusion before KxTransformFigureFrame is given the figure; fill and
  // figure must share this one frame to stay aligned.
  const KxEcsFrame frame = KxCalcEcsPoints(GetExtrusion(), m, 0.0, 0.0, 0.0);
  Fill().Transformby(m, frame);
  KxTransformFigureFrame(*this, frame, m, flag);
  CKxFigure::Transformby(m, flag);
  // The boundaries have moved, which the hatch's own cached box does not notice by itself.
  MarkExtentsDirty();
}

void CKxPolyHatch::Explode(CKxObList& target, LONG keep, LONG addToOwner) {
  if (!GetDocument()) return;
  CKxObList* owner = addToOwner ? GetOwnerList() : nullptr;
  for (CKxPolyLine* boundary : GetBoundaries()) {
    const KxObjectRef<CKxPolyLine> part(static_cast<CKxPolyLine*>(boundary->Clone()));
    // The outline must not carry a fill of its own, as the fill is added separately as lines
    // below.
    part->Fill().SetFillSettings(0, nullptr, nullptr);
    part->SetFlagValue(part->GetFlag() | kKxPlineClosed);
    part->CopyProperties(this);
    part->SetHighLightState(0);
    KxAddExplodedPart(*part, owner, target);
  }
  KxExplodeFillLines(*this, Fill(), target, addToOwner);
  // Erasing comes last, since the boundaries, the fill and the owner list are all read from the
  // hatch above.
  if (!keep) Erase();
}

BOOL CKxPolyHatch::CopyTransformed(BOOL uniformScale, const KxMatrix& m, CKxObList* first, CKxObList* second) {
  if (uniformScale) return CKxFigure::CopyTransformed(uniformScale, m, first, second);
  const KxObjectRef<CKxObList> parts = KxMakeObject<CKxObList>();
  // Kept and not added to the owner, so the hatch and its drawing list stay unchanged and the
  // parts live only in this temporary list. Each part then deals with the uneven scale by its own
  // rule. Without a document there are no parts, and the call still returns TRUE with nothing
  // copied.
  Explode(*parts, 1, 0);
  for (POSITION position = parts->GetHeadPosition(); position;) {
    if (auto* part = KxObjectAs<CKxFigure>(parts->GetNext(position))) {
      part->CopyTransformed(uniformScale, m, first, second);
    }
  }
  return TRUE;
}
