#include "core/variant/OlePoint.h"

#include <cmath>

#include "core/geometry/RenderGeometry.h"
#include "core/geometry/Tolerance.h"
#include "core/variant/PointVariants.h"
#include "core/variant/VariantPoints.h"
#include "platform/mfc/Exception.h"

COlePoint::COlePoint(const VARIANT& value) { *this = value; }

COlePoint::COlePoint(const COlePoint& other)
    : m_tolerance(other.m_tolerance), m_empty(other.m_empty), x(other.x), y(other.y), z(other.z) {}

COlePoint& COlePoint::operator=(const COlePoint& other) {
  m_tolerance = other.m_tolerance;
  m_empty = other.m_empty;
  x = other.x;
  y = other.y;
  z = other.z;
  return *this;
}

COlePoint& COlePoint::operator=(const VARIANT& value) {
  m_empty = true;
  KxPoint3d point;
  if (VariantToPoint(value, point)) {
    x = point.x;
    y = point.y;
    z = point.z;
    m_tolerance = kValueTolerance;
    m_empty = false;
  }
  return *this;
}

void COlePoint::Assign(double px, double py, double pz) {
  x = px;
  y = py;
  z = pz;
  m_empty = false;
}

void COlePoint::SetZero() {
  m_tolerance = 0.0;
  m_empty = false;
  x = y = z = 0.0;
}

double& COlePoint::ElementAt(int i) {
  switch (i) {
    case 0:
      return x;
    case 1:
      return y;
    case 2:
      return z;
    default:
      AfxThrowInvalidArgException();
  }
}

double COlePoint::GetAt(int i) const { return const_cast<COlePoint*>(this)->ElementAt(i); }

bool COlePoint::IsEqual(const COlePoint& other, double tol) const {
  return m_empty == other.m_empty && KxIsEqual(x, other.x, tol) && KxIsEqual(y, other.y, tol) &&
         KxIsEqual(z, other.z, tol);
}

double COlePoint::Length() const { return std::sqrt(x * x + y * y + z * z); }

double COlePoint::Distance(const COlePoint& p, const COlePoint& q) {
  const double dx = q.x - p.x;
  const double dy = q.y - p.y;
  const double dz = q.z - p.z;
  return std::sqrt(dx * dx + dy * dy + dz * dz);
}

void COlePoint::Normalize() {
  const double length = Length();
  if (length != 0.0) {
    x /= length;
    y /= length;
    z /= length;
  }
  for (double* c : {&x, &y, &z}) {
    if (KxIsEqual(*c, 0.0, 1e-8)) *c = 0.0;
    if (KxIsEqual(*c, 1.0, 1e-8)) *c = 1.0;
  }
}

COlePoint COlePoint::Direction(const COlePoint& p, const COlePoint& q) {
  COlePoint d(q.x - p.x, q.y - p.y, q.z - p.z);
  d.Normalize();
  return d;
}

COlePoint COlePoint::MeanDirection(const COlePoint& p1, const COlePoint& p2, const COlePoint& p3) {
  const COlePoint a = Direction(p1, p2);
  const COlePoint b = Direction(p2, p3);
  COlePoint mean((a.x + b.x) * 0.5, (a.y + b.y) * 0.5, (a.z + b.z) * 0.5);
  mean.Normalize();
  return mean;
}

void COlePoint::TransformBy(const KxMatrix& m) {
  KxPoint3d point = ToPoint3d();
  KxgeoRenderGeometry::TransformPoint(m, point, point);
  x = point.x;
  y = point.y;
  z = point.z;
}

const VARIANT& COlePoint::GetVariant() {
  PointToVariant(*m_holder.out(), ToPoint3d());
  return m_holder.get();
}

VARIANT COlePoint::ToVariant() const {
  VARIANT result;
  PointToVariant(result, ToPoint3d());
  return result;
}
