// Texts and shapes the render object draws itself: the shape and text
// elements of complex line types, and the automation slots that draw a
// polyline or a text and measure a text in a text style.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <numbers>

#include "annotation/textlayout/TextDraw.h"
#include "annotation/textstyles/TextStyle.h"
#include "annotation/textstyles/TextStyleList.h"
#include "core/values/PointListValue.h"
#include "platform/com/Bstr.h"
#include "render/text/LineTypeText.h"
#include "tests/annotation/AnnotationTestSupport.h"
#include "tests/annotation/shapefonts/ShapeFontImages.h"
#include "tests/render/core/RenderCanvas.h"

namespace fs = std::filesystem;

namespace {

// Shape 1 a bar 10 up, "A" a stroke 8 along the baseline; the font is 10
// above and 2 below.
quarn::test::Bytes ShapeFont() {
  using quarn::test::ShapeDefinition;
  return quarn::test::ShapeFileImage({quarn::test::Description(10, 2), ShapeDefinition{1, "bar", {1, 0xA4, 0}},
                                      ShapeDefinition{65, "A", {1, 0x80, 0}}});
}

class RenderText : public quarn::test::DrawingTest {
 protected:
  RenderText() {
    const fs::path fonts = temp.path() / "fonts";
    fs::create_directories(fonts);
    const quarn::test::Bytes bytes = ShapeFont();
    std::ofstream(fonts / "hand.shx", std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    document->SetSupportPath(CString::FromUtf8(fonts.string()));
    shapes = KxAddTextStyle(document->GetTextStyles(), u"Shapes");
    shapes->SetFontFileValue(u"hand");
    shapes->ResolveFont();
    faces = KxAddTextStyle(document->GetTextStyles(), u"Faces");
    faces->SetFontFileValue(u"Arial");
    faces->ResolveFont();
    canvas.render.document = document;
  }

  // An element 3 along a segment from (10, 5) at 0 degrees.
  static KxLineTypePlacement Element(double scale, bool measureOnly, C_extents* extents) {
    KxLineTypePlacement element;
    element.position = 3.0;
    element.scale = scale;
    element.start = KxPoint3d{10.0, 5.0, 0.0};
    element.measureOnly = measureOnly;
    element.extents = extents;
    return element;
  }

  CKxTextStyle* shapes = nullptr;
  CKxTextStyle* faces = nullptr;
  RenderCanvas canvas{100, 100};
};

}  // namespace

TEST_F(RenderText, ALineTypeTextMeasuresAsWideAsItsCharactersAndHalfAgainAsHigh) {
  struct Case {
    const char* name;
    const char16_t* style;
    double height;
  };
  // Three characters at scale 2.5: 7.5 along the segment from 1.25 below it,
  // 3.75 high in a TrueType style and 2.5 in a shape font.
  for (const Case& c : {Case{"TrueType", u"Faces", 3.75}, Case{"shape font", u"Shapes", 2.5}}) {
    SCOPED_TRACE(c.name);
    C_extents extents;
    ASSERT_TRUE(canvas.render.DrawLineTypeText(c.style, u"abc", Element(2.5, true, &extents)));
    EXPECT_NEAR(13.0, extents.minX, 1e-12);
    EXPECT_NEAR(20.5, extents.maxX, 1e-12);
    EXPECT_NEAR(3.75, extents.minY, 1e-12);
    EXPECT_NEAR(3.75 + c.height, extents.maxY, 1e-12);
  }
  // The line-type scale multiplies every length.
  canvas.render.lineTypeScale = 2.0;
  C_extents extents;
  ASSERT_TRUE(canvas.render.DrawLineTypeText(u"Faces", u"abc", Element(2.5, true, &extents)));
  EXPECT_NEAR(16.0, extents.minX, 1e-12);
  EXPECT_NEAR(31.0, extents.maxX, 1e-12);
  EXPECT_NEAR(7.5, extents.maxY - 5.0 + 2.5, 1e-12);
  EXPECT_TRUE(canvas.Drawn().empty()) << "measuring draws nothing";
}

TEST_F(RenderText, ALineTypeTextDrawsInItsStyleAndLeavesThePenAsItWas) {
  canvas.render.penStyle = 0;
  canvas.render.penWidthPixels = 0;
  // An unknown style name takes the table's first style.
  ASSERT_TRUE(canvas.render.DrawLineTypeText(u"Faces", u"Hi", Element(8.0, false, nullptr)));
  const std::size_t drawn = canvas.Drawn().size();
  EXPECT_GT(drawn, 20u);
  for (const POINT& p : canvas.Drawn()) {
    // x from 13 to 13 + 16, y from 1 to 17 (pixels: y down from 50).
    EXPECT_GE(p.x, 50 + 13);
    EXPECT_LE(p.x, 50 + 29);
    EXPECT_GE(p.y, 50 - 17);
    EXPECT_LE(p.y, 50 - 1);
  }
  EXPECT_EQ(0, canvas.render.penStyle);
  EXPECT_EQ(0, canvas.render.penWidthPixels);
  EXPECT_EQ(0, canvas.render.stackDepth);

  KxgeoRender orphan;
  EXPECT_FALSE(orphan.DrawLineTypeText(u"Faces", u"Hi", Element(8.0, false, nullptr))) << "no document";
}

TEST_F(RenderText, ALineTypeShapeNeedsAShapeFontHoldingTheGlyph) {
  C_extents extents;
  EXPECT_FALSE(canvas.render.DrawLineTypeShape(u"Faces", 1, Element(2.0, true, &extents)));
  EXPECT_FALSE(canvas.render.DrawLineTypeShape(u"Shapes", 9, Element(2.0, true, &extents)));
  EXPECT_TRUE(extents.IsEmpty());

  // The bar, 10 glyph units at scale 2, stands 20 up from 3 along the line.
  ASSERT_TRUE(canvas.render.DrawLineTypeShape(u"Shapes", 1, Element(2.0, true, &extents)));
  EXPECT_NEAR(13.0, extents.minX, 1e-12);
  EXPECT_NEAR(13.0, extents.maxX, 1e-12);
  EXPECT_NEAR(5.0, extents.minY, 1e-12);
  EXPECT_NEAR(25.0, extents.maxY, 1e-12);
  EXPECT_TRUE(canvas.Drawn().empty());

  // Drawn, turned a quarter: the bar runs from (13, 5) to (-7, 5).
  KxLineTypePlacement element = Element(2.0, false, nullptr);
  element.rotation = std::numbers::pi / 2;
  element.position = 0.0;
  ASSERT_TRUE(canvas.render.DrawLineTypeShape(u"Shapes", 1, element));
  const std::vector<POINT> drawn = canvas.Drawn();
  ASSERT_EQ(20u, drawn.size());
  for (const POINT& p : drawn) EXPECT_EQ(45, p.y);
  EXPECT_EQ(0, canvas.render.stackDepth);
}

TEST_F(RenderText, TheTextSlotsDrawAndMeasureInAStyleOrInArial) {
  kxRender& slots = canvas.render;
  const CBstr abc(u"ABC");
  BSTR text = abc.get();
  double width = 9, height = 9;
  SHORT done = 0;
  ASSERT_EQ(S_OK, slots.GetTextExtent(text, nullptr, 2.0, &width, &height, &done));
  EXPECT_EQ(1, done);
  EXPECT_NEAR(2056.0 * 2.0 / 905.0, width, 0.02);
  EXPECT_NEAR(2.0 * 1117.0 / 905.0, height, 1e-3);

  IDispatch* style = nullptr;
  ASSERT_EQ(S_OK, shapes->ExternalQueryInterface(IID_kxTextstyle, reinterpret_cast<void**>(&style)));
  ASSERT_EQ(S_OK, slots.GetTextExtent(text, style, 2.0, &width, &height, &done));
  // "A" is a stroke 8 long; B and C are missing and have no "?".
  EXPECT_NEAR(1.6, width, 1e-12);
  EXPECT_NEAR(0.0, height, 1e-12);

  // Drawing without a style matches the same text drawn in Arial.
  ASSERT_EQ(S_OK, slots.DrawTextAt(text, -20, 0, 0, nullptr, 12.0, 0.0, 0, 24));
  RenderCanvas arial(100, 100);
  KxTextDrawArgs args;
  args.text = u"ABC";
  args.height = 12.0;
  args.insertion = KxPoint3d{-20, 0, 0};
  KxTextBox box;
  ASSERT_TRUE(KxDraw::DrawText(args, box));
  args.mode = kKxTextDraw;
  args.render = &arial.render;
  ASSERT_TRUE(KxDraw::DrawText(args, box));
  EXPECT_GT(arial.Drawn().size(), 50u);
  EXPECT_EQ(arial.Colours(), canvas.Colours());

  canvas.Clear();
  ASSERT_EQ(S_OK, slots.DrawTextAt(text, -20, 0, 0, style, 10.0, 0.0, 0, 24));
  // The shape font's "A": one stroke 8 long at 10 / 10 a unit.
  EXPECT_EQ(8u, canvas.Drawn().size());
  style->Release();
}

TEST_F(RenderText, DrawPolylineXyzDrawsTheListsPointsInOrder) {
  Ckxxyzlist* points = Ckxxyzlist::Create();
  kxxyz* added = nullptr;
  points->Add(-10, 0, 0, &added);
  added->Release();
  points->Add(10, 0, 0, &added);
  added->Release();
  points->Add(10, 10, 0, &added);
  added->Release();
  kxRender& slots = canvas.render;
  ASSERT_EQ(S_OK, slots.DrawPolylineXyz(points, 0.0));
  EXPECT_EQ(30u, canvas.Drawn().size());
  EXPECT_EQ(S_OK, slots.DrawPolylineXyz(nullptr, 0.0));
  points->Release();
}
