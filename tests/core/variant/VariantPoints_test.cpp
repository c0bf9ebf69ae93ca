/*
 * Feeds the point readers the array shapes they may meet: flat numbers, arrays of VARIANTs, grids
 * with one row for each point, and arrays of point arrays. Tables pair a shape with the answer and
 * the points expected, and one loop runs a table through a reader. Targets are filled with marker
 * values beforehand, which shows whether a refusal left them alone and whether list readers
 * append. Further tests build arrays whose type, bounds or dimensions do not fit, which must be
 * refused before an element is read.
 */
#include "core/variant/VariantPoints.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "tests/core/variant/ArrayFixtures.h"

namespace {

// One shape and its outcome. expected counts only when accepted is true; otherwise the loop looks
// for the markers.
struct PointCase {
  const char* name;
  CVariant value;
  bool accepted;
  KxPoint3d expected;
};

TEST(VariantToPoint, AcceptedAndRefusedShapes) {
  // Kept in a variable of its own because the by-reference case refers to it for as long as the
  // loop runs.
  CVariant flat = R8Vector({7, 8, 9});
  const std::vector<PointCase> cases = {
      {"two numbers leave z at 0", R8Vector({1, 2}), true, {1, 2, 0}},
      {"five numbers give the first three", R8Vector({1, 2, 3, 4, 5}), true, {1, 2, 3}},
      {"numbers as VARIANTs", NumberVariants({4, 5, 6}), true, {4, 5, 6}},
      {"I4 triple with lower bound 1", I4Vector({1, 2, 3}, 1), true, {1, 2, 3}},
      {"I2 triple widened", I2Vector({-1, 2, 3}), true, {-1, 2, 3}},
      {"by reference", CVariant(ByRef(flat)), true, {7, 8, 9}},
      {"four I4 elements", I4Vector({1, 2, 3, 4}), false, {}},
      {"strings", BstrVector({u"1", u"2", u"3"}), false, {}},
      {"empty R8 array", R8Vector({}), false, {}},
      {"a plain number", CVariant(1.5), false, {}},
      {"empty", CVariant(), false, {}},
  };
  for (const PointCase& c : cases) {
    // The -1 markers serve both outcomes: a refusal must leave them, and two numbers must replace
    // the z marker with 0.
    KxPoint3d point{-1, -1, -1};
    EXPECT_EQ(VariantToPoint(c.value.get(), point), c.accepted) << c.name;
    const KxPoint3d expected = c.accepted ? c.expected : KxPoint3d{-1, -1, -1};
    EXPECT_EQ(point.x, expected.x) << c.name;
    EXPECT_EQ(point.y, expected.y) << c.name;
    EXPECT_EQ(point.z, expected.z) << c.name;
  }
}

// A VARIANT whose type claims doubles over an array of three shorts would
// read 24 bytes from 6: the claim must match the array.
TEST(VariantToPoint, RefusesArrayWhoseTypeDisagreesWithTheVariant) {
  CVariant shorts = I2Vector({1, 2, 3});
  // A plain struct copy that shares the array with shorts. shorts stays the owner, so lying must
  // not be cleared.
  VARIANT lying = shorts.get();
  lying.vt = VT_ARRAY | VT_R8;
  KxPoint3d point;
  EXPECT_FALSE(VariantToPoint(lying, point));
  lying.vt = VT_ARRAY | VT_VARIANT;
  EXPECT_FALSE(VariantToPoint(lying, point));
}

TEST(VariantToPoint, RefusesNullArrayAndNullReference) {
  VARIANT nullArray;
  nullArray.vt = VT_ARRAY | VT_R8;
  nullArray.parray = nullptr;
  VARIANT nullRef;
  nullRef.vt = VT_BYREF | VT_VARIANT;
  nullRef.pvarVal = nullptr;
  KxPoint3d point;
  EXPECT_FALSE(VariantToPoint(nullArray, point));
  EXPECT_FALSE(VariantToPoint(nullRef, point));
}

TEST(SafeArrayToPoint, ChecksDimensionsCountAndType) {
  CVariant triple = I4Vector({4, 5, 6});
  double x = 0, y = 0, z = 0;
  // The type is passed with its VT_ARRAY flag, in the form a VARIANT's vt has.
  EXPECT_EQ(SafeArrayToPoint(triple.get().parray, x, y, z, VT_ARRAY | VT_I4), S_OK);
  EXPECT_EQ(z, 6.0);
  // The caller's type must be the array's own.
  EXPECT_EQ(SafeArrayToPoint(triple.get().parray, x, y, z, VT_ARRAY | VT_R8), E_INVALIDARG);
  // One row of three also holds three numbers, so the refusal comes from the second dimension, not
  // from the count.
  CVariant grid = R8Grid(1, 3);
  EXPECT_EQ(SafeArrayToPoint(grid.get().parray, x, y, z, VT_ARRAY | VT_R8), E_INVALIDARG);
  CVariant strings = BstrVector({u"a", u"b", u"c"});
  EXPECT_EQ(SafeArrayToPoint(strings.get().parray, x, y, z, VT_ARRAY | VT_BSTR), E_INVALIDARG);
}

TEST(VariantToPoint, RefusesBoundsWhoseLastIndexOverflows) {
  CVariant flat = R8Vector({1, 2, 3});
  SAFEARRAY* array = flat.get().parray;
  const LONG saved = array->rgsabound[0].lLbound;
  // With three elements the last index would be 2147483646 + 2 = 2147483648, one more than a LONG
  // can hold.
  array->rgsabound[0].lLbound = std::numeric_limits<LONG>::max() - 1;
  KxPoint3d point;
  EXPECT_FALSE(VariantToPoint(flat.get(), point));
  // With the bound put back the same array is accepted, so the bound alone caused the refusal.
  array->rgsabound[0].lLbound = saved;
  EXPECT_TRUE(VariantToPoint(flat.get(), point));
}

// An accepted list may still hold no points, as with two loose numbers; accepted keeps that apart
// from a refusal.
struct VerticesCase {
  const char* name;
  CVariant value;
  bool accepted;
  std::vector<KxPoint3d> expected;
};

TEST(VariantToPlineVertices, ShapesOfAPointList) {
  std::vector<CVariant> pointArrays;
  pointArrays.push_back(R8Vector({1, 2, 3}));
  pointArrays.push_back(R8Vector({4, 5}));
  pointArrays.push_back(CVariant(u"not a point"));
  std::vector<CVariant> strings;
  strings.emplace_back(u"1");
  strings.emplace_back(u"2");
  strings.emplace_back(u"3");
  // R8Grid counts its values by position, ten times the row from 1 plus the column from 0: the
  // second row reads 20, 21, 22. A lost or shifted row therefore shows in the numbers.
  const std::vector<VerticesCase> cases = {
      {"seven numbers give two whole triples", R8Vector({1, 2, 3, 4, 5, 6, 7}), true, {{1, 2, 3}, {4, 5, 6}}},
      {"two numbers give nothing", R8Vector({1, 2}), true, {}},
      {"five VARIANT numbers give one vertex", NumberVariants({1, 2, 3, 4, 5}), true, {{1, 2, 3}}},
      {"2 x 2 grid leaves z at 0", R8Grid(2, 2), true, {{10, 11, 0}, {20, 21, 0}}},
      {"2 x 3 grid", R8Grid(2, 3), true, {{10, 11, 12}, {20, 21, 22}}},
      // Rows are taken from the array's own lower bounds: no point is lost.
      {"1-based 2 x 3 grid", R8Grid(2, 3, 1), true, {{10, 11, 12}, {20, 21, 22}}},
      {"point arrays; a non-point element is the origin",
       VariantVector(pointArrays),
       true,
       {{1, 2, 3}, {4, 5, 0}, {0, 0, 0}}},
      {"VARIANT strings", VariantVector(strings), false, {}},
      {"four columns", R8Grid(2, 4), false, {}},
      {"no columns", R8Grid(2, 0), false, {}},
      {"I4 numbers", I4Vector({1, 2, 3}), false, {}},
      {"a string", CVariant(u"1,2,3"), false, {}},
  };
  for (const VerticesCase& c : cases) {
    CArray<PlineVertex> vertices;
    vertices.Add(PlineVertex(9, 9, 9, 0.5));  // the reader appends
    EXPECT_EQ(VariantToPlineVertices(c.value.get(), vertices), c.accepted) << c.name;
    // The marker vertex sits at index 0, so results start at 1. A refused list must leave just the
    // marker, and the fatal check keeps the loop below from reading past the end.
    ASSERT_EQ(vertices.GetSize(), static_cast<INT_PTR>(c.expected.size() + 1)) << c.name;
    for (std::size_t i = 0; i < c.expected.size(); ++i) {
      const PlineVertex& v = vertices[static_cast<INT_PTR>(i + 1)];
      EXPECT_EQ(v.x, c.expected[i].x) << c.name << " " << i;
      EXPECT_EQ(v.y, c.expected[i].y) << c.name << " " << i;
      EXPECT_EQ(v.z, c.expected[i].z) << c.name << " " << i;
      EXPECT_EQ(v.bulge, 0.0);
      EXPECT_EQ(v.flags, 0u);
    }
    // The plain points of the same list, appended the same way.
    std::vector<KxPoint3d> points{{9, 9, 9}};
    EXPECT_EQ(VariantToPointList(c.value.get(), points), c.accepted) << c.name;
    std::vector<KxPoint3d> expected{{9, 9, 9}};
    expected.insert(expected.end(), c.expected.begin(), c.expected.end());
    EXPECT_EQ(points, expected) << c.name;
  }
}

TEST(VariantToPlineVertices, RefusesThreeDimensions) {
  // 2 x 3 x 1 holds six numbers, enough for two points, so it is the third dimension that is
  // refused.
  const SAFEARRAYBOUND bounds[3] = {{2, 0}, {3, 0}, {1, 0}};
  CVariant cube = CVariant::AttachArray(SafeArrayCreate(VT_R8, 3, bounds), VT_R8);
  CArray<PlineVertex> vertices;
  EXPECT_FALSE(VariantToPlineVertices(cube.get(), vertices));
  EXPECT_EQ(vertices.GetSize(), 0);
}

TEST(VariantToPoints, TakesExactlyCountPoints) {
  std::vector<CVariant> four;
  std::vector<CVariant> three;
  for (int i = 0; i < 4; ++i) four.push_back(R8Vector({double(i), 0, 0}));
  for (int i = 0; i < 3; ++i) three.push_back(R8Vector({double(i), 0, 0}));
  // Four points need twelve numbers: eleven fail, and so do three point arrays. Nothing is filled
  // up with zeros here.
  const std::vector<std::pair<CVariant, bool>> cases = {
      {R8Vector({0, 0, 0, 1, 0, 0, 2, 0, 0, 3, 0, 0}), true},
      {NumberVariants({0, 0, 0, 1, 0, 0, 2, 0, 0, 3, 0, 0}), true},
      {R8Grid(4, 3), true},
      {VariantVector(four), true},
      {R8Vector({0, 0, 0, 1, 0, 0, 2, 0, 0, 3, 0}), false},
      {VariantVector(three), false},
  };
  for (std::size_t i = 0; i < cases.size(); ++i) {
    KxPoint3d points[4] = {{-1, -1, -1}, {-1, -1, -1}, {-1, -1, -1}, {-1, -1, -1}};
    EXPECT_EQ(VariantToPoints(cases[i].first.get(), 4, points), cases[i].second) << i;
    if (!cases[i].second) {
      // The last point is the one a partial copy would miss; the check on it is made for refused
      // input.
      EXPECT_EQ(points[3].x, -1.0) << i << ": outputs untouched";
    }
  }
  KxPoint3d grid[4];
  ASSERT_TRUE(VariantToPoints(R8Grid(4, 3).get(), 4, grid));
  // Row index 3 gives 10 * 4 = 40, and its third column 42.
  EXPECT_EQ(grid[3].x, 40.0);
  EXPECT_EQ(grid[3].z, 42.0);
}

TEST(VariantToDoubles, CountMustMatch) {
  double out[3] = {0, 0, 0};
  EXPECT_TRUE(VariantToDoubles(NumberVariants({1, 2, 3}).get(), 3, out));
  EXPECT_EQ(out[2], 3.0);
  EXPECT_FALSE(VariantToDoubles(R8Vector({1, 2}).get(), 3, out));
  double four[4] = {};
  // Unlike the reader with an explicit count, this one accepts surplus numbers: five fill the four
  // places and the fifth is ignored, but three are too few.
  EXPECT_TRUE(VariantToDoubleArray(R8Vector({1, 2, 3, 4, 5}).get(), four));
  EXPECT_EQ(four[3], 4.0);
  EXPECT_FALSE(VariantToDoubleArray(R8Vector({1, 2, 3}).get(), four));
}

}  // namespace
