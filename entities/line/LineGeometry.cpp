// The line's box, its transformation, the section-clip test and the copy of
// its layer into another drawing's table.

#include "entities/common/ActiveSectionClips.h"
#include "entities/common/LayerCopy.h"
#include "entities/common/ObjectBox.h"
#include "entities/common/WorldPointsTransform.h"
#include "entities/line/Line.h"

int CKxLine::GetExtents(C_extents& box, BOOL /*filter*/) {
  return KeptExtentsOr(box, [&](C_extents& kept) {
    KxMatrix toWorld;
    KxMatrix toObject;
    KxExtrusionFrame(*this, toWorld, toObject);
    C_extents result;
    C_extents::AddPoint(result, KxMatrix::TransformPoint(toObject, m_start));
    C_extents::AddPoint(result, KxMatrix::TransformPoint(toObject, m_end));
    return KxFinishObjectBox(*this, result, toWorld, kept, box);
  });
}

void CKxLine::Transformby(const KxMatrix& m, int flag) {
  if (KxMatrix::Classify(m) == 0) return;
  KxMatrix::TransformPoint(m, m_start, m_start);
  KxMatrix::TransformPoint(m, m_end, m_end);
  KxTransformWorldPointsFrame(*this, m, flag);
  CKxFigure::Transformby(m, flag);
}

BOOL CKxLine::IsInsideClip(const KxMatrix* matrix) {
  return KxAnyPointInsideClips(*this, {m_start, m_end}, matrix) ? TRUE : FALSE;
}
