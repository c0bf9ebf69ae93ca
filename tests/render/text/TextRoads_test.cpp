// Which road the text drawing takes and what each leaves on the device: the
// bar of a text too small to read, the box test of the pick modes, the
// direct and outline roads, the dotted pen's hatching and the shape font's
// underline.

#include <gtest/gtest.h>

#include <algorithm>

#include "annotation/shapefonts/ShapeFontLoader.h"
#include "annotation/textlayout/TextDraw.h"
#include "render/text/TrueTypeDrawing.h"
#include "tests/annotation/shapefonts/ShapeFontImages.h"
#include "tests/render/core/RenderCanvas.h"

namespace {

KxTextDrawArgs Abc(double height, const KxPoint3d& at) {
  KxTextDrawArgs args;
  args.text = u"ABC";
  args.height = height;
  args.insertion = at;
  args.horJust = KxTextHorLeft;
  args.verJust = KxTextVerBottom;
  return args;
}

KxTextBox Measure(const KxTextDrawArgs& args) {
  KxTextDrawArgs measure = args;
  measure.mode = kKxTextMeasure;
  measure.render = nullptr;
  KxTextBox box;
  EXPECT_TRUE(KxDraw::DrawText(measure, box));
  return box;
}

bool Draw(KxgeoRender& render, KxTextDrawArgs args, KxTextBox& box) {
  args.mode = kKxTextDraw;
  args.render = &render;
  return KxDraw::DrawText(args, box);
}

struct PixelBounds {
  LONG left = 1 << 30, top = 1 << 30, right = -1, bottom = -1;
};
PixelBounds BoundsOf(const std::vector<POINT>& pixels) {
  PixelBounds b;
  for (const POINT& p : pixels) {
    b.left = std::min(b.left, p.x), b.right = std::max(b.right, p.x);
    b.top = std::min(b.top, p.y), b.bottom = std::max(b.bottom, p.y);
  }
  return b;
}

}  // namespace

TEST(TextRoads, ATextUnderThreePixelsIsOneBarAsThickAsItsBox) {
  // Two pixels a unit: a text 1 high stands 2 pixels tall.
  RenderCanvas canvas(100, 40, 20.0);
  canvas.render.penStyle = 0;
  canvas.render.penWidthPixels = 0;
  const KxTextDrawArgs args = Abc(1.0, KxPoint3d{-10.0, 0.0, 0.0});
  KxTextBox box = Measure(args);
  ASSERT_TRUE(Draw(canvas.render, args, box));
  const PixelBounds b = BoundsOf(canvas.Drawn());
  // The box: 2.27 long and 1.23 high, so a bar of 2 pixels' width from
  // pixel 30 (x = -10) to pixel 35, whose end pixel a line leaves out.
  EXPECT_EQ(30, b.left);
  EXPECT_EQ(34, b.right);
  EXPECT_EQ(2, b.bottom - b.top + 1);
  EXPECT_EQ(std::size_t(5 * 2), canvas.Drawn().size());
  // The pen comes back as it was.
  EXPECT_EQ(0, canvas.render.penStyle);
  EXPECT_EQ(0, canvas.render.penWidthPixels);

  // At three pixels the glyphs are drawn.
  canvas.Clear();
  const KxTextDrawArgs readable = Abc(1.5, KxPoint3d{-10.0, 0.0, 0.0});
  box = Measure(readable);
  ASSERT_TRUE(Draw(canvas.render, readable, box));
  EXPECT_LT(canvas.Drawn().size(), std::size_t(7 * 3));
  EXPECT_GT(canvas.Drawn().size(), 0u);
}

