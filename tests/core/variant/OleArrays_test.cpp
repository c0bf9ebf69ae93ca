/*
 * Checks the typed arrays of integers, doubles and points, and the single point, that are built
 * from VARIANTs. The fixtures supply source arrays of a chosen element type; the tests then read
 * back the converted elements, the VARIANT that GetVariant hands out and the geometry computed
 * from the points. Unsuitable input mostly becomes 0 or an empty object, while a bad index or an
 * impossible operation throws.
 */
#include "core/variant/OleArrays.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/mfc/Exception.h"
#include "tests/core/variant/ArrayFixtures.h"

namespace {

TEST(COleIntArray, TruncatesTowardZero) {
  const COleIntArray values(R8Vector({2.9, -2.9}).get());
  ASSERT_EQ(values.GetSize(), 2);
  EXPECT_EQ(values[0], 2);
  EXPECT_EQ(values[1], -2);
  EXPECT_EQ(values.Find(-2), 1);
  EXPECT_EQ(values.Find(5), -1);
}

TEST(COleIntArray, OutOfRangeNumbersAreClampedNotUndefined) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // 1e12 lies far outside the 32-bit LONG range, so it stops at the limit of its sign. NaN
  // compares false with both limits and needs an answer of its own, 0.
  const COleIntArray values(R8Vector({1e12, -1e12, nan}).get());
  ASSERT_EQ(values.GetSize(), 3);
  EXPECT_EQ(values[0], std::numeric_limits<LONG>::max());
  EXPECT_EQ(values[1], std::numeric_limits<LONG>::min());
  EXPECT_EQ(values[2], 0);
}

TEST(COleDoubleArray, ElementTypesAndNonArrays) {
  std::vector<CVariant> items;
  items.emplace_back(1.5);
  items.emplace_back(u"text");
  const COleDoubleArray fromVariants(VariantVector(items).get());
  ASSERT_EQ(fromVariants.GetSize(), 2);
  // An element that is no number keeps its place as 0, so later indexes do not shift.
  EXPECT_EQ(fromVariants[1], 0.0);
  EXPECT_EQ(COleDoubleArray(I2Vector({-7}).get())[0], -7.0);
  EXPECT_EQ(COleDoubleArray(BstrVector({u"1"}).get())[0], 0.0) << "other element types give 0";
  EXPECT_EQ(COleDoubleArray(CVariant(2.0).get()).GetSize(), 0);
}

TEST(COleDoubleArray, EmptyArrayHandsOutAnEmptyVariant) {
  COleDoubleArray values;
  EXPECT_EQ(values.GetVariant().vt, VT_EMPTY);
  values.Add(3);
  EXPECT_EQ(values.GetVariant().vt, VT_ARRAY | VT_R8);
}

TEST(COlePointArray, GetVariantOfTwoPointsIsTwoByThree) {
  // Six numbers make two points of three, so the upper bounds below are 1 for the points and 2 for
  // the coordinates.
  COlePointArray points(R8Vector({1, 2, 3, 4, 5, 6}).get());
  ASSERT_EQ(points.GetSize(), 2);
  const VARIANT& out = points.GetVariant();
  ASSERT_EQ(out.vt, VT_ARRAY | VT_R8);
  LONG upper = 0;
  SafeArrayGetUBound(out.parray, 1, &upper);
  EXPECT_EQ(upper, 1);
  SafeArrayGetUBound(out.parray, 2, &upper);
  EXPECT_EQ(upper, 2);
}

TEST(COlePointArray, AreaIsPositiveForClockwiseOrder) {
  COlePointArray square;
  square.Add(COlePoint(0, 0, 0));
  square.Add(COlePoint(0, 1, 0));
  square.Add(COlePoint(1, 1, 0));
  square.Add(COlePoint(1, 0, 0));
  // The area closes the figure from the last point to the first, but the length does not: three
  // sides of 1 give 3, not 4.
  EXPECT_DOUBLE_EQ(square.GetArea(), 1.0);
  EXPECT_DOUBLE_EQ(square.GetLength(), 3.0);
  square.Reverse();
  EXPECT_DOUBLE_EQ(square.GetArea(), -1.0);
  EXPECT_THROW(COlePointArray().GetArea(), CInvalidArgException);
  EXPECT_THROW(square.Append(square), CInvalidArgException);
}

TEST(COlePoint, FromVariantAndMeanDirection) {
  const COlePoint refused(CVariant(u"x").get());
  EXPECT_TRUE(refused.IsEmpty());
  const COlePoint point(R8Vector({1, 2, 3}).get());
  EXPECT_FALSE(point.IsEmpty());
  EXPECT_EQ(point.Tolerance(), 1e-7);
  // The z values differ by 1e-8, which is within the tolerance of 1e-7.
  EXPECT_TRUE(point == COlePoint(1, 2, 3 + 1e-8));
  EXPECT_FALSE(point == refused);

  const COlePoint mean = COlePoint::MeanDirection(COlePoint(0, 0, 0), COlePoint(1, 0, 0), COlePoint(1, 1, 0));
  // The steps (1,0,0) and (0,1,0) average to the direction (1,1,0), scaled to unit length.
  EXPECT_NEAR(mean.x, 1 / std::sqrt(2.0), 1e-12);
  EXPECT_NEAR(mean.y, 1 / std::sqrt(2.0), 1e-12);
  EXPECT_EQ(mean.z, 0.0);
  COlePoint p(1, 2, 3);
  EXPECT_THROW(p.ElementAt(3), CInvalidArgException);
  // ElementAt gives access to the stored coordinate, so writing through it changes p itself and
  // leaves its neighbours alone.
  COlePoint::SetDouble(p.ElementAt(1), -4.5);
  EXPECT_EQ(p.GetAt(0), 1.0);
  EXPECT_EQ(p.GetAt(1), -4.5);
  EXPECT_EQ(p.GetAt(2), 3.0);
  EXPECT_FALSE(p.IsEmpty());
}

}  // namespace
