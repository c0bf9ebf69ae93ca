// The face's object snaps on its picked edge, or the corner under the
// cursor. The corners are world points: they go through the caller's view
// matrix only.

#include <algorithm>

#include "entities/common/SegmentSnaps.h"
#include "entities/common/SnapOutput.h"
#include "entities/common/VertexSnap.h"
#include "entities/face3d/3DFace.h"

bool CKx3DFace::GetOsnapPoints(const KxMatrix& view, int mode, const KxPoint3d& pick, const KxPoint3d& reference,
                               int part, PointList& points) {
  if (mode == kKxVertexSnapMode) return KxSnapVertexUnderCursor(FigureControl(), view, pick, m_corners, points);
  // Only the four edges exist: an index outside them never reaches past the
  // corners.
  const int from = std::clamp(part, 0, kCornerCount - 1);
  const int to = (from + 1) % kCornerCount;
  const KxMatrix identity = [] {
    KxMatrix m;
    KxMatrix::Identity(m);
    return m;
  }();
  KxSnapOutput out(identity, view, points);
  const KxPoint3d a = out.Out(m_corners[from]);
  const KxPoint3d b = out.Out(m_corners[to]);

  if ((mode & KxOsnapEnd) != 0) {
    out.Append(a, KxOsnapEnd);
    out.Append(b, KxOsnapEnd);
  }
  if ((mode & KxOsnapMidle) != 0) out.Append(out.Out(KxMidPoint(m_corners[from], m_corners[to])), KxOsnapMidle);
  if ((mode & KxOsnapPerpendicular) != 0) {
    if (const auto foot = KxPerpendicularFoot(a, b, reference)) out.Append(*foot, KxOsnapPerpendicular);
  }
  if ((mode & (KxOsnapNearest | KxOsnapIntersection)) != 0) {
    if (const auto nearest = KxNearestOnSegment(a, b, pick)) out.Append(*nearest, KxNearestSnapKind(mode));
  }
  return out.Appended();
}