TEST(TextRoads, APickInsideTheBoxHitsTheTextWithoutTouchingAStroke) {
  const KxTextDrawArgs args = Abc(2.0, KxPoint3d{10.0, 20.0, 0.0});
  const KxTextBox box = Measure(args);
  struct Case {
    const char* name;
    double x, y;
    bool hit;
  };
  const Case cases[] = {
      {"the middle of the box", 12.2, 21.2, true},
      {"on the box's edge", 10.0, 21.0, true},
      {"right of the box", 16.0, 21.0, false},
      {"below it", 12.0, 19.0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    KxgeoRender render;
    render.renderMode = 1;
    ASSERT_TRUE(render.SetView(5, 5, 0, 0, 0.5, c.x, c.y, 0.0, nullptr));
    KxTextBox drawn = box;
    ASSERT_TRUE(Draw(render, args, drawn));
    EXPECT_EQ(c.hit ? 1 : 0, render.pickHit);
  }
}

TEST(TextRoads, OnlyAPlainTextOnAPlainViewTakesTheDirectRoad) {
  KxgeoRender render;
  struct Case {
    const char* name;
    WORD generation;
    double widthFactor;
    DWORD extra;
    KxVector extrusion;
    bool direct;
  };
  const Case cases[] = {
      {"plain", 0, 1.0, 0, KxVector{0, 0, 1}, true},
      {"a width factor within 1e-6 of 1", 0, 1.0000001, 0, KxVector{0, 0, 1}, true},
      {"stretched", 0, 1.01, 0, KxVector{0, 0, 1}, false},
      {"backward", kKxTextBackward, 1.0, 0, KxVector{0, 0, 1}, false},
      {"upside down", kKxTextUpsideDown, 1.0, 0, KxVector{0, 0, 1}, false},
      {"outline asked for", 0, 1.0, 1024, KxVector{0, 0, 1}, false},
      {"bold is still direct", 0, 1.0, 2, KxVector{0, 0, 1}, true},
      {"on another plane", 0, 1.0, 0, KxVector{0, 1, 0}, false},
  };
  for (const Case& c : cases) {
    KxTextDrawArgs args = Abc(2.0, KxPoint3d{});
    args.generation = c.generation;
    args.widthFactor = c.widthFactor;
    args.extra = c.extra;
    args.extrusion = c.extrusion;
    EXPECT_EQ(c.direct, KxTakesDirectTextRoad(render, args)) << c.name;
  }
  // Seen from another direction.
  KxMatrix tilted;
  KxMatrix::RotationX(0.5, tilted);
  render.SetCurrentMatrix(tilted);
  EXPECT_FALSE(KxTakesDirectTextRoad(render, Abc(2.0, KxPoint3d{})));
  // Inside a mirrored block.
  KxMatrix mirrored;
  KxMatrix::Scaling(-1.0, 1.0, 1.0, mirrored);
  render.SetCurrentMatrix(mirrored);
  EXPECT_FALSE(KxTakesDirectTextRoad(render, Abc(2.0, KxPoint3d{})));
  // Inside a block stretched along x; one scaled evenly and turned is fine.
  KxMatrix stretched;
  KxMatrix::Scaling(2.0, 1.0, 1.0, stretched);
  render.SetCurrentMatrix(stretched);
  EXPECT_FALSE(KxTakesDirectTextRoad(render, Abc(2.0, KxPoint3d{})));
  KxMatrix even;
  KxMatrix::Scaling(3.0, 3.0, 3.0, even);
  KxMatrix turn;
  KxMatrix::RotationZ(0.7, turn);
  KxMatrix::Multiply(even, turn, even);
  render.SetCurrentMatrix(even);
  EXPECT_TRUE(KxTakesDirectTextRoad(render, Abc(2.0, KxPoint3d{})));
  render.SetCurrentMatrix(KxMatrix{});
  render.renderMode = 5;
  EXPECT_FALSE(KxTakesDirectTextRoad(render, Abc(2.0, KxPoint3d{})));
}

TEST(TextRoads, DirectAndOutlineRoadsDrawTheSameTextInItsBox) {
  // The outline road, asked for, fills the same glyphs the device draws:
  // both stay in the box and cover nearly the same pixels.
  RenderCanvas direct(200, 60);
  RenderCanvas outline(200, 60);
  KxTextDrawArgs args = Abc(30.0, KxPoint3d{-80.0, -20.0, 0.0});
  KxTextBox box = Measure(args);
  ASSERT_TRUE(Draw(direct.render, args, box));
  args.extra = 1024;
  ASSERT_TRUE(Draw(outline.render, args, box));
  const std::vector<POINT> a = direct.Drawn();
  const std::vector<POINT> b = outline.Drawn();
  ASSERT_GT(a.size(), 400u);
  std::size_t shared = 0;
  for (const POINT& p : a) shared += outline.At(p.x, p.y) != kCanvasBackground;
  EXPECT_GT(double(shared), 0.85 * double(a.size()));
  EXPECT_NEAR(double(a.size()), double(b.size()), 0.1 * double(a.size()));
  // Box in pixels: x from 20, y from 40 - 37 upwards.
  for (const auto* drawn : {&a, &b}) {
    const PixelBounds bounds = BoundsOf(*drawn);
    EXPECT_GE(bounds.left, 20);
    EXPECT_LE(bounds.right, 20 + 68 + 1);
    EXPECT_LE(bounds.bottom, 50);
    EXPECT_GE(bounds.top, 50 - 37 - 1);
  }
}

TEST(TextRoads, ADottedPenCrossHatchesTheTextInTheBackground) {
  RenderCanvas solid(200, 60);
  RenderCanvas dotted(200, 60);
  const KxTextDrawArgs args = Abc(30.0, KxPoint3d{-80.0, -20.0, 0.0});
  KxTextBox box = Measure(args);
  ASSERT_TRUE(Draw(solid.render, args, box));
  dotted.render.penStyle = 2;
  ASSERT_TRUE(Draw(dotted.render, args, box));
  const std::size_t full = solid.Drawn().size();
  const std::size_t hatched = dotted.Drawn().size();
  // Lines of the hatch every 8 pixels each way take about a quarter.
  EXPECT_LT(double(hatched), 0.9 * double(full));
  EXPECT_GT(double(hatched), 0.5 * double(full));
  for (const POINT& p : dotted.Drawn()) EXPECT_NE(kCanvasBackground, solid.At(p.x, p.y));
}

TEST(TextRoads, AnUnderlinedShapeFontTextGetsOneLineAlongItsBoxBottom) {
  using quarn::test::Description;
  using quarn::test::ShapeDefinition;
  // "I" a bar from 2 above the baseline to 10, advancing 8.
  const std::vector<ShapeDefinition> shapes{Description(10, 2), {73, "I", {2, 0x24, 1, 0x84, 2, 0xAC, 0x80, 0}}};
  ShxFont font;
  ASSERT_TRUE(ShxLoadFontImages(&font, quarn::test::ShapeFileImage(shapes), {}));
  RenderCanvas canvas(100, 60);
  KxTextDrawArgs args = Abc(20.0, KxPoint3d{-30.0, -10.0, 0.0});
  args.text = u"III";
  args.shapeFont = &font;
  args.verJust = KxTextVerBaseLine;
  KxTextBox box = Measure(args);
  // The box starts at the lowest stroke, 2 units above the baseline.
  EXPECT_NEAR(-6.0, box[0].y, 1e-9);
  ASSERT_TRUE(Draw(canvas.render, args, box));
  const std::size_t plain = canvas.Drawn().size();
  canvas.Clear();
  args.extra = 8;
  ASSERT_TRUE(Draw(canvas.render, args, box));
  // The bars at x = -30, -14, 2; the line joins them along y = -6 (row 36).
  for (LONG x = 20; x <= 52; ++x) EXPECT_NE(kCanvasBackground, canvas.At(x, 36)) << x;
  EXPECT_EQ(plain + 30, canvas.Drawn().size());
}

TEST(TextRoads, ABlocksMatrixScalesAndMovesTheTextOnEveryRoad) {
  // The same text drawn at twice the size lands where the render's current
  // matrix (a block's insert: scale 2, moved by (-40, -20)) puts it, by the
  // direct road and by the outline road alike.
  for (const DWORD extra : {DWORD{0}, DWORD{1024}}) {
    SCOPED_TRACE(extra);
    RenderCanvas plain(200, 100);
    RenderCanvas scaled(200, 100);
    KxTextDrawArgs args = Abc(10.0, KxPoint3d{-40.0, -20.0, 0.0});
    // On the baseline, which "ABC" stands on at any size.
    args.verJust = KxTextVerBaseLine;
    args.extra = extra;
    KxTextBox box = Measure(args);
    ASSERT_TRUE(Draw(plain.render, args, box));
    KxMatrix insert;
    KxMatrix::Scaling(2.0, 2.0, 1.0, insert);
    KxMatrix move;
    KxMatrix::Translation(-40.0, -20.0, 0.0, move);
    KxMatrix::Multiply(insert, move, insert);
    scaled.render.SetCurrentMatrix(insert);
    args.insertion = KxPoint3d{};
    ASSERT_TRUE(Draw(scaled.render, args, box));
    const PixelBounds a = BoundsOf(plain.Drawn());
    const PixelBounds b = BoundsOf(scaled.Drawn());
    EXPECT_NEAR(a.left, b.left, 1);
    EXPECT_NEAR(a.bottom, b.bottom, 1);
    EXPECT_NEAR(2.0 * (a.right - a.left), b.right - b.left, 3);
    EXPECT_NEAR(2.0 * (a.bottom - a.top), b.bottom - b.top, 3);
  }
}

TEST(TextRoads, ATextFarLargerThanTheViewIsStillDrawn) {
  // Zoomed in on the stem of "I": 50 pixels a unit make the text 50000
  // pixels tall, past any font the device makes; the outline road fills it.
  RenderCanvas canvas(100, 100, 2.0);
  KxTextDrawArgs args = Abc(1000.0, KxPoint3d{0.0, 0.0, 0.0});
  args.text = u"I";
  KxTextBox box = Measure(args);
  // The stem's middle, half way up the cap height.
  const double stem = (box[1].x - box[0].x) / 2.0;
  args.insertion = KxPoint3d{-stem, -350.0, 0.0};
  box = Measure(args);
  ASSERT_TRUE(Draw(canvas.render, args, box));
  EXPECT_EQ(std::size_t(100 * 100), canvas.Drawn().size());
}

TEST(TextRoads, ATextInAMirroredBlockIsDrawnMirroredInsideItsBox) {
  RenderCanvas canvas(200, 100);
  KxMatrix mirrored;
  KxMatrix::Scaling(-1.0, 1.0, 1.0, mirrored);
  canvas.render.SetCurrentMatrix(mirrored);
  // Left-justified at (-20, -10) in the block: it runs from x = 20 leftwards.
  const KxTextDrawArgs args = Abc(20.0, KxPoint3d{-20.0, -10.0, 0.0});
  KxTextBox box = Measure(args);
  ASSERT_TRUE(Draw(canvas.render, args, box));
  const PixelBounds b = BoundsOf(canvas.Drawn());
  const double width = box[1].x - box[0].x;
  EXPECT_LE(b.right, 100 + 20 + 1);
  EXPECT_GE(b.left, 100 + 20 - width - 1);
  EXPECT_GT(b.right, 100 + 20 - 3) << "the first letter starts at the insertion point";
  // Mirrored, not turned half a turn: the capitals rise from the baseline
  // (pixel row 55) to above row 50, where an upside-down text would hang
  // below it.
  EXPECT_LT(b.top, 50);
}
