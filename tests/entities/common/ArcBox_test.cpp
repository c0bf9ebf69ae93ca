// An arc's box leaves out the end points that lie within its axis
// extremes: the box stays, to the bit, what adding both end points and then
// the extremes inside the sweep gives.

#include <gtest/gtest.h>

#include <cmath>
#include <iterator>
#include <limits>
#include <random>

#include "core/geometry/Constants.h"
#include "entities/common/ArcBox.h"
#include "entities/common/RoundFrame.h"
#include "tests/support/BoxBits.h"

namespace {

using quarn::test::BoxBits;

// The box as it was worked out before: both end points, then each axis
// extreme strictly inside the counter-clockwise sweep.
void AddEveryArcPoint(C_extents& box, const KxPoint3d& centre, double radius, double startAngle, double endAngle) {
  const double s = KxNormalized(startAngle);
  const double e = KxNormalized(endAngle);
  C_extents::AddPoint(box, KxPolarPoint(centre, s, radius));
  C_extents::AddPoint(box, KxPolarPoint(centre, e, radius));
  double sweep = e - s;
  if (sweep < 0.0) sweep += KX_2PI;
  for (const double axis : {0.0, KX_PI_2, KX_PI, KX_3PI_2}) {
    double d = axis - s;
    if (d < 0.0) d += KX_2PI;
    if (d > 0.0 && d < sweep) {
      C_extents::AddXYZ(box, centre.x + std::cos(axis) * radius, centre.y + std::sin(axis) * radius, centre.z);
    }
  }
}

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInfinity = std::numeric_limits<double>::infinity();

TEST(ArcBox, IsTheBoxOfBothEndsAndTheExtremesBitForBit) {
  // Angles at the axes, a rounding and a snap either side of them, full
  // turns, huge and not finite.
  std::vector<double> angles;
  for (int axis = -4; axis <= 8; ++axis) {
    const double at = axis * KX_PI_2;
    for (const double off : {0.0, 1e-12, -1e-12, 9e-7, -9e-7, 1.1e-6, -1.1e-6, 1e-3, -1e-3}) angles.push_back(at + off);
    angles.push_back(std::nextafter(at, kInfinity));
    angles.push_back(std::nextafter(at, -kInfinity));
  }
  for (const double special : {KX_2PI, -KX_2PI, 1e6, -1e6, 1e300, kNaN, kInfinity, -kInfinity}) {
    angles.push_back(special);
  }
  std::mt19937 random(36);
  std::uniform_real_distribution<double> turn(-7.0, 14.0);
  for (int i = 0; i < 60; ++i) angles.push_back(turn(random));

  struct Circle {
    KxPoint3d centre;
    double radius;
  };
  const Circle circles[] = {
      {{0, 0, 0}, 1.0},      {{-0.0, -0.0, -0.0}, 1.0}, {{1e6, -3, 2}, 0.25},     {{-2, 2, 0}, 2.0},
      {{0.5, -0.5, 0}, 0.5}, {{3, 4, 0}, 0.0},          {{-0.0, -0.0, 0}, 0.0},   {{-0.0, -0.0, 0}, -0.0},
      {{3, 4, 0}, -1.5},     {{-0.0, 0, 0}, 1e-310},    {{1e300, 0, 0}, 1e300},   {{0, 0, 0}, kInfinity},
      {{0, 0, 0}, kNaN},     {{kNaN, 0, 0}, 1.0},       {{kInfinity, 1, 0}, 1.0}, {{1e-3, 1e-3, 0}, 1e9},
  };
  // What the box holds before the arc: nothing, or corners an arc can tie
  // with, signed zeros among them.
  std::vector<C_extents> before(3);
  C_extents::AddXYZ(before[1], -0.0, -0.0, -0.0);
  C_extents::AddXYZ(before[1], 0.0, 0.0, 0.0);
  C_extents::AddXYZ(before[2], -1.0, -1.0, 0.0);
  C_extents::AddXYZ(before[2], 1.0, 1.0, 0.0);

  for (const Circle& circle : circles) {
    for (const double start : angles) {
      for (const double end : angles) {
        for (const C_extents& initial : before) {
          C_extents box = initial;
          KxAddArcToBox(box, circle.centre, circle.radius, start, end);
          C_extents expected = initial;
          AddEveryArcPoint(expected, circle.centre, circle.radius, start, end);
          ASSERT_EQ(BoxBits(box), BoxBits(expected))
              << "centre " << circle.centre.x << ", radius " << circle.radius << ", from " << start << " to " << end;
        }
      }
    }
  }
}

}  // namespace
