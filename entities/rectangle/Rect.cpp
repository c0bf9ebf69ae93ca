/*
 * Keeps a rectangle as a corner, two sides and a rotation, and works out its four corners from
 * these on request. The corner is stored in world coordinates while the sides are laid out in the
 * object plane, so corner queries go through the extrusion's frame. The plain value setters store
 * and drop the cached geometry; the client setters check the value first and then go through them,
 * with a rotation also transforming the whole figure.
 */
#include "entities/rectangle/Rect.h"

#include <cmath>

#include "core/geometry/Constants.h"
#include "core/geometry/Matrix.h"
#include "core/object/ObjectFactory.h"
#include "core/record/FieldTable.h"
#include "core/variant/PointVariants.h"
#include "entities/common/ClientSetters.h"
#include "entities/common/ObjectBox.h"

IMPLEMENT_DYNCREATE(CKxRect, CKxFigure)

CKxRect::CKxRect() : CKxRect(kTypeCode, KxTypeNameOf(kTypeCode)) {}

CKxRect::CKxRect(DWORD typeCode, const char16_t* typeName) : KxTableFigure(typeCode, typeName) {
  // The geometry members have no initialisers of their own, so this call gives them their first
  // values; the other constructors reach it by delegation.
  StoredFields().ApplyDefaults(*this);
}

CKxRect::CKxRect(const KxPoint3d& insertionPoint, double width, double height) : CKxRect() {
  m_insertionPoint = insertionPoint;
  m_width = width;
  m_height = height;
}

// --- corners --------------------------------------------------------------------------

std::array<KxPoint3d, 4> CKxRect::GetObjectCorners() const {
  KxMatrix toWorld, toObject;
  KxExtrusionFrame(*this, toWorld, toObject);
  // The stored corner is a world point and must enter the object plane before the sides are added
  // to it.
  const KxPoint3d p0 = KxMatrix::TransformPoint(toObject, m_insertionPoint);
  const KxPoint3d along{std::cos(m_rotation), std::sin(m_rotation), 0.0};
  const KxPoint3d across{std::cos(m_rotation + KX_PI_2), std::sin(m_rotation + KX_PI_2), 0.0};
  // With the default extrusion, corner (1,2), width 4, height 2 and a quarter turn give P1 (1,6),
  // P2 (-1,6) and P3 (-1,2). A negative side puts its corners on the opposite side of P0.
  const KxPoint3d p1{p0.x + m_width * along.x, p0.y + m_width * along.y, p0.z};
  const KxPoint3d p2{p1.x + m_height * across.x, p1.y + m_height * across.y, p0.z};
  const KxPoint3d p3{p0.x + m_height * across.x, p0.y + m_height * across.y, p0.z};
  return {p0, p1, p2, p3};
}

std::array<KxPoint3d, 4> CKxRect::GetWorldCorners() const {
  KxMatrix toWorld, toObject;
  KxExtrusionFrame(*this, toWorld, toObject);
  std::array<KxPoint3d, 4> corners = GetObjectCorners();
  for (KxPoint3d& corner : corners) corner = KxMatrix::TransformPoint(toWorld, corner);
  return corners;
}

// --- fields ---------------------------------------------------------------------------

void CKxRect::DropGeometry() {
  // Extents and sample points both derive from the four fields, so any code that writes a field
  // directly has to end here, as the field copy and the record read do.
  MarkExtentsDirty();
  DropSamplePoints();
}

void CKxRect::SetInsertionPointValue(const KxPoint3d& point) {
  m_insertionPoint = point;
  DropGeometry();
}

void CKxRect::SetWidthValue(double width) {
  m_width = width;
  DropGeometry();
}

void CKxRect::SetHeightValue(double height) {
  m_height = height;
  DropGeometry();
}

void CKxRect::SetRotationValue(double rotation) {
  m_rotation = rotation;
  DropGeometry();
}

void CKxRect::GetInsertionPoint(VARIANT& out) const { PointToVariant(out, m_insertionPoint); }

bool CKxRect::SetInsertionPoint(const VARIANT& point) {
  return KxSetFinitePoint(*this, point, [&](const KxPoint3d& v) { SetInsertionPointValue(v); });
}

bool CKxRect::SetWidth(double width) {
  return KxSetFinite(*this, width, [&](double v) { SetWidthValue(v); });
}

bool CKxRect::SetHeight(double height) {
  return KxSetFinite(*this, height, [&](double v) { SetHeightValue(v); });
}

bool CKxRect::SetRotation(double rotation) {
  return KxSetFinite(*this, rotation, [&](double v) {
    // The turn is about the corner in the rectangle's own plane, so that a
    // rectangle off the world plane stays in its plane.
    KxMatrix turn;
    // The matrix carries only the difference from the present angle: going from 0.5 to 2.0 turns
    // by 1.5. It has to be built while m_rotation still holds the old value.
    KxMatrix::RotationAboutAxis(GetExtrusion(), m_insertionPoint, v - m_rotation, turn);
    Transformby(turn, 1);
    // Stored after the transform, which also updates the rotation, so that the field ends up with
    // exactly the requested angle.
    SetRotationValue(v);
  });
}

// --- copies ---------------------------------------------------------------------------

void CKxRect::CopyRectFrom(const CKxRect& source) {
  CopyProperties(&source);
  StoredFields().CopyFields(*this, source);
  Fill().CopyFrom(source.Fill());
  // The table copy writes the fields without the setters, so the cached geometry is dropped once
  // everything is in place.
  DropGeometry();
}

CKxFigure* CKxRect::Clone() {
  auto* clone = new CKxRect;
  clone->CopyRectFrom(*this);
  return clone;
}

// --- measures -------------------------------------------------------------------------

double CKxRect::GetArea() { return m_width * m_height; }

double CKxRect::GetLength() { return 2.0 * m_width + 2.0 * m_height; }
