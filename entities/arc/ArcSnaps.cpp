// The arc's object snaps. The points are worked out in the object plane of
// the extrusion, taken back to world and then through the caller's view
// matrix; each node's flag holds the snap bit that found it. The snaps that
// start from the caller's points read them in the active layout's UCS (see
// KxSnapPlane), so they answer headless too.

#include "core/geometry/Angle.h"
#include "core/geometry/Arc.h"
#include "core/geometry/Constants.h"
#include "entities/arc/Arc.h"
#include "entities/common/SnapOutput.h"
#include "typelib/generated/figure_constants.h"

namespace {

constexpr double kQuadrantAngles[] = {0.0, KX_PI_2, KX_PI, KX_3PI_2};

}  // namespace

bool CKxArc::GetOsnapPoints(const KxMatrix& view, int mode, const KxPoint3d& pick, const KxPoint3d& reference,
                            int /*part*/, PointList& points) {
  const KxRoundFrame frame = Frame();
  const KxPoint3d& c = frame.centre;
  const double thickness = GetThickness();
  const KxPoint3d start = frame.At(m_startAngle);
  const KxPoint3d end = frame.At(m_endAngle);
  const KxPoint3d middle = frame.At(MiddleAngle());
  const KxSnapPlane plane(*this, view, frame.toObject, m_center.z);
  const auto onArc = [&](const KxPoint3d& p) { return IsOnArc(frame, p); };
  KxSnapOutput out(frame.toWorld, view, points);

  if ((mode & KxOsnapEnd) != 0) out.AppendEnds(start, end, KxOsnapEnd, thickness);
  if ((mode & KxOsnapMidle) != 0) out.AppendObject(middle, KxOsnapMidle, thickness);
  if ((mode & KxOsnapCenter) != 0) out.AppendObject(c, KxOsnapCenter);
  if ((mode & KxOsnapPerpendicular) != 0) {
    out.AppendObject(frame.At(KxAngle2d(c, plane.Project(reference))), KxOsnapPerpendicular, thickness);
  }
  if ((mode & (KxOsnapNearest | KxOsnapIntersection)) != 0) {
    const KxPoint3d n = frame.At(KxAngle2d(c, plane.Project(pick)));
    // Off the arc the nearer end is taken: the half of the circle beyond the
    // start belongs to the start, the half beyond the end to the end.
    const KxPoint3d opposite = frame.At(KxAngle2d(middle, c));
    const auto within = [&](const KxPoint3d& from, const KxPoint3d& to) { return KxIsPointOnArc2d(c, from, to, n); };
    const KxPoint3d* taken = nullptr;
    if (onArc(n)) {
      taken = &n;
    } else if (within(start, middle)) {
      taken = &start;
    } else if (within(middle, end) || within(end, opposite)) {
      taken = &end;
    } else if (within(opposite, start)) {
      taken = &start;
    }
    if (taken) out.AppendObject(*taken, KxNearestSnapKind(mode));
  }
  if ((mode & KxOsnapQuadrant) != 0) {
    for (const double angle : kQuadrantAngles) {
      if (const KxPoint3d q = frame.At(angle); onArc(q)) out.AppendObject(q, KxOsnapQuadrant, thickness);
    }
  }
  if ((mode & KxOsnapTangent) != 0) {
    KxPoint3d tangents[2];
    const int count = KxRoundTangentPoints(frame, plane.Project(reference), tangents);
    // A point on the circle is its own tangent point, on the arc or not.
    for (int i = 0; i < count; ++i) {
      if (count == 1 || onArc(tangents[i])) out.AppendObject(tangents[i], KxOsnapTangent);
    }
  }
  return out.Appended();
}
