// Breaking an arc between two points: the points are first snapped onto the
// arc; a full circle loses the part from the first to the second, an arc is
// trimmed at one end, split in two, or, when the points cover it whole,
// erased.

#include <utility>

#include "core/geometry/Tolerance.h"
#include "entities/arc/Arc.h"
#include "entities/common/AngleCut.h"
#include "entities/common/RoundFigureMembers.h"

namespace {

constexpr double kBreakTolerance = 1e-4;

}  // namespace

bool CKxArc::Break(CKxFigure*& thisEntity, const KxPoint3d& p1, const KxPoint3d& p2, CKxFigure*& newEntity) {
  newEntity = nullptr;
  const auto angles = NearestAngles(p1, p2);
  if (!angles) return false;
  // Named copies: the cut captures them and the order below may swap them.
  double a1 = angles->first;
  double a2 = angles->second;

  const auto cut = [&](KxAngleCut kind) {
    return KxCutAngles<CKxArc>(*this, &CKxArc::m_startAngle, &CKxArc::m_endAngle, kind, a1, a2, thisEntity, newEntity);
  };
  if (IsFullCircle()) return cut(KxAngleCut::kBetween);
  if (KxIsEqual(a1, a2, kBreakTolerance) &&
      (KxIsEqual(a1, m_startAngle, kBreakTolerance) || KxIsEqual(a1, m_endAngle, kBreakTolerance))) {
    return false;  // both points on the same end: nothing to cut
  }
  double d1 = KxBreakAngleAlong(a1, m_startAngle);
  double d2 = KxBreakAngleAlong(a2, m_startAngle);
  if (d2 < d1 && d2 != 0.0) {
    std::swap(a1, a2);
    std::swap(d1, d2);
  }
  const double d3 = KxBreakAngleAlong(m_endAngle, a2);
  if (d1 == 0.0 && d3 == 0.0) return cut(KxAngleCut::kErase);
  if (d1 == 0.0) return cut(KxAngleCut::kFromSecond);
  if (d2 == 0.0 || d3 == 0.0) return cut(KxAngleCut::kToFirst);
  return cut(KxAngleCut::kSplit);
}
