#include "render/core/Render.h"
#include "tests/platform/gdi/GdiTestSurface.h"
#include "tests/platform/gdi/GoldenSheet.h"

#include <gtest/gtest.h>

namespace {

constexpr LONG kWidth = 240;
constexpr LONG kHeight = 300;
constexpr COLORREF kWhite = RGB(255, 255, 255);

// A render over a white sheet at one drawing unit a pixel, y up from the
// sheet's bottom edge.
class PenSheet {
 public:
  PenSheet() : surface(kWidth, kHeight, 24, kWhite) {
    render.palette->SetColor(kWhite, 0);  // entry 7 turns black
    EXPECT_TRUE(render.AttachDC(surface.dc(), false, nullptr));
    EXPECT_TRUE(render.SetView(kWidth, kHeight, 0, 0, kHeight, kWidth / 2.0, kHeight / 2.0, 0.0, nullptr));
  }
  ~PenSheet() { render.ReleaseDevice(); }
  PenSheet(const PenSheet&) = delete;
  PenSheet& operator=(const PenSheet&) = delete;

  void Line(double x1, double y1, double x2, double y2) {
    render.MoveTo(KxPoint3d{x1, y1, 0.0});
    render.LineTo(KxPoint3d{x2, y2, 0.0});
  }
  // A horizontal stroke, a rising diagonal and a short upright, which show
  // a pen's width and its ends.
  void Strokes(double x, double y) {
    Line(x, y, x + 40, y);
    Line(x + 50, y - 8, x + 70, y + 8);
    Line(x + 80, y - 8, x + 80, y + 8);
  }
  void Band(LONG top, LONG bottom, COLORREF colour) {
    const RECT band{0, top, kWidth, bottom};
    HBRUSH brush = CreateSolidBrush(colour);
    FillRect(surface.dc(), &band, brush);
    DeleteObject(brush);
  }
  KxPicture Picture() const { return KxPicture{surface.width(), surface.height(), surface.Colours()}; }

  KxTestSurface surface;
  KxgeoRender render;
};

TEST(PenSheets, WidthsCapsPrintWidthsAndBlackAndWhite) {
  PenSheet sheet;
  KxgeoRender& render = sheet.render;
  // Widths 0 to 8 pixels, with wide pens geometric (left) and simple (right).
  for (int width = 0; width <= 8; ++width) {
    const double y = kHeight - 14.0 - width * 20.0;
    for (WORD caps : {WORD{1}, WORD{0}}) {
      render.penCaps = caps;
      render.penStyle = -100;
      render.SelectPen(0, kxCmEntityColor(caps ? 5 : 1), width, 0);
      sheet.Strokes(caps ? 10.0 : 130.0, y);
    }
  }
  // Printing's widths: 300 DPI over 210 mm; colours 1-6 at their table widths
  // (the last has none: a hair line).
  KxDeviceCaps& caps = KxFindDc(sheet.surface.dc())->caps;
  caps.horzRes = 2480;
  caps.horzSizeMm = 210;
  caps.dpiY = 300;
  render.printMode = PRINT_PRINTER;
  render.penCaps = 1;
  const double millimetres[] = {0.1, 0.2, 0.35, 0.5, 0.7, 0.0};
  for (int index = 1; index <= 6; ++index) {
    render.penWidthByColor[static_cast<size_t>(index)] = millimetres[index - 1];
    render.SelectPen(0, kxCmEntityColor(index), 0.0, 0);
    const double x = 10.0 + (index - 1) * 38.0;
    sheet.Line(x, 100, x + 30, 100);
    sheet.Line(x, 90, x + 30, 70);
  }
  // Black and white over a grey band: every colour black, white stays white.
  render.printMode = SCREEN;
  render.blackWhite = 1;
  sheet.Band(kHeight - 45, kHeight - 5, RGB(160, 160, 160));
  kxCmEntityColor white;
  white.SetRGB(255, 255, 255);
  kxCmEntityColor orange;
  orange.SetRGB(255, 128, 0);
  const kxCmEntityColor colours[] = {kxCmEntityColor(1), kxCmEntityColor(3), kxCmEntityColor(5), orange, white};
  for (int i = 0; i < 5; ++i) {
    render.SelectPen(0, colours[i], 3.0, 0);
    const double x = 10.0 + i * 45.0;
    sheet.Line(x, 40, x + 35, 40);
    sheet.Line(x, 30, x + 35, 10);
  }
  EXPECT_EQ("", KxCompareGolden(KxGoldenFolder(__FILE__), "pens", KxZoomed(sheet.Picture(), 2)));
}

}  // namespace
