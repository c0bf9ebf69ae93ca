// The rectangle's box, grips and section-clip test, worked out from its
// corners.

#include "core/geometry/Matrix.h"
#include "entities/common/ActiveSectionClips.h"
#include "entities/common/GripPointsEvent.h"
#include "entities/common/ObjectBox.h"
#include "entities/rectangle/Rect.h"

// The box is summed in the object frame: the four object corners go into an empty result, and
// toWorld is handed on with it so that KxFinishObjectBox can store the outcome in kept and box.
int CKxRect::GetExtents(C_extents& box, BOOL /*filter*/) {
  return KeptExtentsOr(box, [&](C_extents& kept) {
    KxMatrix toWorld, toObject;
    KxExtrusionFrame(*this, toWorld, toObject);
    C_extents result;
    for (const KxPoint3d& corner : GetObjectCorners()) C_extents::AddPoint(result, corner);
    return KxFinishObjectBox(*this, result, toWorld, kept, box);
  });
}

bool CKxRect::MeasuresAlone() const { return KxObjectBoxMeasuresAlone(); }

// When KxOfferGripPoints returns true the points stand as that call left them. Otherwise the grips
// are corners 0 and 2, the two ends of one diagonal.
void CKxRect::GetGripPoints(std::vector<CKxDoublePoint>& points) {
  if (KxOfferGripPoints(FigureControl(), GetIDispatch(FALSE), points)) return;
  const std::array<KxPoint3d, 4> corners = GetWorldCorners();
  points.emplace_back(corners[0]);
  points.emplace_back(corners[2]);
}

// The test is handed the four world corners only, with nothing of the edges between them.
BOOL CKxRect::IsInsideClip(const KxMatrix* matrix) {
  const std::array<KxPoint3d, 4> c = GetWorldCorners();
  return KxAnyPointInsideClips(*this, {c[0], c[1], c[2], c[3]}, matrix) ? TRUE : FALSE;
}
