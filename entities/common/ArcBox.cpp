#include "entities/common/ArcBox.h"

#include <array>
#include <cmath>
#include <iterator>

#include "core/geometry/Constants.h"
#include "entities/common/RoundFrame.h"

namespace {

constexpr double kQuadrantAngles[] = {0.0, KX_PI_2, KX_PI, KX_3PI_2};
constexpr unsigned kAllQuadrants = 0xFu;

// The unit points at the quadrant angles, worked out once with the very
// cosines and sines a polar point takes, so the box has the same bits.
struct QuadrantPoint {
  double cosine;
  double sine;
};
const std::array<QuadrantPoint, 4>& QuadrantPoints() {
  static const std::array<QuadrantPoint, 4> points = [] {
    std::array<QuadrantPoint, 4> made{};
    for (std::size_t i = 0; i < made.size(); ++i)
      made[i] = {std::cos(kQuadrantAngles[i]), std::sin(kQuadrantAngles[i])};
    return made;
  }();
  return points;
}

// The unit points of the axis extremes of x and y are exactly +-1 there.
bool UnitExtremes() {
  static const bool exact = QuadrantPoints()[0].cosine == 1.0 && QuadrantPoints()[1].sine == 1.0 &&
                            QuadrantPoints()[2].cosine == -1.0 && QuadrantPoints()[3].sine == -1.0;
  return exact;
}

}  // namespace

void KxAddQuadrantPointsToBox(C_extents& box, const KxPoint3d& centre, double radius, unsigned quadrants) {
  for (std::size_t i = 0; i < std::size(kQuadrantAngles); ++i) {
    if ((quadrants >> i & 1u) == 0) continue;
    const QuadrantPoint& unit = QuadrantPoints()[i];
    C_extents::AddXYZ(box, centre.x + unit.cosine * radius, centre.y + unit.sine * radius, centre.z);
  }
}

void KxAddArcToBox(C_extents& box, const KxPoint3d& centre, double radius, double startAngle, double endAngle) {
  const double s = KxNormalized(startAngle);
  const double e = KxNormalized(endAngle);
  double sweep = e - s;
  if (sweep < 0.0) sweep += KX_2PI;
  unsigned quadrants = 0;
  for (std::size_t i = 0; i < std::size(kQuadrantAngles); ++i) {
    double d = kQuadrantAngles[i] - s;
    if (d < 0.0) d += KX_2PI;
    if (d > 0.0 && d < sweep) quadrants |= 1u << i;
  }
  // Past all four axis extremes the end points, a cosine and a sine of at
  // most 1 times the radius from the centre, lie within the extremes (the
  // rounding keeps the order, and a tie has the same bits): they are not
  // worked out.
  const bool endsWithin = quadrants == kAllQuadrants && UnitExtremes() && radius > 0.0 && std::isfinite(radius);
  if (!endsWithin) {
    C_extents::AddPoint(box, KxPolarPoint(centre, s, radius));
    C_extents::AddPoint(box, KxPolarPoint(centre, e, radius));
  }
  KxAddQuadrantPointsToBox(box, centre, radius, quadrants);
}
