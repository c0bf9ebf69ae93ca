// A polygon cut to a rectangle side by side.

#include "core/geometry/PolygonClip.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace {

constexpr KxPlaneBox kBox{0, 0, 10, 10};

// The area the vertices enclose (shoelace), whatever their turn.
double AreaOf(const std::vector<KxPlanePoint>& polygon) {
  double twice = 0;
  for (std::size_t i = 0; i < polygon.size(); ++i) {
    const KxPlanePoint& a = polygon[i];
    const KxPlanePoint& b = polygon[(i + 1) % polygon.size()];
    twice += a.x * b.y - b.x * a.y;
  }
  return std::abs(twice) / 2;
}

bool InBox(const std::vector<KxPlanePoint>& polygon) {
  for (const KxPlanePoint& p : polygon)
    if (p.x < kBox.minX || p.x > kBox.maxX || p.y < kBox.minY || p.y > kBox.maxY) return false;
  return true;
}

}  // namespace

TEST(PolygonClip, TheAreaInsideTheBoxIsKept) {
  const struct {
    const char* name;
    std::vector<KxPlanePoint> polygon;
    double area;
    std::size_t vertices;
  } cases[] = {
      {"inside, unchanged", {{1, 1}, {4, 1}, {4, 5}}, 6, 3},
      {"across the right side", {{5, 2}, {15, 2}, {15, 4}, {5, 4}}, 10, 4},
      {"around the whole box", {{-5, -5}, {15, -5}, {15, 15}, {-5, 15}}, 100, 4},
      {"over a corner", {{5, 5}, {15, 5}, {15, 15}, {5, 15}}, 25, 4},
      // A U whose arms stand above the top: the two arms' stumps and the base.
      {"a concave U", {{1, 5}, {9, 5}, {9, 20}, {7, 20}, {7, 8}, {3, 8}, {3, 20}, {1, 20}}, 8 * 3 + 2 * 2 * 2, 8},
      {"wholly outside", {{20, 20}, {30, 20}, {30, 30}}, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto clipped = KxClipPolygonToBox(c.polygon, kBox);
    EXPECT_EQ(clipped.size(), c.vertices);
    EXPECT_TRUE(InBox(clipped));
    EXPECT_NEAR(AreaOf(clipped), c.area, 1e-9);
  }
}

TEST(PolygonClip, FewerThanThreeVerticesOrNaNsGiveNothingUsable) {
  EXPECT_TRUE(KxClipPolygonToBox({}, kBox).empty());
  EXPECT_LT(KxClipPolygonToBox({{1, 1}, {2, 2}}, kBox).size(), 3u);
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // Not a crash; what comes back is whatever survives the comparisons.
  const auto clipped = KxClipPolygonToBox({{nan, nan}, {nan, 1}, {2, nan}}, kBox);
  EXPECT_LE(clipped.size(), 6u);
}
