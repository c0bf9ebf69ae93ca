// A draw leaves no cache record behind on the figures it asks: lines are
// measured as values and layers found through the draw's lookup scope.

#include <gtest/gtest.h>

#include "core/figure/LayerLookupScope.h"
#include "entities/line/Line.h"
#include "render/core/Render.h"
#include "render/draw/DrawList.h"
#include "tests/render/draw/DrawTestDrawing.h"

namespace {

using quarn::test::DrawTestDrawing;

void ExpectSameBox(const C_extents& a, const C_extents& b) {
  EXPECT_EQ(a.IsEmpty(), b.IsEmpty());
  EXPECT_EQ(a.minX, b.minX);
  EXPECT_EQ(a.minY, b.minY);
  EXPECT_EQ(a.minZ, b.minZ);
  EXPECT_EQ(a.maxX, b.maxX);
  EXPECT_EQ(a.maxY, b.maxY);
  EXPECT_EQ(a.maxZ, b.maxZ);
}

class DrawCaches : public ::testing::Test, public DrawTestDrawing {
 protected:
  DrawCaches() {
    render.CreateMemoryDC(20, 20);
    EXPECT_TRUE(render.SetView(20, 20, 0, 0, 20.0, 5.0, 1.0, 0.0, nullptr));
  }
  CKxObList& list() { return document->GetModelEntities(); }
  int Draw() { return KxDraw::DrawFigureList(&render, &list(), nullptr, nullptr, 0, true, false, nullptr, nullptr, 0); }

  KxgeoRender render;
};

TEST_F(DrawCaches, ADrawOfLinesMakesNoRecordYetDrawsThem) {
  CKxLine* red = Put(list(), new CKxLine({0, 0, 0}, {10, 0, 0}), u"RED", 0);
  CKxLine* blue = Put(list(), new CKxLine({0, 2, 0}, {10, 2, 0}), u"BLUE", 0);
  CKxLine* gone = Put(list(), new CKxLine({0, 4, 0}, {10, 4, 0}), u"OFF", 0);
  // Out of view: measured and refused.
  CKxLine* far = Put(list(), new CKxLine({100, 100, 0}, {110, 100, 0}), u"RED", 0);
  const auto movesBefore = render.moveCount;
  EXPECT_EQ(Draw(), 2);
  for (const CKxLine* line : {red, blue, gone, far}) {
    EXPECT_TRUE(line->GetCachedExtents().IsEmpty());
    EXPECT_EQ(line->GetCachedSamplePoints(), nullptr);
  }
  // Both visible lines reached the device, the last in its layer's colour.
  EXPECT_EQ(render.moveCount - movesBefore, 2u);
  EXPECT_EQ(render.penColor.ColorIndex(), 5);
  EXPECT_EQ(red->ResolveLayer(), Layer(u"RED"));
  EXPECT_EQ(blue->ResolveLayer(), Layer(u"BLUE"));
}

TEST_F(DrawCaches, ALineThatKeepsARecordHasItFilledAndTheSameBoxEitherWay) {
  struct Case {
    KxPoint3d start;
    KxPoint3d end;
    KxPoint3d extrusion;
    double thickness;
    double penWidth;
  };
  const Case cases[] = {
      {{0, 0, 0}, {10, 1, 0}, {0, 0, 1}, 0.0, 0.0},
      {{-1, 2, 3}, {4, -5, 6}, {0, 0, 1}, -2.0, 0.5},
      {{1, 2, 3}, {4, 5, 6}, {0.6, 0, 0.8}, 1.5, 0.25},
  };
  for (const Case& c : cases) {
    CKxLine* line = Put(list(), new CKxLine(c.start, c.end), u"RED", 0);
    line->SetExtrusionValue(c.extrusion);
    line->SetThicknessValue(c.thickness);
    line->SetPenWidthValue(c.penWidth);
    C_extents asValue;
    ASSERT_EQ(line->GetDrawExtents(asValue, TRUE), 1);
    EXPECT_TRUE(line->GetCachedExtents().IsEmpty());
    C_extents kept;
    ASSERT_EQ(line->GetExtents(kept, TRUE), 1);
    ExpectSameBox(asValue, kept);
    ExpectSameBox(line->GetCachedExtents(), kept);
    // Once a record is kept, the draw's box comes from it.
    line->MoveImpl(0, 0, 0, 0, 0, 0);
    C_extents again;
    ASSERT_EQ(line->GetDrawExtents(again, TRUE), 1);
    ExpectSameBox(again, kept);
  }
}

TEST(LayerLookupScope, FindsLayersWithoutRecordsAndForgetsWhenTold) {
  DrawTestDrawing drawing;
  CKxObList& list = drawing.document->GetModelEntities();
  CKxLine* line = drawing.Put(list, new CKxLine({0, 0, 0}, {1, 0, 0}), u"RED", 0);
  CKxLine* unknown = drawing.Put(list, new CKxLine({0, 0, 0}, {1, 0, 0}), u"NONE", 0);
  {
    const KxLayerLookupScope scope;
    const KxLayerLookupScope inner;
    EXPECT_EQ(KxLayerLookupScope::Open(), &scope);
    EXPECT_EQ(line->ResolveLayer(), drawing.Layer(u"RED"));
    EXPECT_EQ(unknown->ResolveLayer(), drawing.Layer(u"0"));
    EXPECT_EQ(line->ResolveLayer(), drawing.Layer(u"RED"));
    // What the host may do between figures: the memo is emptied after it.
    line->SetLayerNameText(CString(u"BLUE"));
    KxLayerLookupScope::ForgetOpen();
    EXPECT_EQ(line->ResolveLayer(), drawing.Layer(u"BLUE"));
    EXPECT_TRUE(line->GetCachedExtents().IsEmpty());
  }
  EXPECT_EQ(KxLayerLookupScope::Open(), nullptr);
  // Outside a scope the figure keeps its layer as before.
  EXPECT_EQ(line->ResolveLayer(), drawing.Layer(u"BLUE"));
}

}  // namespace
