// What the drawing's point display settings make of a point: its display
// lists, its box and its base shape, and how both follow a change of those
// settings.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/figure/FigureControl.h"
#include "core/figure/FigureRender.h"
#include "core/object/ObjectRef.h"
#include "document/settings/SettingFields.h"
#include "entities/point/Point.h"
#include "tests/entities/common/EntityTestSupport.h"

namespace {

using quarn::test::ExpectPoint;
using Lists = std::vector<std::vector<KxPoint3d>>;

// Points are added to a drawing because the display mode and size are settings of the document,
// not of the point.
class PointDisplay : public quarn::test::EntityDrawing {
 protected:
  CKxPoint* AddPoint(const KxPoint3d& position) { return AddToModel(new CKxPoint(position)); }
  // Sets both settings. The mode is a base shape from 0 to 4, plus 32 for a circle and 64 for a
  // square around it. The size is the reach from the centre to each side, not the full width.
  void Show(LONG mode, double size) {
    document->ChangeDescribedSetting(KxSettingNamed<u"PtMode">(), LONGLONG{mode});
    document->ChangeDescribedSetting(KxSettingNamed<u"PtSize">(), double{size});
  }
};

// The lists that hold vertices, in order.
Lists Filled(const CKxPoint& point) {
  // Empty lists are dropped, so an index into the result is a drawing order and not a slot of
  // GetDisplayLists. A test that cares about a given slot has to ask the point itself.
  Lists filled;
  for (const auto& list : point.GetDisplayLists()) {
    if (!list.empty()) filled.push_back(list);
  }
  return filled;
}

// A failed size check leaves this helper but not the calling test, and it keeps the loop from
// indexing past the shorter list.
void ExpectList(const std::vector<KxPoint3d>& actual, const std::vector<KxPoint3d>& expected) {
  ASSERT_EQ(actual.size(), expected.size());
  for (size_t i = 0; i < actual.size(); ++i) ExpectPoint(actual[i], expected[i], 1e-12);
}

// Every vertex at radius r from centre, the first and the last at angle 0.
void ExpectClosedCircle(const std::vector<KxPoint3d>& circle, const KxPoint3d& centre, double r) {
  // Demands enough vertices for a real circle without fixing the count, which has a test of its
  // own below.
  ASSERT_GT(circle.size(), 8u);
  for (const KxPoint3d& v : circle) {
    EXPECT_NEAR(std::hypot(v.x - centre.x, v.y - centre.y), r, 1e-12);
    EXPECT_EQ(v.z, centre.z);
  }
  ExpectPoint(circle.front(), {centre.x + r, centre.y, centre.z}, 1e-12);
  ExpectPoint(circle.back(), {centre.x + r, centre.y, centre.z}, 1e-12);
}

struct ShapeCase {
  const char* name;
  LONG mode;
  double size;
  Lists expected;  // around (10, 20, 5)
};

// With size 2 the plus runs from x 8 to 12 around 10. The frame is half as large as the shape:
// with size 0 taken as 1, the square reaches 0.5 to each side and the cross 1. The square comes
// first and repeats its first corner to close.
TEST_F(PointDisplay, EachBaseShapeGivesItsLists) {
  const ShapeCase cases[] = {
      {"dot", 0, 2, {{{10, 20, 5}, {10, 20, 5}}}},
      {"nothing", 1, 2, {}},
      {"plus", 2, 2, {{{8, 20, 5}, {12, 20, 5}}, {{10, 18, 5}, {10, 22, 5}}}},
      {"cross", 3, 2, {{{8, 18, 5}, {12, 22, 5}}, {{12, 18, 5}, {8, 22, 5}}}},
      {"tick", 4, 2, {{{10, 20, 5}, {10, 22, 5}}}},
      {"another value is a dot", 7, 2, {{{10, 20, 5}, {10, 20, 5}}}},
      {"a negative size is its size", 2, -2, {{{8, 20, 5}, {12, 20, 5}}, {{10, 18, 5}, {10, 22, 5}}}},
      {"a cross in a square, size 0 counting as 1",
       64 + 3,
       0,
       {{{9.5, 19.5, 5}, {10.5, 19.5, 5}, {10.5, 20.5, 5}, {9.5, 20.5, 5}, {9.5, 19.5, 5}},
        {{9, 19, 5}, {11, 21, 5}},
        {{11, 19, 5}, {9, 21, 5}}}},
  };
  for (const ShapeCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The settings are changed before the point is added, so each case builds its lists under its
    // own mode and size.
    Show(c.mode, c.size);
    CKxPoint* point = AddPoint({10, 20, 5});
    point->BuildDisplayShape();
    const Lists filled = Filled(*point);
    ASSERT_EQ(filled.size(), c.expected.size());
    for (size_t i = 0; i < filled.size(); ++i) ExpectList(filled[i], c.expected[i]);
  }
}

// The circle's radius is half the size, 1.0 for size 2, while the arms of the plus reach the full
// 2. Without a square, three lists are filled and the slot at index 3 stays empty.
TEST_F(PointDisplay, APlusInACircleDrawsTheCircleFirst) {
  Show(32 + 2, 2);
  CKxPoint* point = AddPoint({10, 20, 5});
  point->BuildDisplayShape();
  const Lists filled = Filled(*point);
  ASSERT_EQ(filled.size(), 3u);
  ExpectClosedCircle(filled[0], {10, 20, 5}, 1.0);
  ExpectList(filled[1], {{8, 20, 5}, {12, 20, 5}});
  ExpectList(filled[2], {{10, 18, 5}, {10, 22, 5}});
  EXPECT_TRUE(point->GetDisplayLists()[3].empty());
}

// Mode 98 is a plus with circle and square, four lists in all. On this layer the mode is ignored
// for the box as well as for the lists: minX and maxX both fall on 10.
TEST_F(PointDisplay, OnTheDefpointsLayerAPointIsADot) {
  Show(64 + 32 + 2, 2);
  CKxPoint* point = AddPoint({10, 20, 5});
  point->SetLayerNameText(u"DEFPOINTS");
  point->BuildDisplayShape();
  const Lists filled = Filled(*point);
  ASSERT_EQ(filled.size(), 1u);
  ExpectList(filled[0], {{10, 20, 5}, {10, 20, 5}});
  C_extents box;
  ASSERT_TRUE(point->GetExtents(box, TRUE));
  EXPECT_EQ(box.minX, 10.0);
  EXPECT_EQ(box.maxX, 10.0);
  point->SetLayerNameText(u"defpoints");  // the name is taken exactly
  point->BuildDisplayShape();
  EXPECT_EQ(Filled(*point).size(), 4u);
}

// The position is a world point and does not move. The shape's x axis turns round with the
// extrusion, so the first stroke starts at 11 and ends at 9.
TEST_F(PointDisplay, TheListsAreWorldPointsOfTheObjectPlane) {
  Show(2, 1);
  CKxPoint* point = AddPoint({10, 20, 5});
  point->SetExtrusionValue({0, 0, -1});  // seen from below, the plane's x runs the other way
  point->BuildDisplayShape();
  const Lists filled = Filled(*point);
  ASSERT_EQ(filled.size(), 2u);
  ExpectList(filled[0], {{11, 20, 5}, {9, 20, 5}});
}

// A free point has no document to take the settings from, so building leaves its lists empty and
// the base shape reads as 0.
TEST_F(PointDisplay, AFreePointHasNoDisplay) {
  const auto point = KxMakeObject<CKxPoint>(KxPoint3d{1, 2, 3});
  point->BuildDisplayShape();
  EXPECT_TRUE(Filled(*point).empty());
  EXPECT_EQ(point->GetBaseShape(), 0);
}

// The flags are taken off the mode before it is returned: 99 is 64 + 32 + 3 and gives 3, and 36 is
// 32 + 4 and gives 4.
TEST_F(PointDisplay, TheBaseShapeLeavesOutTheSquareAndTheCircle) {
  CKxPoint* point = AddPoint({0, 0, 0});
  for (const auto& [mode, shape] : {std::pair<LONG, LONG>{99, 3}, {64, 0}, {32 + 4, 4}, {1, 1}}) {
    Show(mode, 1);
    EXPECT_EQ(point->GetBaseShape(), shape) << mode;
  }
}

// BuildDisplayShape keeps lists that are already there, so whatever changes the look of a point
// has to drop them first. Moving the point does so, and Update does too, without building new ones
// itself.
TEST_F(PointDisplay, BuiltListsStayUntilAnUpdate) {
  Show(0, 1);
  CKxPoint* point = AddPoint({1, 1, 0});
  point->BuildDisplayShape();
  point->SetPositionValue({4, 4, 0});
  point->BuildDisplayShape();
  ExpectList(Filled(*point)[0], {{4, 4, 0}, {4, 4, 0}});  // a moved point drops its lists
  point->Update();
  EXPECT_TRUE(Filled(*point).empty());
  point->BuildDisplayShape();
  EXPECT_EQ(Filled(*point).size(), 1u);
}

// Nothing is called on the point between a change of settings and the next query, so the change
// itself must reach its lists and its cached box. The box grows from the bare position to 2 on
// each side, then to 3 when the size alone changes.
TEST_F(PointDisplay, ChangingTheDisplaySettingsDropsWhatWasMadeUnderTheOld) {
  Show(0, 1);
  CKxPoint* point = AddPoint({0, 0, 0});
  point->BuildDisplayShape();
  C_extents box;
  point->GetExtents(box, TRUE);
  EXPECT_EQ(box.maxX, 0.0);

  Show(3, 2);
  point->BuildDisplayShape();
  const Lists filled = Filled(*point);
  ASSERT_EQ(filled.size(), 2u) << "the cross, not the old dot";
  ExpectList(filled[0], {{-2, -2, 0}, {2, 2, 0}});
  point->GetExtents(box, TRUE);
  EXPECT_EQ(box.maxX, 2.0) << "the box follows too";

  document->ChangeDescribedSetting(KxSettingNamed<u"PtSize">(), 3.0);
  point->GetExtents(box, TRUE);
  EXPECT_EQ(box.minY, -3.0);
}

TEST_F(PointDisplay, WithoutAControlTheCircleTakesTheResolutionsCount) {
  // 500 points and the closing one.
  Show(32 + 1, 2);
  // Base shape 1 draws nothing, so the circle is the first filled list and its length can be read
  // directly.
  CKxPoint* point = AddPoint({0, 0, 0});
  point->BuildDisplayShape();
  EXPECT_EQ(Filled(*point)[0].size(), 501u);
}

// --- the box -------------------------------------------------------------------

struct BoxCase {
  const char* name;
  LONG mode;
  double size;
  C_extents expected;  // around (10, 20, 5)
};

// Builds a box by adding two corners to an empty one, so expected boxes come from the same type as
// the actual ones.
C_extents Box(double minX, double minY, double minZ, double maxX, double maxY, double maxZ) {
  C_extents box;
  C_extents::AddXYZ(box, minX, minY, minZ);
  C_extents::AddXYZ(box, maxX, maxY, maxZ);
  return box;
}

void ExpectBox(const C_extents& actual, const C_extents& expected) {
  ASSERT_FALSE(actual.IsEmpty());
  EXPECT_NEAR(actual.minX, expected.minX, 1e-12);
  EXPECT_NEAR(actual.minY, expected.minY, 1e-12);
  EXPECT_NEAR(actual.minZ, expected.minZ, 1e-12);
  EXPECT_NEAR(actual.maxX, expected.maxX, 1e-12);
  EXPECT_NEAR(actual.maxY, expected.maxY, 1e-12);
  EXPECT_NEAR(actual.maxZ, expected.maxZ, 1e-12);
}

// The test for a bare position looks at the whole mode, not the base shape: 1 gives the position,
// but 33, the same shape in a circle, gives the full square. That square reaches the size to each
// side even where less is drawn, as with the tick, which only runs upwards, or the circle of half
// that radius.
TEST_F(PointDisplay, TheBoxCoversTheShapeOnlyAboveADot) {
  const BoxCase cases[] = {
      {"dot", 0, 2, Box(10, 20, 5, 10, 20, 5)},
      {"nothing", 1, 2, Box(10, 20, 5, 10, 20, 5)},
      {"plus", 2, 2, Box(8, 18, 5, 12, 22, 5)},
      {"tick, the full square", 4, 2, Box(8, 18, 5, 12, 22, 5)},
      {"nothing in a circle", 32 + 1, 2, Box(8, 18, 5, 12, 22, 5)},
      {"size 0 counts as 1", 3, 0, Box(9, 19, 5, 11, 21, 5)},
      {"a negative size is its size", 3, -0.5, Box(9.5, 19.5, 5, 10.5, 20.5, 5)},
  };
  for (const BoxCase& c : cases) {
    SCOPED_TRACE(c.name);
    Show(c.mode, c.size);
    CKxPoint* point = AddPoint({10, 20, 5});
    C_extents box;
    EXPECT_EQ(point->GetExtents(box, TRUE), 1);
    ExpectBox(box, c.expected);
  }
}

// The plus of size 1 reaches from -1 to 1, and half the pen width of 1 is added on each side,
// giving 1.5. A thickness of -3 extends z downwards from 0 to -3, and the same half pen width
// makes that -3.5 to 0.5.
TEST_F(PointDisplay, ThicknessAndPenWidthWidenTheBox) {
  Show(2, 1);
  CKxPoint* point = AddPoint({0, 0, 0});
  point->SetThicknessValue(-3);
  point->SetPenWidthValue(1);
  C_extents box;
  point->GetExtents(box, TRUE);
  ExpectBox(box, Box(-1.5, -1.5, -3.5, 1.5, 1.5, 0.5));
}

// The thickness counts without a document too: z runs from 3 to 3 + 2 = 5. GetExtents also stores
// its result, so the cached box is no longer empty afterwards.
TEST(PointBox, AFreePointHasItsPositionAsItsBox) {
  const auto point = KxMakeObject<CKxPoint>(KxPoint3d{1, 2, 3});
  point->SetThicknessValue(2);
  C_extents box;
  EXPECT_EQ(point->GetExtents(box, TRUE), 1);
  ExpectBox(box, Box(1, 2, 3, 1, 2, 5));
  EXPECT_FALSE(point->GetCachedExtents().IsEmpty());
}

}  // namespace
