/*
 * Arc basics: construction, the angle setters, and the conversions between a distance along the
 * arc and a world point. The measures rest on GetSweep() and on IsFullCircle(), which is asked
 * first because coinciding angles have a sweep of 0. Points are worked out in the object plane
 * through Frame() and turned into world coordinates on the way out.
 */
#include "entities/arc/Arc.h"

#include <cmath>

#include "core/geometry/Angle.h"
#include "core/geometry/Constants.h"
#include "core/geometry/GeometrySettings.h"
#include "core/object/ObjectFactory.h"
#include "core/record/FieldTable.h"
#include "entities/common/ClientSetters.h"
#include "entities/common/DistanceAlong.h"

IMPLEMENT_DYNCREATE(CKxArc, CKxFigure)

namespace {

constexpr double kEndAngleTolerance = 1e-4;

}  // namespace

CKxArc::CKxArc() { StoredFields().ApplyDefaults(*this); }

// The delegated constructor applies the field table's defaults first; the angles are then kept
// exactly as given, not normalised.
CKxArc::CKxArc(const KxPoint3d& centre, double radius, double startAngle, double endAngle) : CKxArc() {
  m_center = centre;
  m_radius = radius;
  m_startAngle = startAngle;
  m_endAngle = endAngle;
}

// --- fields ---------------------------------------------------------------------------

bool CKxArc::IsFullCircle() const {
  return KxZeroSweepIsFullCircle() && KxIsFullCircleAngles(m_startAngle, m_endAngle);
}

// Start 3pi/2 and end pi/2 differ by -pi, which normalises to a sweep of pi. Start 0 and end 2pi
// give 0.
double CKxArc::GetSweep() const { return KxNormalized(m_endAngle - m_startAngle); }

double CKxArc::MiddleAngle() const {
  // Half of a zero sweep would return the start itself, so a full circle takes the opposite point.
  if (IsFullCircle()) return m_startAngle + KX_PI;
  return KxNormalized(GetSweep() * 0.5 + m_startAngle);
}

void CKxArc::SetStartAngleValue(double angle) { StoreShapeField(m_startAngle, angle); }

void CKxArc::SetEndAngleValue(double angle) { StoreShapeField(m_endAngle, angle); }

void CKxArc::SetStartAngle(double angle) {
  KxSetFinite(*this, angle, [&](double v) { SetStartAngleValue(KxNormalized(v)); });
}

void CKxArc::SetEndAngle(double angle) {
  KxSetFinite(*this, angle, [&](double v) { SetEndAngleValue(v); });
}

std::optional<KxConicShape> CKxArc::GetConicShape() const {
  return KxConicShape{.centre = m_center, .a = m_radius, .b = m_radius, .start = m_startAngle, .end = m_endAngle};
}

// --- measures -------------------------------------------------------------------------

double CKxArc::GetLength() { return IsFullCircle() ? m_radius * KX_2PI : GetSweep() * m_radius; }

double CKxArc::GetArea() {
  return IsFullCircle() ? m_radius * KX_PI * m_radius : GetSweep() * 0.5 * m_radius * m_radius;
}

BOOL CKxArc::GetPointAtDist(double distance, KxPoint3d& point) {
  const double length = GetLength();
  // Distances slightly over the length pass; negative ones are not rejected and run clockwise from
  // the start.
  if (distance > length + kKxPastEndAllowance) return FALSE;
  const KxRoundFrame frame = Frame();
  double angle = m_endAngle;
  if (distance == 0.0) {
    angle = m_startAngle;
  } else if (distance != length) {
    // A zero radius has one point, at the start.
    angle = m_radius != 0.0 ? KxNormalized(distance / m_radius + m_startAngle) : m_startAngle;
  }
  point = frame.World(frame.At(angle));
  return TRUE;
}

BOOL CKxArc::GetDistAtPoint(const KxPoint3d& point, double& distance) {
  const KxRoundFrame frame = Frame();
  const KxPoint3d objectPoint = frame.Object(point);
  // IsOnArc() needs an object-plane point, hence the conversion first.
  if (!IsOnArc(frame, objectPoint)) return FALSE;
  const double angle = KxAngle2d(frame.centre, objectPoint);
  // Tested before normalising: a point a hair before the start would otherwise come out almost a
  // full turn along.
  if (KxIsEqualAngle(angle, m_startAngle, kEndAngleTolerance)) {
    distance = 0.0;
    return TRUE;
  }
  const double along = KxNormalized(angle - m_startAngle);
  // A full circle has no sweep of its own: every point of it lies along.
  if (IsFullCircle()) {
    distance = along * m_radius;
    return TRUE;
  }
  // Near the end the exact length is returned, so that rounding cannot push the point past the
  // sweep and have it refused below.
  if (KxIsEqualAngle(angle, m_endAngle, kEndAngleTolerance)) {
    distance = GetLength();
    return TRUE;
  }
  if (along >= GetSweep()) return FALSE;
  distance = along * m_radius;
  return TRUE;
}
