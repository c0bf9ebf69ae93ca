// Where an arc meets another figure. Two arcs are crossed here; any other
// kind crosses the arc itself, with the roles exchanged.

#include "core/geometry/Angle.h"
#include "core/geometry/Intersect2d.h"
#include "core/geometry/Tolerance.h"
#include "core/object/ObjectFactory.h"
#include "core/object/ObjectKind.h"
#include "entities/arc/Arc.h"
#include "entities/common/IntersectHandOver.h"
#include "entities/common/RoundIntersect.h"

namespace {

constexpr double kSameCircleTolerance = 1e-8;
constexpr double kTouchAngleTolerance = 1e-5;

}  // namespace

bool CKxArc::IntersectWith(CKxFigure& other, int mode, std::vector<CKxDoublePoint>& points, int testFlag, bool swapped,
                           int /*lastFlag*/) {
  if (!KxShareObjectPlane(*this, other)) return false;
  if (const auto* arc = KxObjectAs<const CKxArc>(&other); arc && other.GetTypeCode() == kxTypeArc) {
    return IntersectArc(*arc, mode, points, swapped);
  }
  return KxHandIntersectOver(*this, other, mode, points, testFlag, swapped);
}

bool CKxArc::IntersectArc(const CKxArc& other, int mode, std::vector<CKxDoublePoint>& points, bool swapped) const {
  const KxRoundFrame self = Frame();
  const KxRoundFrame that = other.Frame();

  // Two arcs of one circle meet only where one ends and the other starts.
  if (KxPoint3d::IsEqualTol(self.centre, that.centre, kSameCircleTolerance) &&
      KxIsEqual(m_radius, other.m_radius, kSameCircleTolerance)) {
    const std::size_t before = points.size();
    if (KxIsEqualAngle(other.m_startAngle, m_endAngle, kTouchAngleTolerance)) {
      points.emplace_back(self.World(self.At(m_endAngle)));
    }
    if (KxIsEqualAngle(other.m_endAngle, m_startAngle, kTouchAngleTolerance)) {
      points.emplace_back(self.World(self.At(m_startAngle)));
    }
    if (points.size() > before) return true;
  }

  return KxIntersectRounds(
      self, that, mode, swapped, [&](const KxPoint3d& x) { return IsOnArc(self, x); },
      [&](const KxPoint3d& x) { return other.IsOnArc(that, x); }, points);
}
