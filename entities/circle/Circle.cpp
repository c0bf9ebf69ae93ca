/*
 * Circle basics: construction, length and area, and the conversions between a distance along the
 * circle and a world point. Distances run counter-clockwise from angle 0 of the object plane, so
 * both conversions must keep that same origin.
 */
#include "entities/circle/Circle.h"

#include "core/geometry/Angle.h"
#include "core/geometry/Constants.h"
#include "core/geometry/Tolerance.h"
#include "core/object/ObjectFactory.h"
#include "core/record/FieldTable.h"
#include "entities/common/DistanceAlong.h"

IMPLEMENT_DYNCREATE(CKxCircle, CKxFigure)

namespace {

constexpr double kOnCircleTolerance = 1e-3;

}  // namespace

CKxCircle::CKxCircle() { StoredFields().ApplyDefaults(*this); }

CKxCircle::CKxCircle(const KxPoint3d& centre, double radius) : CKxCircle() {
  m_center = centre;
  m_radius = radius;
}

// --- fields ---------------------------------------------------------------------------

std::optional<KxConicShape> CKxCircle::GetConicShape() const {
  // Start and end are left at the defaults of KxConicShape.
  return KxConicShape{.centre = m_center, .a = m_radius, .b = m_radius};
}

// --- measures -------------------------------------------------------------------------

double CKxCircle::GetLength() { return m_radius * KX_2PI; }

double CKxCircle::GetArea() { return m_radius * KX_PI * m_radius; }

BOOL CKxCircle::GetPointAtDist(double distance, KxPoint3d& point) {
  if (distance > GetLength() + kKxPastEndAllowance) return FALSE;
  const KxRoundFrame frame = Frame();
  // With radius 2, a distance of pi gives the angle pi/2. A zero radius would divide by zero, so
  // it uses angle 0, which is the centre itself.
  point = frame.World(frame.At(m_radius != 0.0 ? distance / m_radius : 0.0));
  return TRUE;
}

BOOL CKxCircle::GetDistAtPoint(const KxPoint3d& point, double& distance) {
  const KxRoundFrame frame = Frame();
  const KxPoint3d objectPoint = frame.Object(point);
  // The tolerance is a fixed length that does not grow with the radius: at radius 2, a point
  // 2.0005 from the centre is accepted and one at 2.002 refused.
  if (!KxIsEqual(KxDistance2d(frame.centre, objectPoint), m_radius, kOnCircleTolerance)) return FALSE;
  distance = m_radius * KxAngle2d(frame.centre, objectPoint);
  return TRUE;
}
