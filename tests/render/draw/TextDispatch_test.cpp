// The dispatcher's road for texts: a text on a shown drawing is drawn in its
// style and picked inside its box, like every other kind.

#include <gtest/gtest.h>

#include "annotation/AnnotationClasses.h"
#include "annotation/text/Text.h"
#include "render/core/Render.h"
#include "render/draw/DrawFigure.h"
#include "tests/render/core/RenderCanvas.h"
#include "tests/render/draw/DrawTestDrawing.h"

namespace {

class TextDispatch : public ::testing::Test, public quarn::test::DrawTestDrawing {
 protected:
  TextDispatch() { KxRegisterAnnotationClasses(); }

  // A text of height 12 in the drawing's standard style from (-20, -5).
  CKxText* AddText() {
    auto* text = Put(document->GetModelEntities(), new CKxText(KxPoint3d{-20, -5, 0}, u"ABC"), u"0", 7);
    text->SetHeightValue(12.0);
    text->Update();
    return text;
  }

  static int Draw(KxgeoRender& render, CKxText& text) {
    int count = 0;
    return KxDraw::DrawFigure(&render, &text, &count, nullptr, 0, false, false, nullptr, nullptr, 0);
  }
};

}  // namespace

TEST_F(TextDispatch, ATextIsDrawnAndPickedInsideItsBox) {
  CKxText* text = AddText();
  RenderCanvas canvas(120, 60);
  canvas.render.document = document.get();
  EXPECT_EQ(1, Draw(canvas.render, *text));
  EXPECT_GT(canvas.Drawn().size(), 50u);

  struct Case {
    double x, y;
    int hit;
  };
  // Inside the box between two letters, and well right of it.
  for (const Case& c : {Case{-12.0, 0.0, 1}, Case{20.0, 0.0, 0}}) {
    KxgeoRender pick;
    pick.document = document.get();
    pick.renderMode = 1;
    ASSERT_TRUE(pick.SetView(5, 5, 0, 0, 0.5, c.x, c.y, 0.0, nullptr));
    EXPECT_EQ(c.hit, Draw(pick, *text)) << c.x;
  }
}
