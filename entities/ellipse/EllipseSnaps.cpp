// The ellipse's object snaps. The points are worked out in the object plane
// of the extrusion, taken back to world and then through the caller's view
// matrix; each node's flag holds the snap bit that found it. Only points of
// the elliptic arc itself are offered: a point of the whole ellipse outside
// the sweep is not on the entity. The snaps that start from the caller's
// points read them in the active layout's UCS (see KxSnapPlane), so they
// answer headless too.

#include "core/geometry/Angle.h"
#include "core/geometry/Constants.h"
#include "core/geometry/Ellipse.h"
#include "entities/common/SnapOutput.h"
#include "entities/ellipse/Ellipse.h"
#include "typelib/generated/figure_constants.h"

namespace {

constexpr double kQuadrantAngles[] = {0.0, KX_PI_2, KX_PI, KX_3PI_2};

}  // namespace

bool CKxEllipse::IsOnArc(const KxRoundFrame& frame, const KxPoint3d& objectPoint) const {
  return KxIsPointOnEllipseArc(frame.centre, m_majorAngle, m_majorLength, m_minorLength, m_startAngle, m_endAngle,
                               objectPoint);
}

KxPoint3d CKxEllipse::TowardsPoint(const KxRoundFrame& frame, const KxPoint3d& objectPoint) const {
  const double direction = KxAngle2d(frame.centre, objectPoint);
  double rho = 0.0;
  double x = 0.0;
  double y = 0.0;
  KxEllipseRadiusAtAngle(direction - m_majorAngle, frame.centre, 0.0, m_majorLength, m_minorLength, rho, x, y);
  return KxPolarPoint(frame.centre, direction, rho);
}

bool CKxEllipse::GetOsnapPoints(const KxMatrix& view, int mode, const KxPoint3d& pick, const KxPoint3d& reference,
                                int /*part*/, PointList& points) {
  const KxRoundFrame frame = Frame();
  const KxPoint3d& c = frame.centre;
  KxPoint3d start;
  KxPoint3d end;
  KxEllipseArcEndPoints(c, m_majorAngle, m_majorLength, m_minorLength, m_startAngle, m_endAngle, start, end);
  const KxSnapPlane plane(*this, view, frame.toObject, m_center.z);
  const auto onArc = [&](const KxPoint3d& p) { return IsOnArc(frame, p); };
  KxSnapOutput out(frame.toWorld, view, points);

  if ((mode & KxOsnapEnd) != 0) out.AppendEnds(start, end, KxOsnapEnd);
  if ((mode & KxOsnapCenter) != 0) out.AppendObject(c, KxOsnapCenter);
  if ((mode & KxOsnapPerpendicular) != 0) {
    if (const KxPoint3d f = TowardsPoint(frame, plane.Project(reference)); onArc(f)) {
      out.AppendObject(f, KxOsnapPerpendicular);
    }
  }
  if ((mode & (KxOsnapNearest | KxOsnapIntersection)) != 0) {
    const KxPoint3d q = plane.Project(pick);
    KxPoint3d n = TowardsPoint(frame, q);
    // Off the arc the nearer of its ends is the nearest point of it.
    if (!onArc(n)) n = KxDistance2d(q, start) <= KxDistance2d(q, end) ? start : end;
    out.AppendObject(n, KxNearestSnapKind(mode));
  }
  if ((mode & KxOsnapQuadrant) != 0) {
    for (const double angle : kQuadrantAngles) {
      const double length = angle == 0.0 || angle == KX_PI ? m_majorLength : m_minorLength;
      if (const KxPoint3d p = KxPolarPoint(c, m_majorAngle + angle, length); onArc(p)) {
        out.AppendObject(p, KxOsnapQuadrant);
      }
    }
  }
  if ((mode & KxOsnapTangent) != 0) {
    const KxPoint3d r = plane.Project(reference);
    KxPoint3d local{0.0, 0.0, 0.0};
    KxWorldToEllipseFrame(r.x, r.y, c.x, c.y, m_majorAngle, local.x, local.y);
    KxPoint3d tangents[2];
    const int count = KxEllipseTangentsFromPoint(local, m_majorLength, m_minorLength, tangents[0], tangents[1]);
    for (int i = 0; i < count && i < 2; ++i) {
      KxPoint3d t{0.0, 0.0, c.z};
      KxEllipseFrameToWorld(tangents[i].x, tangents[i].y, c.x, c.y, m_majorAngle, t.x, t.y);
      if (onArc(t)) out.AppendObject(t, KxOsnapTangent);
    }
  }
  return out.Appended();
}
