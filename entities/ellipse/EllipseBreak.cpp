// Breaking an ellipse between two points: the points are first snapped onto
// the curve; a full ellipse loses the part from the first to the second, an
// arc is trimmed at one end, split in two, or, when the points cover it
// whole, erased.

#include <cmath>
#include <utility>

#include "core/geometry/Angle.h"
#include "core/geometry/Constants.h"
#include "core/geometry/Tolerance.h"
#include "entities/common/AngleCut.h"
#include "entities/ellipse/Ellipse.h"

namespace {

constexpr double kBreakTolerance = 1e-4;
constexpr double kEndTolerance = 1e-5;

}  // namespace

bool CKxEllipse::Break(CKxFigure*& thisEntity, const KxPoint3d& p1, const KxPoint3d& p2, CKxFigure*& newEntity) {
  newEntity = nullptr;
  const double s = KxNormalized(m_startAngle);
  const double e = KxNormalized(m_endAngle);
  KxPoint3d q1;
  KxPoint3d q2;
  if (!GetNearestPoint(p1, q1) || !GetNearestPoint(p2, q2)) return false;
  const KxRoundFrame frame = Frame();
  double a1 = KxNormalized(KxAngle2d(frame.centre, frame.Object(q1)) - m_majorAngle);
  double a2 = KxNormalized(KxAngle2d(frame.centre, frame.Object(q2)) - m_majorAngle);
  double d1 = KxBreakAngleAlong(a1, s);
  double d2 = KxBreakAngleAlong(a2, s);
  const bool full = IsFull();
  if (d1 > d2 && !full) {
    std::swap(a1, a2);
    std::swap(d1, d2);
  }
  double r = KxNormalized(e - a2);
  if (KxIsEqual(r, 0.0, kBreakTolerance)) r = 0.0;
  const auto cut = [&](KxAngleCut kind) {
    return KxCutAngles<CKxEllipse>(*this, &CKxEllipse::m_startAngle, &CKxEllipse::m_endAngle, kind, a1, a2, thisEntity,
                                   newEntity);
  };
  if (d1 == 0.0 && r == 0.0) return cut(KxAngleCut::kErase);
  if (d1 == 0.0) return cut(KxAngleCut::kFromSecond);
  if (d2 == 0.0) return cut(KxAngleCut::kToFirst);
  if (full) return cut(KxAngleCut::kBetween);
  // A second point at the end leaves nothing beyond it to split off.
  const bool atEnd = KxIsEqual(a2, m_endAngle, kEndTolerance) ||
                     (std::abs(a2) < kEndTolerance && KxIsEqual(m_endAngle, KX_2PI, kEndTolerance));
  return cut(atEnd ? KxAngleCut::kToFirst : KxAngleCut::kSplit);
}
