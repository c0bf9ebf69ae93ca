// Golden sheets of texts drawn through the render object: the justification
// chart (each text's insertion point crossed and its measured box drawn
// round it), mirrored and turned texts, and a text's explosion over it.

#include <gtest/gtest.h>

#include <numbers>
#include <string>

#include "annotation/textlayout/TextDraw.h"
#include "tests/platform/gdi/GoldenSheet.h"
#include "tests/render/core/RenderCanvas.h"

namespace {

constexpr COLORREF kGrid = RGB(70, 70, 70);
constexpr COLORREF kBox = RGB(0, 160, 255);
constexpr COLORREF kCross = RGB(255, 60, 60);

KxPicture Sheet(const RenderCanvas& canvas) {
  KxPicture sheet{canvas.render.pixelWidth, canvas.render.pixelHeight, {}};
  for (LONG y = 0; y < sheet.height; ++y)
    for (LONG x = 0; x < sheet.width; ++x) sheet.pixels.push_back(canvas.At(x, y));
  return sheet;
}

void Line(RenderCanvas& canvas, const KxPoint3d& a, const KxPoint3d& b) {
  canvas.render.MoveTo(a);
  canvas.render.LineTo(b);
}

void Cross(RenderCanvas& canvas, const KxPoint3d& p) {
  canvas.UsePen(kCross);
  Line(canvas, KxPoint3d{p.x - 4, p.y, 0}, KxPoint3d{p.x + 5, p.y, 0});
  Line(canvas, KxPoint3d{p.x, p.y - 4, 0}, KxPoint3d{p.x, p.y + 5, 0});
}

void Box(RenderCanvas& canvas, const KxTextBox& box) {
  canvas.UsePen(kBox);
  for (int i = 0; i < 4; ++i) Line(canvas, box[i], box[(i + 1) % 4]);
}

// Measures the text, draws its box and its insertion cross, then the text.
void Show(RenderCanvas& canvas, KxTextDrawArgs args) {
  KxTextBox box;
  args.mode = kKxTextMeasure;
  ASSERT_TRUE(KxDraw::DrawText(args, box));
  Box(canvas, box);
  args.mode = kKxTextDraw;
  args.render = &canvas.render;
  canvas.UsePen(kCanvasPen);
  ASSERT_TRUE(KxDraw::DrawText(args, box));
  Cross(canvas, args.insertion);
}

}  // namespace

TEST(TextSheets, JustificationChart) {
  constexpr LONG kColumns = 5;
  constexpr LONG kRows = 4;
  constexpr LONG kCellWidth = 120;
  constexpr LONG kCellHeight = 64;
  const LONG width = kColumns * kCellWidth;
  const LONG height = kRows * kCellHeight;
  RenderCanvas canvas(width, height);
  // One world unit per pixel, the origin at the sheet's lower left.
  ASSERT_TRUE(canvas.render.SetView(width, height, 0, 0, height, width / 2.0, height / 2.0, 0, nullptr));
  canvas.UsePen(kGrid);
  for (LONG column = 1; column < kColumns; ++column)
    Line(canvas, KxPoint3d{column * kCellWidth + 0.5, 0, 0}, KxPoint3d{column * kCellWidth + 0.5, double(height), 0});
  for (LONG row = 1; row < kRows; ++row)
    Line(canvas, KxPoint3d{0, row * kCellHeight + 0.5, 0}, KxPoint3d{double(width), row * kCellHeight + 0.5, 0});

  const LONG horizontal[kColumns] = {kKxTextHorLeft, kKxTextHorCenter, kKxTextHorRight, kKxTextHorAligned,
                                     kKxTextHorFit};
  // Top row first.
  const LONG vertical[kRows] = {kKxTextVerTop, kKxTextVerCen, kKxTextVerBaseLine, kKxTextVerBottom};
  for (LONG row = 0; row < kRows; ++row) {
    for (LONG column = 0; column < kColumns; ++column) {
      KxTextDrawArgs args;
      args.text = u"Text";
      args.height = 14.0;
      args.horJust = horizontal[column];
      args.verJust = vertical[row];
      args.insertion =
          KxPoint3d{column * kCellWidth + kCellWidth / 2.0, (kRows - 1 - row) * kCellHeight + kCellHeight / 2.0, 0};
      Show(canvas, args);
    }
  }
  EXPECT_EQ("", KxCompareGolden(KxGoldenFolder(__FILE__), "text-justification-chart", Sheet(canvas)));
}
