// The windowless control's document draws into bitmaps: a line of the drawn
// layout over the layout's background, a print pass on white paper, and a
// list of the caller's own.

#include "control/headless/HeadlessControl.h"

#include <gtest/gtest.h>

#include "control/module/ModuleClasses.h"
#include "core/object/ObjectRef.h"
#include "entities/line/Line.h"
#include "platform/gdi/Gdi.h"

namespace {

constexpr LONG kSide = 40;

// The bitmap's pixel at (x, y), y from the top of the picture.
COLORREF PixelAt(HBITMAP bitmap, LONG x, LONG y) {
  DIBSECTION section{};
  EXPECT_EQ(static_cast<int>(sizeof(section)), GetObject(bitmap, sizeof(section), &section));
  const auto* row = static_cast<const BYTE*>(section.dsBm.bmBits) +
                    static_cast<size_t>(section.dsBm.bmHeight - 1 - y) * static_cast<size_t>(section.dsBm.bmWidthBytes);
  const BYTE* pixel = row + static_cast<size_t>(x) * 3;
  return RGB(pixel[2], pixel[1], pixel[0]);
}

class HeadlessDrawing : public testing::Test {
 protected:
  void SetUp() override {
    KxRegisterModuleClasses();
    document.NewDocument(true, false, false);
    // Across the middle of a 40 x 40 window at one unit a pixel.
    document.GetModelEntities().Add(new CKxLine({-15, 0, 0}, {15, 0, 0}));
  }
  HBITMAP Draw(LONG mode, CKxObList* entities = nullptr) {
    return document.RenderToDIB(mode, {-20, -20, 0}, {20, 20, 0}, kSide, kSide, entities, false);
  }
  // The row the line lies on, and whether the pixels there are all ink.
  static LONG LineRow(HBITMAP bitmap, COLORREF ink) {
    for (LONG y = 0; y < kSide; ++y)
      if (PixelAt(bitmap, kSide / 2, y) == ink) return y;
    return -1;
  }

  KxHeadlessControl control;
  CQUARNDataBase& document = control.GetDocument();
};

TEST_F(HeadlessDrawing, TheDrawnLayoutShowsOverItsBackground) {
  HBITMAP bitmap = Draw(0);
  ASSERT_NE(nullptr, bitmap);
  // The default palette: black background, white foreground for layer 0's colour 7.
  EXPECT_EQ(RGB(0, 0, 0), PixelAt(bitmap, 0, 0));
  const LONG row = LineRow(bitmap, RGB(255, 255, 255));
  EXPECT_NEAR(kSide / 2, row, 1);
  EXPECT_EQ(RGB(255, 255, 255), PixelAt(bitmap, 6, row));
  EXPECT_EQ(RGB(0, 0, 0), PixelAt(bitmap, 2, row));  // beyond the line's start
  DeleteObject(bitmap);

  control.GetColorTable().SetColor(RGB(255, 255, 255), 0);  // a light background: the foreground turns black
  bitmap = Draw(0);
  EXPECT_EQ(RGB(255, 255, 255), PixelAt(bitmap, 0, 0));
  EXPECT_NE(-1, LineRow(bitmap, RGB(0, 0, 0)));
  DeleteObject(bitmap);
}

TEST_F(HeadlessDrawing, APrintPassDrawsBlackOnWhitePaper) {
  HBITMAP bitmap = Draw(2);
  ASSERT_NE(nullptr, bitmap);
  EXPECT_EQ(RGB(255, 255, 255), PixelAt(bitmap, 0, 0));
  EXPECT_NE(-1, LineRow(bitmap, RGB(0, 0, 0)));
  DeleteObject(bitmap);
  // The control's own palette is untouched by the pass.
  EXPECT_EQ(RGB(0, 0, 0), control.GetColorTable().GetColor(0));
  EXPECT_EQ(RGB(255, 255, 255), control.GetColorTable().GetColor(7));
}

TEST_F(HeadlessDrawing, AListOfTheCallersOwnIsDrawnInPlaceOfTheLayout) {
  auto own = KxMakeObject<CKxObList>();
  auto* upright = new CKxLine({0, -15, 0}, {0, 15, 0});
  upright->SetDocument(&document);
  own->Add(upright);
  HBITMAP bitmap = Draw(0, own.get());
  ASSERT_NE(nullptr, bitmap);
  EXPECT_EQ(RGB(255, 255, 255), PixelAt(bitmap, kSide / 2, 10));
  EXPECT_EQ(RGB(0, 0, 0), PixelAt(bitmap, 10, kSide / 2));  // the layout's line is not drawn
  DeleteObject(bitmap);
}

}  // namespace
