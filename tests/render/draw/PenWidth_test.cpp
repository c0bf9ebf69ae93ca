/*
 * Checks how ResolvePenWidth turns line weights and pen widths into a width in drawing units, and
 * when IsBoxInView accepts a box. The fixture attaches a render to a 100 by 100 pixel surface and
 * sets a view; its tests then place lines, change layers, inserts, settings or layouts, and
 * resolve again. Weights are hundredths of a millimetre, so 25 is 0.25 mm, or about 0.945 pixels
 * at 96 dots per inch. Pixels divides by the render's pixel size, which makes results comparable
 * between views. The box test needs no device and uses a render of its own.
 */
#include <gtest/gtest.h>

#include "core/geometry/Extents.h"
#include "document/layouts/LayOut.h"
#include "document/layouts/LayOutList.h"
#include "document/settings/SettingFields.h"
#include "entities/line/Line.h"
#include "render/core/Render.h"
#include "render/draw/PenResolution.h"
#include "tests/platform/gdi/GdiTestSurface.h"
#include "tests/render/draw/DrawTestDrawing.h"

namespace {

using quarn::test::DrawTestDrawing;

// 0.25 mm at 96 dots per inch, in pixels.
constexpr double kQuarterMillimetrePixels = 0.25 * 96.0 / 25.4;

class PenWidth : public ::testing::Test, public DrawTestDrawing {
 protected:
  PenWidth() {
    EXPECT_TRUE(render.AttachDC(surface.dc(), false, nullptr));
    View(10.0);
  }
  // The fatal check sits in a void method because gtest does not allow one in a constructor; a
  // failure leaves View but not its caller.
  void View(double height) { ASSERT_TRUE(render.SetView(100, 100, 0, 0, height, 0.0, 0.0, 0.0, nullptr)); }
  // Negative weights are codes that the cast keeps as large words: -1 (0xFFFF) is by layer, -2 by
  // block and -3 the document default.
  CKxLine* Line(const char16_t* layer, SHORT weight, CKxObList* list = nullptr) {
    auto* line = Put(list ? *list : document->GetModelEntities(), new CKxLine({0, 0, 0}, {1, 0, 0}), layer, 0);
    line->SetLineWeight(static_cast<WORD>(weight));
    return line;
  }
  // The width in pixels of the render.
  double Pixels(const CKxFigure& figure, const CKxInsert* insert = nullptr) {
    return KxDraw::ResolvePenWidth(&render, figure, insert) / render.GetPixelSize();
  }

