/*
 * Keeps the shape values of an ellipse or elliptic arc consistent as they change. New lengths pass
 * through SetAxesValue and its NormalizeAxes step, new start and end angles through
 * SetAnglesValue, and both mark the extents dirty. GetConicShape and Shape hand the stored values
 * on for geometry work.
 */
#include "entities/ellipse/Ellipse.h"

#include <cmath>
#include <utility>

#include "core/geometry/Angle.h"
#include "core/geometry/Constants.h"
#include "core/object/ObjectFactory.h"
#include "core/record/FieldTable.h"
#include "entities/common/ClientSetters.h"

IMPLEMENT_DYNCREATE(CKxEllipse, CKxFigure)

namespace {

constexpr double kFullTolerance = 1e-5;

}  // namespace

// The length and angle members have no initialisers of their own, so they hold no usable value
// before this call.
CKxEllipse::CKxEllipse() { StoredFields().ApplyDefaults(*this); }

// --- fields ---------------------------------------------------------------------------

bool CKxEllipse::IsFull() const {
  // Recognises only the 0 to 2pi form: a start and end both 0 answer false.
  return std::abs(m_startAngle) < kFullTolerance && std::abs(m_endAngle - KX_2PI) < kFullTolerance;
}

void CKxEllipse::NormalizeAxes() {
  // Lengths 1 and 3 with major angle 0 and an arc from 0 to pi/2 become 3 and 1, major angle pi/2,
  // and an arc from -pi/2 to 0 before normalising.
  if (m_minorLength <= m_majorLength) return;
  std::swap(m_majorLength, m_minorLength);
  m_majorAngle += KX_PI_2;
  m_startAngle -= KX_PI_2;
  m_endAngle -= KX_PI_2;
  KxNormalizeAngle(m_majorAngle);
  KxNormalizeAngle(m_startAngle);
  KxNormalizeAngle(m_endAngle);
}

void CKxEllipse::SetAxesValue(double majorAngle, double majorLength, double minorLength) {
  m_majorAngle = majorAngle;
  m_majorLength = majorLength;
  m_minorLength = minorLength;
  NormalizeAxes();
  MarkExtentsDirty();
}

void CKxEllipse::SetAnglesValue(double startAngle, double endAngle) {
  m_startAngle = startAngle;
  m_endAngle = endAngle;
  MarkExtentsDirty();
}

// A value below the minor length becomes the minor length itself: 0.2 on lengths 1 and 0.5 leaves
// 0.5 and 0.2, with the angles turned.
void CKxEllipse::SetMajorLength(double length) {
  KxSetFinite(*this, length, [&](double v) { SetAxesValue(m_majorAngle, v, m_minorLength); });
}

void CKxEllipse::SetMinorLength(double length) {
  KxSetFinite(*this, length, [&](double v) { SetAxesValue(m_majorAngle, m_majorLength, v); });
}

// The start and end are measured from this axis, so an arc turns along with it.
void CKxEllipse::SetMajorAngle(double angle) {
  KxSetFinite(*this, angle, [&](double v) { StoreShapeField(m_majorAngle, v); });
}

void CKxEllipse::SetStartAngle(double angle) {
  KxSetFinite(*this, angle, [&](double v) { SetAnglesValue(v, m_endAngle); });
}

void CKxEllipse::SetEndAngle(double angle) {
  KxSetFinite(*this, angle, [&](double v) { SetAnglesValue(m_startAngle, v); });
}

std::optional<KxConicShape> CKxEllipse::GetConicShape() const {
  return KxConicShape{.centre = m_center,
                      .rotation = m_majorAngle,
                      .a = m_majorLength,
                      .b = m_minorLength,
                      .start = m_startAngle,
                      .end = m_endAngle};
}

// Uses the frame's centre, where GetConicShape gives the stored m_center.
KxEllipse2d CKxEllipse::Shape(const KxRoundFrame& frame) const {
  return {frame.centre, m_majorAngle, m_majorLength, m_minorLength, m_startAngle, m_endAngle};
}
