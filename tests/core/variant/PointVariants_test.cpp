/*
 * Writes points and number buffers into VARIANTs and reads them back, partly with the SAFEARRAY
 * calls and partly with the matching readers. A list of points becomes a two-dimensional array of
 * doubles with one row for each point, while a single point becomes one dimension of three. When
 * there is nothing to write, or the element type is refused, the target ends up as VT_EMPTY.
 */
#include "core/variant/PointVariants.h"

#include <gtest/gtest.h>

#include "core/variant/OleArrays.h"
#include "core/variant/VariantPoints.h"

namespace {

TEST(PointArrayToVariant, PointListRoundTripsAsNByThree) {
  CArray<CKxDoublePoint> points;
  points.Add(CKxDoublePoint(1, 2, 3));
  points.Add(CKxDoublePoint(4, 5, 6));
  points.Add(CKxDoublePoint(-7, 8.5, 0));
  CVariant list;
  EXPECT_EQ(PointArrayToVariant(points, *list.ptr()), 0);

  ASSERT_EQ(list.vt(), VT_ARRAY | VT_R8);
  SAFEARRAY* array = list.get().parray;
  ASSERT_EQ(SafeArrayGetDim(array), 2u);
  LONG lower = -1, upper = -1;
  SafeArrayGetLBound(array, 1, &lower);
  SafeArrayGetUBound(array, 1, &upper);
  EXPECT_EQ(lower, 0);
  EXPECT_EQ(upper, 2) << "the first dimension counts the points";
  SafeArrayGetUBound(array, 2, &upper);
  EXPECT_EQ(upper, 2) << "the second holds x, y, z";
  // Row 1 and column 2 name the z of the second point (4, 5, 6), hence 6.
  const LONG index[2] = {1, 2};
  double z = 0;
  ASSERT_EQ(SafeArrayGetElement(array, index, &z), S_OK);
  EXPECT_EQ(z, 6.0);

  CArray<PlineVertex> back;
  ASSERT_TRUE(VariantToPlineVertices(list.get(), back));
  ASSERT_EQ(back.GetSize(), 3);
  for (INT_PTR i = 0; i < 3; ++i) {
    EXPECT_EQ(back[i].x, points[i].x);
    EXPECT_EQ(back[i].y, points[i].y);
    EXPECT_EQ(back[i].z, points[i].z);
  }
}

TEST(PointArrayToVariant, NoPointsGiveAnEmptyVariant) {
  // Starts as a number to show that the old content is replaced, not left standing.
  CVariant list(1.0);
  PointArrayToVariant(CArray<CKxDoublePoint>(), *list.ptr());
  EXPECT_EQ(list.vt(), VT_EMPTY);
}

TEST(PointToVariant, OneDimensionOfThree) {
  CVariant point;
  ASSERT_TRUE(PointToVariant(*point.ptr(), KxPoint3d{1, 2, 3}));
  ASSERT_EQ(point.vt(), VT_ARRAY | VT_R8);
  EXPECT_EQ(SafeArrayGetDim(point.get().parray), 1u);
  KxPoint3d back;
  ASSERT_TRUE(VariantToPoint(point.get(), back));
  EXPECT_EQ(back.y, 2.0);
}

TEST(DoublesToVariant, CopiesTheGivenElementType) {
  const LONG values[2] = {-5, 9};
  CVariant out;
  // The buffer is untyped to the writer, so the type passed must describe the real elements: LONG
  // goes with VT_I4.
  ASSERT_TRUE(DoublesToVariant(*out.ptr(), values, 2, VT_I4));
  EXPECT_EQ(out.vt(), VT_ARRAY | VT_I4);
  const LONG index = 1;
  LONG second = 0;
  SafeArrayGetElement(out.get().parray, &index, &second);
  EXPECT_EQ(second, 9);
  // Refusing VT_BSTR also drops the array written by the call before.
  EXPECT_FALSE(DoublesToVariant(*out.ptr(), values, 2, VT_BSTR));
  EXPECT_EQ(out.vt(), VT_EMPTY);
}

}  // namespace
