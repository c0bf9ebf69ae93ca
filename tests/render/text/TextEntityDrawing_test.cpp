// The text entity drawn by the drawing unit: where its box says, in its
// style's font, and hit by a pick inside its box.

#include <gtest/gtest.h>

#include "render/draw/DrawFigure.h"
#include "render/draw/TextFigure.h"
#include "tests/annotation/text/TextTestSupport.h"
#include "tests/render/core/RenderCanvas.h"

namespace {

class TextEntityDrawing : public quarn::test::TextDrawing {
 protected:
  // The pixels a text draws on a canvas of one unit per pixel round the
  // origin.
  std::vector<POINT> Drawn(CKxText& text, bool draws = true) {
    RenderCanvas canvas(120, 60);
    canvas.render.document = document;
    EXPECT_EQ(draws, KxDraw::DrawTextFigure(canvas.render, text));
    return canvas.Drawn();
  }
};

}  // namespace

TEST_F(TextEntityDrawing, ATextDrawsWithinItsBoxInItsStylesFont) {
  for (const char16_t* style : {u"Faces", u"Shapes"}) {
    SCOPED_TRACE(CString(style).ToUtf8());
    CKxText& text = AddText(style, u"ABAB", KxPoint3d{-40, -10, 0});
    text.SetHeightValue(20.0);
    text.Update();
    const std::vector<POINT> drawn = Drawn(text);
    ASSERT_GE(drawn.size(), 40u);
    const auto& box = text.GetTextBox();
    for (const POINT& p : drawn) {
      // Pixel (x, y) is world (x - 60, 30 - y).
      EXPECT_GE(p.x - 60, box[0].x - 1);
      EXPECT_LE(p.x - 60, box[1].x + 1);
      EXPECT_GE(30 - p.y, box[0].y - 1);
      EXPECT_LE(30 - p.y, box[3].y + 1);
    }
  }
}

TEST_F(TextEntityDrawing, APickInsideTheBoxHitsTheText) {
  CKxText& text = AddText(u"Faces", u"ABC");
  text.SetHeightValue(2.0);
  text.Update();
  for (const auto& [x, y, hit] : {std::tuple{12.0, 21.0, true}, std::tuple{30.0, 21.0, false}}) {
    KxgeoRender render;
    render.document = document;
    render.renderMode = 1;
    ASSERT_TRUE(render.SetView(5, 5, 0, 0, 0.5, x, y, 0.0, nullptr));
    KxDraw::DrawTextFigure(render, text);
    EXPECT_EQ(hit ? 1 : 0, render.pickHit) << x;
  }
}

TEST_F(TextEntityDrawing, ABlankTextDrawsNothing) {
  CKxText& text = AddText(u"Faces", u"   ");
  EXPECT_TRUE(Drawn(text, false).empty());
}