  // Declared before the render, so that it is destroyed after it and the attached device context
  // outlives its user.
  KxTestSurface surface{100, 100};
  KxgeoRender render;
};

TEST_F(PenWidth, ALineWeightInModelSpaceKeepsItsPixelWidthAtEveryZoom) {
  CKxLine* line = Line(u"RED", 25);
  // A pixel is 0.1, 10 and 0.0001 units in these views, so the width in units must grow and shrink
  // with the view to stay at 0.945 pixels.
  for (double height : {10.0, 1000.0, 0.01}) {
    View(height);
    const double pixels = Pixels(*line);
    EXPECT_GT(pixels, 0.9448) << height;
    EXPECT_LT(pixels, 0.9450) << height;
    // Resolving also writes this member of the render; it is 0 when the pen width is used instead
    // of a weight.
    EXPECT_EQ(render.lineWeightWidth, 1);
  }
}

TEST_F(PenWidth, WeightsResolveByLayerByBlockAndByTheDocumentDefault) {
  document->ChangeDescribedSetting(KxSettingNamed<u"DefaultLineWeight">(), LONGLONG{100});
  CKxInsert* insert = PutInsert(u"B", u"BLUE", 1);
  // The insert defers to outer's weight of 50, so a by-block member gets 0.5 mm. A by-layer member
  // on layer "0" takes the insert's layer BLUE instead, which gives 0.25 mm.
  insert->SetLineWeight(static_cast<WORD>(KxDraw::kLineWeightByBlock));
  CKxInsert* outer = PutInsert(u"B", u"RED", 1);
  outer->SetLineWeight(50);
  insert->SetDrawingParent(outer);
  struct Case {
    const char* what;
    CKxFigure* figure;
    const CKxInsert* insert;
    double millimetres;
  } cases[] = {
      {"by layer", Line(u"RED", -1), nullptr, 0.5},
      {"by block at top level: its own layer", Line(u"BLUE", -2), nullptr, 0.25},
      {"by block through two inserts", Line(u"0A", -2, &block->GetEntities()), insert, 0.5},
      {"layer 0 in an insert: the insert's layer", Line(u"0", -1, &block->GetEntities()), insert, 0.25},
      {"document default", Line(u"0A", -3), nullptr, 1.0},
      {"by layer on a layer of weight 0: none", Line(u"0A", -1), nullptr, 0.0},
  };
  Layer(u"OFF")->SetLineWeightValue(static_cast<WORD>(KxDraw::kLineWeightByLayer));
  Layer(u"OFF")->SetFrozen(false);
  // The line asks its layer, the layer is by layer itself, and the default of 100 ends the chain:
  // 1 mm, about 3.78 pixels.
  const double fromDefault = Pixels(*Line(u"OFF", -1));
  EXPECT_NEAR(fromDefault, 96.0 / 25.4, 1e-9) << "a layer by layer takes the document default";
  for (const Case& c : cases) {
    const double pixels = Pixels(*c.figure, c.insert);
    const double expected = c.millimetres * 96.0 / 25.4;
    EXPECT_GT(pixels, expected - 1e-9) << c.what;
    EXPECT_LT(pixels, expected + 1e-9) << c.what;
  }
}

TEST_F(PenWidth, APenWidthOrNoWeightDisplayTakesThePenWidth) {
  CKxLine* line = Line(u"RED", 25);
  line->SetPenWidth(0.5);
  // The pen width wins over the weight of 25 and is returned in drawing units, with no conversion
  // to pixels.
  EXPECT_EQ(KxDraw::ResolvePenWidth(&render, *line, nullptr), 0.5);
  EXPECT_EQ(render.lineWeightWidth, 0);
  line->SetPenWidth(0.0);
  document->SetLineWeightDisplay(0);
  EXPECT_EQ(KxDraw::ResolvePenWidth(&render, *line, nullptr), 0.0);
  // Display is switched on again so that the next zero can only come from the layer's weight of 0.
  document->SetLineWeightDisplay(1);
  Layer(u"RED")->SetLineWeightValue(0);
  EXPECT_EQ(KxDraw::ResolvePenWidth(&render, *Line(u"RED", -1), nullptr), 0.0) << "no weight on the layer";
  // The line still has its weight of 25 and display is on, so the zero is due to the render having
  // no device.
  KxgeoRender deviceless;
  EXPECT_EQ(KxDraw::ResolvePenWidth(&deviceless, *line, nullptr), 0.0);
}

TEST_F(PenWidth, PaperLayoutsShowWeightsAtTheirPrintScale) {
  CKxLine* line = Line(u"RED", 25);
  CKxLayOut* paper = KxDrawingTables::Of(*document).GetLayouts().Add(CString(u"Sheet"));
  paper->GetPrintSettings().printScale = {1000.0, 100.0};  // 10 mm per unit
  render.drawLayout = paper;
  // 0.25 mm at 10 mm per unit is 0.025 units, independent of the view's pixel size.
  EXPECT_DOUBLE_EQ(KxDraw::ResolvePenWidth(&render, *line, nullptr), 0.025);
  // Model space through a viewport of the active paper layout.
  document->SetActiveLayOut(paper);
  render.drawLayout = &KxDrawingTables::Of(*document).GetModelLayout();
  render.unitScale = 4.0;
  // The active paper layout still sets the print scale, and unitScale multiplies it: 0.025 * 4 =
  // 0.1.
  EXPECT_DOUBLE_EQ(KxDraw::ResolvePenWidth(&render, *line, nullptr), 0.1);
  // Printing shows the weight on the device whatever the layout.
  render.printMode = PRINT_PRINTER;
  EXPECT_NEAR(KxDraw::ResolvePenWidth(&render, *line, nullptr) / render.GetPixelSize(), kQuarterMillimetrePixels, 1e-9);
}

TEST(BoxInView, ABoxWithinAPixelOfTheWindowCountsAsInView) {
  KxgeoRender render;
  // The margin is one pixel, so the limit on each side is 5.1: a box starting at 5.09 is in and
  // one at 5.11 is out. The box from -100 to 100 has no corner in the window, so a test of corners
  // alone would miss it.
  ASSERT_TRUE(render.SetView(100, 100, 0, 0, 10.0, 0.0, 0.0, 0.0, nullptr));  // window -5..5, pixel 0.1
  auto box = [](double minX, double minY, double maxX, double maxY) {
    C_extents b;
    C_extents::AddXYZ(b, minX, minY, 0.0);
    C_extents::AddXYZ(b, maxX, maxY, 0.0);
    return b;
  };
  struct Case {
    C_extents box;
    bool inView;
  } cases[] = {
      {box(-1, -1, 1, 1), true},         {box(5.09, 0, 6, 1), true},    {box(5.11, 0, 6, 1), false},
      {box(-6, 0, -5.09, 1), true},      {box(-6, 0, -5.11, 1), false}, {box(0, 5.09, 1, 6), true},
      {box(0, 5.11, 1, 6), false},       {box(0, -6, 1, -5.09), true},  {box(0, -6, 1, -5.11), false},
      {box(-100, -100, 100, 100), true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(KxDraw::IsBoxInView(&render, c.box), c.inView) << c.box.minX << "," << c.box.minY;
  }
  // Through the current matrix: a box moved into the window.
  KxMatrix shift;
  // Element (0, 3) is the x translation: the box from 19 to 21 lands on -1 to 1, while the one
  // around the origin moves out to -21 to -19.
  shift(0, 3) = -20.0;
  render.SetCurrentMatrix(shift);
  EXPECT_TRUE(KxDraw::IsBoxInView(&render, box(19, 0, 21, 1)));
  EXPECT_FALSE(KxDraw::IsBoxInView(&render, box(-1, -1, 1, 1)));
}

}  // namespace
