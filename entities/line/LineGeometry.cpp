// The line's box, its transformation, the section-clip test and the copy of
// its layer into another drawing's table.

#include <algorithm>

#include "entities/common/ActiveSectionClips.h"
#include "entities/common/LayerCopy.h"
#include "entities/common/LineTypePatternBox.h"
#include "entities/common/ObjectBox.h"
#include "entities/common/WorldPointsTransform.h"
#include "entities/line/Line.h"

int CKxLine::GetExtents(C_extents& box, BOOL /*filter*/) { return MeasureInto(CachedExtents(), box); }

bool CKxLine::MeasuresAlone() const { return KxObjectBoxMeasuresAlone(); }

int CKxLine::GetDrawExtents(C_extents& box, BOOL /*filter*/) {
  C_extents* cached = CachedExtentsIfMade();
  if (!cached && HasDefaultExtrusion() && !KxGetLineTypePatternBoxProvider()) {
    // What MeasureInto works out for a line in the world plane with no
    // pattern to reach past it, without the frame it would not apply: a
    // draw asks this of every line twice.
    // The ends as AddPoint takes them, the start first.
    C_extents ends;
    ends.empty = 0;
    ends.minX = std::min(m_start.x, m_end.x);
    ends.minY = std::min(m_start.y, m_end.y);
    ends.minZ = std::min(m_start.z, m_end.z);
    ends.maxX = std::max(m_start.x, m_end.x);
    ends.maxY = std::max(m_start.y, m_end.y);
    ends.maxZ = std::max(m_start.z, m_end.z);
    // Only a line with seldom fields can have a thickness or a pen width.
    if (!HasOnlyCommonFields()) KxWidenBox(ends, GetThickness(), GetPenWidth());
    box = ends;
    return 1;
  }
  C_extents unkept;
  return MeasureInto(cached ? *cached : unkept, box);
}

int CKxLine::MeasureInto(C_extents& cached, C_extents& box) const {
  if (!cached.IsEmpty()) {
    box = cached;
    return 1;
  }
  KxMatrix toWorld;
  C_extents result;
  if (HasDefaultExtrusion()) {
    // Object and world coordinates are the same: no frame to make.
    C_extents::AddPoint(result, m_start);
    C_extents::AddPoint(result, m_end);
  } else {
    KxMatrix toObject;
    KxExtrusionFrame(*this, toWorld, toObject);
    C_extents::AddPoint(result, KxMatrix::TransformPoint(toObject, m_start));
    C_extents::AddPoint(result, KxMatrix::TransformPoint(toObject, m_end));
  }
  return KxFinishObjectBox(*this, result, toWorld, cached, box);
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
