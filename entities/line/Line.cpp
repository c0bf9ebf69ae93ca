/*
 * Measures a straight segment from its two stored world points, converting between a distance
 * along it and a point on it, and hands those points to clients, samplers and grips. The length is
 * worked out from the points at each call, so there is no stored length to keep in step. Client
 * setters pass through the value setters, which store through StoreShapeField.
 */
#include "entities/line/Line.h"

#include "core/geometry/Tolerance.h"
#include "core/object/ObjectFactory.h"
#include "core/record/FieldTable.h"
#include "core/variant/PointVariants.h"
#include "core/variant/VariantPoints.h"
#include "entities/common/ClientSetters.h"
#include "entities/common/DistanceAlong.h"
#include "entities/common/GripPointsEvent.h"

IMPLEMENT_DYNCREATE(CKxLine, CKxFigure)

namespace {

constexpr double kEndTolerance = 1e-8;
constexpr double kOnLineTolerance = 1e-4;

}  // namespace

CKxLine::CKxLine() { StoredFields().ApplyDefaults(*this); }

// Delegating first applies the field table's defaults, which the given points then replace.
CKxLine::CKxLine(const KxPoint3d& start, const KxPoint3d& end) : CKxLine() {
  m_start = start;
  m_end = end;
}

// --- points ------------------------------------------------------------------------

void CKxLine::SetStartValue(const KxPoint3d& point) { StoreShapeField(m_start, point); }

void CKxLine::SetEndValue(const KxPoint3d& point) { StoreShapeField(m_end, point); }

void CKxLine::GetStartPoint(VARIANT& out) const { PointToVariant(out, m_start); }

void CKxLine::GetEndPoint(VARIANT& out) const { PointToVariant(out, m_end); }

void CKxLine::SetStartPoint(const VARIANT& point) {
  KxSetAnyPoint(*this, point, [&](const KxPoint3d& v) { SetStartValue(v); });
}

void CKxLine::SetEndPoint(const VARIANT& point) {
  KxSetAnyPoint(*this, point, [&](const KxPoint3d& v) { SetEndValue(v); });
}

// --- measures ------------------------------------------------------------------------

double CKxLine::GetLength() { return KxDistance3d(m_start, m_end); }

double CKxLine::GetArea() { return 0.0; }

BOOL CKxLine::GetPointAtDist(double distance, KxPoint3d& point) {
  const double length = GetLength();
  // Distances slightly past the end are let through; on FALSE the point is left unwritten.
  if (distance > length + kKxPastEndAllowance) return FALSE;
  if (distance == 0.0) {
    // The two ends return the stored points exactly, free of interpolation rounding. Between them,
    // distance 4 on a line from (0,0,0) to (10,0,0) gives t = 0.4 and the point (4,0,0).
    point = m_start;
  } else if (KxIsEqual(distance, length, kEndTolerance)) {
    point = m_end;
  } else {
    // Only a zero-length line gets here with length 0, and then only for a
    // distance within the allowance: its one point is the answer.
    const double t = length != 0.0 ? distance / length : 0.0;
    point = {m_start.x + (m_end.x - m_start.x) * t, m_start.y + (m_end.y - m_start.y) * t,
             m_start.z + (m_end.z - m_start.z) * t};
  }
  return TRUE;
}

BOOL CKxLine::GetDistAtPoint(const KxPoint3d& point, double& distance) {
  const double fromStart = KxDistance3d(point, m_start);
  const double fromEnd = KxDistance3d(point, m_end);
  // A point lies on the segment when its distances to both ends add up to the length. The
  // tolerance applies to that sum, not to the sideways offset: 0.01 beside the middle of a line of
  // length 10 adds only about 0.00002.
  if (!KxIsEqual(fromStart + fromEnd, GetLength(), kOnLineTolerance)) return FALSE;
  distance = fromStart;
  return TRUE;
}

// --- samples and grips ---------------------------------------------------------------

void CKxLine::GetSamplePoints(double /*resolution*/, double /*precision*/, std::vector<KxPoint3d>& points) {
  // Samples replace what the list held, whereas GetGripPoints appends to it.
  points.clear();
  points.push_back(m_start);
  points.push_back(m_end);
}

void CKxLine::GetGripPoints(std::vector<CKxDoublePoint>& points) {
  // When this returns true, the line adds no grips of its own.
  if (KxOfferGripPoints(FigureControl(), GetIDispatch(FALSE), points)) return;
  points.emplace_back(m_start);
  points.emplace_back(m_end);
}
