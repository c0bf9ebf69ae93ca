/*
 * Checks where the text of aligned, rotated and angular dimensions is placed, using small figures
 * whose answers can be worked out by hand. The position functions take plain points and need no
 * drawing.
 */
#include "document/entities/DimensionTextPositions.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Compares x and y within 1e-9, because the slanted and angular results come from rounded
// arithmetic; z is not looked at.
void ExpectNear(const KxPoint3d& actual, const KxPoint3d& expected, const char* what) {
  EXPECT_NEAR(actual.x, expected.x, 1e-9) << what;
  EXPECT_NEAR(actual.y, expected.y, 1e-9) << what;
}

TEST(DimensionTextPositions, AlignedTextSitsOnTheDimensionLine) {
  struct Case {
    const char* what;
    KxPoint3d p1, p2, line, text;
  };
  for (const Case& c : {
           Case{"offset above a horizontal line", {0, 0, 0}, {10, 0, 0}, {5, 3, 0}, {5, 3, 0}},
           Case{"offset below, off centre", {0, 0, 0}, {10, 0, 0}, {1, -2, 0}, {5, -2, 0}},
           Case{"on the line itself: the mid point", {0, 0, 0}, {10, 0, 0}, {7, 0, 0}, {5, 0, 0}},
           // (0, 2) lies sqrt(2) off y = x: both points move by (-1, 1).
           Case{"slanted", {0, 0, 0}, {2, 2, 0}, {0, 2, 0}, {0, 2, 0}},
           Case{"slanted, off centre", {0, 0, 0}, {2, 2, 0}, {3, 5, 0}, {0, 2, 0}},
       }) {
    // The line point matters only by its distance from p1-p2: (3, 5) lies (-1, 1) off y = x, which
    // moves the mid point (1, 1) to (0, 2).
    ExpectNear(KxAlignedDimTextPosition(c.p1, c.p2, c.line), c.text, c.what);
  }
}

TEST(DimensionTextPositions, RotatedTextBetweenTheExtensionLineFeet) {
  // Horizontal: the feet are (0, 5) and (10, 5).
  ExpectNear(KxRotatedDimTextPosition({0, 0, 0}, {10, 2, 0}, {3, 5, 0}, 0.0), {5, 5, 0}, "horizontal");
  // Vertical (rotation pi/2): the feet are (7, 0) and (7, 2).
  ExpectNear(KxRotatedDimTextPosition({0, 0, 0}, {10, 2, 0}, {7, 9, 0}, 1.5707963267949), {7, 1, 0}, "vertical");
}

TEST(DimensionTextPositions, AngularTextOnTheBisectorAtTheLineDistance) {
  // A radius of 2 at 45 degrees has both coordinates at 2 / sqrt(2) = sqrt(2).
  const double h = std::sqrt(2.0);
  ExpectNear(KxAngularDimTextPosition({0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {2, 0, 0}), {h, h, 0}, "quarter turn");
  // Counter-clockwise from the first to the second end: three quarters.
  ExpectNear(KxAngularDimTextPosition({0, 0, 0}, {0, 1, 0}, {1, 0, 0}, {0, 2, 0}), {-h, -h, 0}, "three quarters");
  // The radius is measured from the vertex: (1, 4) is 3 away from (1, 1).
  ExpectNear(KxAngularDimTextPosition({1, 1, 0}, {2, 1, 0}, {1, 2, 0}, {1, 4, 0}), {1 + 3 / h, 1 + 3 / h, 0},
             "about another vertex");
}

}  // namespace
