/*
 * Checks two details of the render transform that an ordinary matrix product would not show, with
 * the same point as input and output.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "core/geometry/RenderGeometry.h"

namespace {

TEST(RenderTransformPointTest, IdentityShortCutKeepsInputBits) {
  KxPoint3d p{-0.0, 1.0, 2.0};
  KxgeoRenderGeometry::TransformPoint(KxMatrix{}, p, p);
  EXPECT_TRUE(std::signbit(p.x));  // a real product would give +0
}

TEST(RenderTransformPointTest, RowsZeroToTwoOnlyAndInPlace) {
  KxMatrix m;
  KxMatrix::Scaling(2, 3, 4, m);
  // Adds 1 to the scaled x, so 2 * 1 + 1 = 3.
  m(0, 3) = 1.0;
  m(3, 2) = 7.0;  // ignored: no projective division
  KxPoint3d p{1, 1, 1};
  KxgeoRenderGeometry::TransformPoint(m, p, p);
  EXPECT_EQ(p.x, 3.0);
  EXPECT_EQ(p.y, 3.0);
  EXPECT_EQ(p.z, 4.0);
}

}  // namespace
