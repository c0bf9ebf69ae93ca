#include "entities/common/ArcBox.h"

#include <array>
#include <cmath>
#include <iterator>

#include "core/geometry/Constants.h"
#include "entities/common/RoundFrame.h"

namespace {

constexpr double kQuadrantAngles[] = {0.0, KX_PI_2, KX_PI, KX_3PI_2};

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
  C_extents::AddPoint(box, KxPolarPoint(centre, s, radius));
  C_extents::AddPoint(box, KxPolarPoint(centre, e, radius));
  double sweep = e - s;
  if (sweep < 0.0) sweep += KX_2PI;
  unsigned quadrants = 0;
  for (std::size_t i = 0; i < std::size(kQuadrantAngles); ++i) {
    double d = kQuadrantAngles[i] - s;
    if (d < 0.0) d += KX_2PI;
    if (d > 0.0 && d < sweep) quadrants |= 1u << i;
  }
  KxAddQuadrantPointsToBox(box, centre, radius, quadrants);
}
