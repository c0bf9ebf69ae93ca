/*
 * Checks the routines that relate world geometry to a view window: clipping a segment, turning a
 * pixel rectangle into a world box, and testing boxes, arcs and points for contact. The first
 * tests share kView, whose scale of 1 makes a pixel one world unit, so expected values can be read
 * off the window directly. Borders belong to the inside for box and point tests.
 */
#include "core/geometry/ViewClip.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/geometry/Constants.h"

namespace {

// World window x -100..100, y -50..50.
const KxViewWindow kView{{0, 0, 0}, 1.0, {0, 0, 200, 100}};

TEST(KxClipSegmentToView, InsideCrossingAndOutside) {
  const struct {
    const char* name;
    double x0, y0, x1, y1;
    int result;
    double ex0, ey0, ex1, ey1;
  } cases[] = {
      {"inside", -10, -10, 10, 10, KxClipInside, -10, -10, 10, 10},
      {"on the border counts as inside", 100, 0, 100, 50, KxClipInside, 100, 0, 100, 50},
      {"entirely left", -300, 0, -200, 10, KxClipRejected, -300, 0, -200, 10},
      {"entirely above", -10, 60, 10, 70, KxClipRejected, -10, 60, 10, 70},
      {"crossing the whole window", -300, 0, 300, 0, KxClipClipped, -100, 0, 100, 0},
      {"second end above", 0, 0, 0, 100, KxClipClipped, 0, 0, 0, 50},
      {"first end below", 0, -100, 0, 0, KxClipClipped, 0, -50, 0, 0},
      {"diagonal through two corners' sides", -200, -100, 200, 100, KxClipClipped, -100, -50, 100, 50},
  };
  for (const auto& c : cases) {
    // The clipper moves the ends through these variables, so the table's values are copied first
    // and the result is read back from the copies.
    double x0 = c.x0, y0 = c.y0, x1 = c.x1, y1 = c.y1;
    EXPECT_EQ(KxClipSegmentToView(kView, x0, y0, x1, y1), c.result) << c.name;
    EXPECT_NEAR(x0, c.ex0, 1e-9) << c.name;
    EXPECT_NEAR(y0, c.ey0, 1e-9) << c.name;
    EXPECT_NEAR(x1, c.ex1, 1e-9) << c.name;
    EXPECT_NEAR(y1, c.ey1, 1e-9) << c.name;
  }
}

TEST(KxClipSegmentToView, MissingTheCornerIsRejectedAfterClipping) {
  // Left of the window at one end, above at the other, passing outside the
  // top-left corner: the first pass moves the left end, then both are above.
  double x0 = -130, y0 = 30, x1 = -80, y1 = 80;
  EXPECT_EQ(KxClipSegmentToView(kView, x0, y0, x1, y1), KxClipRejected);
  // A rejected segment may already have been changed. The line climbs at slope 1, so at x = -100
  // it stands at y = 60, above the top of 50, and that moved end remains.
  EXPECT_NEAR(x0, -100, 1e-9);
  EXPECT_NEAR(y0, 60, 1e-9);
}

TEST(KxViewRectToBox, PixelCornersToWorld) {
  const KxViewWindow view{{10, 20, 0}, 2.0, {0, 0, 200, 100}};
  C_extents box;
  // The middle of the pixel area, (100, 50), maps to world (10, 20), at 2 units per pixel. The
  // rectangle therefore becomes x from -90 to 10 and y from -30 to 70.
  KxViewRectToBox(view, {50, 25, 100, 75}, box);
  EXPECT_FALSE(box.IsEmpty());
  EXPECT_DOUBLE_EQ(box.minX, 10 - (100 - 50) * 2.0);
  EXPECT_DOUBLE_EQ(box.maxX, 10.0);
  EXPECT_DOUBLE_EQ(box.maxY, (50 - 25) * 2.0 + 20);  // pixel y grows downwards
  EXPECT_DOUBLE_EQ(box.minY, (50 - 75) * 2.0 + 20);
  EXPECT_EQ(box.minZ, 0.0);
}

TEST(KxBoxIntersectsView, OverlapTouchAndMiss) {
  // After a leading value the box lists its minimum x, y, z and then its maximum. Height plays no
  // part, as the last case shows.
  const struct {
    const char* name;
    C_extents box;
    bool visible;
  } cases[] = {
      {"overlapping", {0, 50, 0, -5, 150, 10, 5}, true},
      {"touching the right border", {0, 100, -10, 0, 120, 10, 0}, true},
      {"right of the window", {0, 100.5, -10, 0, 120, 10, 0}, false},
      {"below the window", {0, -10, -90, 0, 10, -51, 0}, false},
      {"far in z still visible", {0, -1, -1, 1e9, 1, 1, 2e9}, true},
  };
  for (const auto& c : cases) EXPECT_EQ(KxBoxIntersectsView(kView, c.box), c.visible) << c.name;
}

TEST(KxArcTouchesRect, EndsEdgesAndZeroSizedRectangle) {
  const KxPoint3d centre{0, 0, 0};
  const KxPoint3d top{0, 10, 0};
  const KxPoint3d bottom{0, -10, 0};
  // Arcs run counter-clockwise from start to end on a circle of radius 10, so top to bottom is the
  // left half and swapping the ends gives the right. In the first case the circle meets x = -9.5
  // at y of about ±3.12, within the rectangle's ±4, while its other edges are missed.
  const struct {
    const char* name;
    double w, h;
    KxPoint3d rectCentre;
    KxPoint3d start, end;
    bool touches;
  } cases[] = {
      // The left half (top to bottom counter-clockwise) crosses only the right
      // edge x = -9.5 of this rectangle.
      {"crossed only through its right edge", 2.5, 8, {-10.75, 0, 0}, top, bottom, true},
      {"the other half misses it", 2.5, 8, {-10.75, 0, 0}, bottom, top, false},
      {"start point inside", 2, 2, {0, 10, 0}, top, bottom, true},
      {"inside the circle, no contact", 2, 2, {0, 0, 0}, top, bottom, false},
      {"zero size on the arc", 0, 0, {-10, 0, 0}, top, bottom, true},
      {"zero size off the arc", 0, 0, {10, 0, 0}, top, bottom, false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(KxArcTouchesRect(c.w, c.h, c.rectCentre, centre, c.start, c.end), c.touches) << c.name;
}

TEST(KxPointInRect, EdgesIncluded) {
  // The arguments are the point, then the low corner, then the high corner; both corners
  // themselves count as inside.
  EXPECT_TRUE(KxPointInRect(0, 0, 0, 0, 2, 3));
  EXPECT_TRUE(KxPointInRect(2, 3, 0, 0, 2, 3));
  EXPECT_FALSE(KxPointInRect(2.01, 1, 0, 0, 2, 3));
  EXPECT_FALSE(KxPointInRect(1, -0.01, 0, 0, 2, 3));
}

}  // namespace
