// Breaking a line between two points: the points are first snapped onto the
// line, then the line is trimmed at one end, split in two, or, when the
// points cover it whole, erased.

#include <utility>

#include "core/geometry/Tolerance.h"
#include "entities/line/Line.h"

namespace {

constexpr double kSameEndTolerance = 1e-4;
constexpr double kEndTolerance = 1e-5;

bool Near(const KxPoint3d& a, const KxPoint3d& b, double tolerance) { return KxDistance3d(a, b) < tolerance; }

}  // namespace

bool CKxLine::Break(CKxFigure*& thisEntity, const KxPoint3d& p1, const KxPoint3d& p2, CKxFigure*& newEntity) {
  newEntity = nullptr;
  KxPoint3d q1;
  KxPoint3d q2;
  if (!GetNearestPoint(p1, q1) || !GetNearestPoint(p2, q2)) return false;

  double d1 = KxDistance3d(q1, m_start);
  double d2 = KxDistance3d(q2, m_start);
  if (KxIsEqual(d1, d2, kSameEndTolerance) &&
      (Near(q1, m_start, kSameEndTolerance) || Near(q1, m_end, kSameEndTolerance))) {
    return false;  // both points on the same end: nothing to cut
  }
  if (d1 > d2) {
    std::swap(q1, q2);
    std::swap(d1, d2);
  }

  const bool fromStart = KxIsEqual(d1, 0.0, kEndTolerance);
  if (fromStart && Near(q2, m_end, kEndTolerance)) {
    Erase();
    thisEntity = nullptr;
    return true;
  }

  RecordModification();
  if (fromStart) {
    SetStartValue(q2);
  } else if (KxIsEqual(d2, 0.0, kEndTolerance) || Near(q2, m_end, kEndTolerance)) {
    SetEndValue(q1);
  } else {
    auto* rest = static_cast<CKxLine*>(Clone());
    rest->SetStartValue(q2);
    rest->Update();
    newEntity = rest;
    SetEndValue(q1);
    Update();
  }
  return true;
}
