/*
 * Checks how boxes are united over the members of a list, and how a box is carried through a
 * renderer's current matrix. The fixture puts the same figures in an object list and in a plain
 * pointer list, so that both ways of adding can be held to the same results. Only the object list
 * frees the figures; the plain one is just emptied at teardown.
 */
#include "core/figure/FigureRender.h"
#include "core/geometry/Extents.h"
#include "core/object/ObList.h"
#include "core/object/ObjectRef.h"
#include "platform/mfc/ObList.h"
#include "tests/core/object/TestFigure.h"

#include <gtest/gtest.h>

namespace {

using quarn::test::TestFigure;

// A test figure whose visibility the test decides.
class ShownFigure : public TestFigure {
 public:
  // An erased figure reports itself hidden even while shown is true.
  bool IsVisible() const override { return shown && !IsDeleted(); }
  bool shown = true;
};

C_extents Box(double x0, double y0, double z0, double x1, double y1, double z1) {
  C_extents box;
  C_extents::AddXYZ(box, x0, y0, z0);
  C_extents::AddXYZ(box, x1, y1, z1);
  return box;
}

void ExpectBox(const C_extents& expected, const C_extents& actual) {
  // A failed ASSERT leaves this helper only; the calling test carries on.
  ASSERT_FALSE(actual.IsEmpty());
  EXPECT_EQ(expected.minX, actual.minX);
  EXPECT_EQ(expected.minY, actual.minY);
  EXPECT_EQ(expected.minZ, actual.minZ);
  EXPECT_EQ(expected.maxX, actual.maxX);
  EXPECT_EQ(expected.maxY, actual.maxY);
  EXPECT_EQ(expected.maxZ, actual.maxZ);
}

class ListExtents : public testing::Test {
 protected:
  // Three figures: a box, a second box, one hidden box far away.
  void SetUp() override {
    for (int i = 0; i < 3; ++i) {
      figures[i] = new ShownFigure;
      list->Add(figures[i]);
      plain.AddTail(figures[i]);
    }
    figures[0]->m_box = Box(0, 0, 0, 1, 1, 0);
    figures[1]->m_box = Box(-2, 3, -1, -1, 4, 2);
    figures[2]->m_box = Box(100, 100, 100, 101, 101, 101);
    // The hidden box lies far out so that counting it by mistake changes every maximum.
    figures[2]->shown = false;
  }
  void TearDown() override {
    plain.RemoveAll();
    list.reset();
    EXPECT_EQ(0, TestFigure::liveCount);
  }

  KxObjectRef<CKxObList> list = KxMakeObject<CKxObList>();
  CObList plain;
  ShownFigure* figures[3] = {};
};

TEST_F(ListExtents, FilterLeavesOutHiddenFiguresAndErasedOnesAlways) {
  for (bool figureList : {false, true}) {
    SCOPED_TRACE(figureList ? "figure list" : "object list");
    auto add = [&](C_extents& box, bool filter) {
      if (figureList) {
        C_extents::AddFigureList(box, plain, filter);
      } else {
        C_extents::AddList(box, *list, filter);
      }
    };
    C_extents filtered;
    add(filtered, true);
    // x runs from -2 of the second box to 1 of the first, y from 0 to 4 and z from -1 to 2. The
    // hidden box would have raised all three maxima to 101.
    ExpectBox(Box(-2, 0, -1, 1, 4, 2), filtered);
    C_extents all;
    add(all, false);
    ExpectBox(Box(-2, 0, -1, 101, 101, 101), all);

    // With the filter off the hidden figure counts but an erased one still does not: losing the
    // second box moves the minimum from (-2, 0, -1) to (0, 0, 0). The mark is taken back
    // afterwards because the second round of the loop uses the same figures.
    figures[1]->SetDeleted(TRUE);
    C_extents live;
    add(live, false);
    ExpectBox(Box(0, 0, 0, 101, 101, 101), live);
    figures[1]->SetDeleted(FALSE);
  }
}

TEST_F(ListExtents, AddsToTheBoxAsTheCallerLeftIt) {
  // A box the caller marked non-empty grows; empty figure boxes add nothing.
  C_extents box = Box(5, 5, 5, 6, 6, 6);
  // The first box is now empty and the third is hidden, so the second alone adds to the caller's
  // box: it supplies the minimum (-2, 3, -1), while the maximum stays at 6.
  figures[0]->m_box = C_extents{};
  C_extents::AddList(box, *list, true);
  ExpectBox(Box(-2, 3, -1, 6, 6, 6), box);

  // Every member erased: the box stays exactly as it was, empty included.
  for (ShownFigure* figure : figures) figure->SetDeleted(TRUE);
  C_extents untouched;
  // A marker in a box that still counts as empty; a call that reset or rewrote the box would lose
  // the 7.
  untouched.minX = 7;
  C_extents::AddList(untouched, *list, false);
  EXPECT_TRUE(untouched.IsEmpty());
  EXPECT_EQ(7, untouched.minX);
  for (ShownFigure* figure : figures) figure->SetDeleted(FALSE);
}

// Only the current matrix matters to the box.
class MatrixRender : public KxFigureRender {
 public:
  int GetRenderMode() const override { return 2; }
  bool IsPicking() const override { return false; }
  LONG GetCurveResolution() const override { return 0; }
  double GetViewHeight() const override { return 1; }
  LONG GetPixelWidth() const override { return 1; }
  LONG GetPixelHeight() const override { return 1; }
  LONG GetPixelOffsetX() const override { return 0; }
  LONG GetPixelOffsetY() const override { return 0; }
  KxPoint3d GetViewCenter() const override { return {}; }
  const KxMatrix& GetCurrentMatrix() const override { return matrix; }
  IDispatch* GetDispatch() override { return nullptr; }
  void SelectPen(int, const kxCmEntityColor&, double, int) override {}
  KxGripCanvas* GetDeviceContext() override { return nullptr; }
  KxMatrix matrix;
};

TEST(ExtentsByRender, TakesTheBoxThroughTheCurrentMatrixAndNothingWithoutARender) {
  const C_extents unit = Box(0, 0, 0, 1, 1, 0);
  C_extents out = Box(9, 9, 9, 9, 9, 9);
  // Without a renderer the output keeps what it held before.
  C_extents::TransformByRender(nullptr, unit, out);
  ExpectBox(Box(9, 9, 9, 9, 9, 9), out);

  MatrixRender render;
  // The earlier 9s are gone afterwards: the output is replaced, not united with the result. A new
  // matrix leaves the box where it was.
  C_extents::TransformByRender(&render, unit, out);
  ExpectBox(unit, out);

  render.matrix(0, 3) = 10;  // moved by (10, -3, 2), x scaled by 2
  render.matrix(1, 3) = -3;
  render.matrix(2, 3) = 2;
  render.matrix(0, 0) = 2;
  C_extents::TransformByRender(&render, unit, out);
  // x goes from 0 * 2 + 10 = 10 to 1 * 2 + 10 = 12, y from 0 - 3 to 1 - 3, and both z values
  // become 2, so the flat box stays flat.
  ExpectBox(Box(10, -3, 2, 12, -2, 2), out);
}

}  // namespace
