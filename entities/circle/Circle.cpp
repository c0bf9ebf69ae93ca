#include "entities/circle/Circle.h"

#include "core/geometry/Angle.h"
#include "core/geometry/Constants.h"
#include "core/geometry/Tolerance.h"
#include "core/object/ObjectFactory.h"
#include "core/record/FieldTable.h"
#include "core/variant/PointVariants.h"
#include "entities/common/ClientSetters.h"

IMPLEMENT_DYNCREATE(CKxCircle, CKxFigure)

namespace {

constexpr double kPastEndAllowance = 1e-4;
constexpr double kOnCircleTolerance = 1e-3;

}  // namespace

CKxCircle::CKxCircle() : KxFillMembers(static_cast<CKxFigure&>(*this)) { StoredFields().ApplyDefaults(*this); }

CKxCircle::CKxCircle(const KxPoint3d& centre, double radius) : CKxCircle() {
  m_center = centre;
  m_radius = radius;
}

CKxCircle::~CKxCircle() = default;

// --- fields ---------------------------------------------------------------------------

void CKxCircle::SetCenterValue(const KxPoint3d& centre) {
  m_center = centre;
  MarkExtentsDirty();
}

void CKxCircle::SetRadiusValue(double radius) {
  m_radius = radius;
  MarkExtentsDirty();
}

void CKxCircle::GetCenterPoint(VARIANT& out) const { PointToVariant(out, m_center); }

void CKxCircle::SetCenterPoint(const VARIANT& point) {
  KxSetFinitePoint(*this, point, [&](const KxPoint3d& v) { SetCenterValue(v); });
}

void CKxCircle::SetRadius(double radius) {
  KxSetFinite(*this, radius, [&](double v) { SetRadiusValue(v); });
}

KxConicShape CKxCircle::GetConicShape() const { return {.centre = m_center, .a = m_radius, .b = m_radius}; }

// --- measures -------------------------------------------------------------------------

double CKxCircle::GetLength() { return m_radius * KX_2PI; }

double CKxCircle::GetArea() { return m_radius * KX_PI * m_radius; }

BOOL CKxCircle::GetPointAtDist(double distance, KxPoint3d& point) {
  if (distance > GetLength() + kPastEndAllowance) return FALSE;
  const KxRoundFrame frame = Frame();
  point = frame.World(frame.At(m_radius != 0.0 ? distance / m_radius : 0.0));
  return TRUE;
}

BOOL CKxCircle::GetDistAtPoint(const KxPoint3d& point, double& distance) {
  const KxRoundFrame frame = Frame();
  const KxPoint3d objectPoint = frame.Object(point);
  if (!KxIsEqual(KxDistance2d(frame.centre, objectPoint), m_radius, kOnCircleTolerance)) return FALSE;
  distance = m_radius * KxAngle2d(frame.centre, objectPoint);
  return TRUE;
}
