/*
 * Draws one sheet of text cases through GDI and compares its pixels with a stored golden picture.
 * TextSheet works down the sheet on a single DC: faces, heights, styles, alignments, backgrounds,
 * then turned text. Text colour, alignment, background mode and raster operation are DC state
 * shared by these sections, so a change lasts until a later call sets it again. Moving a call can
 * therefore alter cases further down.
 */
#include "platform/gdi/Gdi.h"
#include "tests/platform/gdi/GdiTestSurface.h"
#include "tests/platform/gdi/GoldenSheet.h"

#include <gtest/gtest.h>

#include <string>

namespace {

void Text(HDC dc, int x, int y, std::u16string_view text) {
  TextOutW(dc, x, y, text.data(), static_cast<int>(text.size()));
}

// Draws text in a font made for it.
void InFont(HDC dc, int height, const char16_t* face, int weight, bool italic, bool underline, bool strikeOut,
            int escapement, int x, int y, std::u16string_view text) {
  // The same angle serves as escapement and orientation, so the glyphs turn with their baseline.
  // Without antialiasing the glyph edges have no blended pixels.
  const HFONT font = CreateFontW(height, 0, escapement, escapement, weight, italic, underline, strikeOut, ANSI_CHARSET,
                                 0, 0, NONANTIALIASED_QUALITY, 0, face);
  const HGDIOBJ old = SelectObject(dc, font);
  Text(dc, x, y, text);
  SelectObject(dc, old);
  DeleteObject(font);
}

// LineTo leaves out its end point, so x - 4 to x + 5 draws nine pixels with x in the middle. The
// current pen gives the colour.
void Cross(HDC dc, int x, int y) {
  MoveToEx(dc, x - 4, y, nullptr);
  LineTo(dc, x + 5, y);
  MoveToEx(dc, x, y - 4, nullptr);
  LineTo(dc, x, y + 5);
}

KxPicture TextSheet() {
  KxTestSurface surface(520, 480);
  const HDC dc = surface.dc();
  SetBkMode(dc, TRANSPARENT);
  const HPEN red = CreatePen(PS_SOLID, 0, RGB(255, 0, 0));
  const HGDIOBJ oldPen = SelectObject(dc, red);

  // Faces: the names drawings use, answered by the metric-compatible faces.
  InFont(dc, -18, u"Arial", 0, false, false, false, 0, 10, 8, u"Arial Hamburgefonstiv 0123");
  InFont(dc, -18, u"Times New Roman", 0, false, false, false, 0, 10, 30, u"Times New Roman Hamburgefonstiv");
  InFont(dc, -18, u"Courier New", 0, false, false, false, 0, 10, 52, u"Courier New Hamburgefonstiv");
  InFont(dc, -18, u"No Such Face", 0, false, false, false, 0, 10, 74, u"No Such Face (falls back)");

  // Heights: character heights, and a cell height.
  int x = 10;
  // Larger text gets a wider step: x runs 10, 38, 72, 112, 164, 232. The last 28 is a cell height,
  // which includes internal leading and so gives smaller letters than -28.
  for (int h : {-8, -11, -14, -20, -28, 28}) {
    InFont(dc, h, u"Arial", 0, false, false, false, 0, x, 100, u"Hg");
    x += 12 + 2 * (h < 0 ? -h : h);
  }

  // Weights, italic, underline, strike-out, in colour.
  SetTextColor(dc, RGB(0, 0, 160));
  InFont(dc, -16, u"Arial", FW_BOLD, false, false, false, 0, 10, 140, u"Bold");
  InFont(dc, -16, u"Arial", 0, true, false, false, 0, 70, 140, u"Italic");
  InFont(dc, -16, u"Arial", FW_BOLD, true, false, false, 0, 130, 140, u"Bold italic");
  InFont(dc, -16, u"Arial", 0, false, true, false, 0, 230, 140, u"Underline");
  InFont(dc, -16, u"Arial", 0, false, false, true, 0, 330, 140, u"Strike-out");
  InFont(dc, -16, u"Times New Roman", FW_BOLD, true, true, true, 0, 420, 140, u"All four");
  SetTextColor(dc, RGB(0, 0, 0));

  // Alignments: each text's reference point is the red cross.
  const HFONT font = CreateFontW(-16, 0, 0, 0, 0, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, 0, u"Arial");
  const HGDIOBJ oldFont = SelectObject(dc, font);
  const UINT aligns[] = {TA_LEFT | TA_TOP,      TA_CENTER | TA_TOP,      TA_RIGHT | TA_TOP,
                         TA_LEFT | TA_BASELINE, TA_CENTER | TA_BASELINE, TA_RIGHT | TA_BASELINE,
                         TA_LEFT | TA_BOTTOM,   TA_CENTER | TA_BOTTOM,   TA_RIGHT | TA_BOTTOM};
  for (int i = 0; i < 9; ++i) {
    // Columns vary the horizontal alignment and rows the vertical: i = 5 is right and baseline, at
    // (430, 219).
    const int cx = 90 + 170 * (i % 3);
    const int cy = 185 + 34 * (i / 3);
    SetTextAlign(dc, aligns[i]);
    Text(dc, cx, cy, u"Align");
    Cross(dc, cx, cy);
  }
  SetTextAlign(dc, TA_LEFT | TA_TOP);

  // Opaque cells, a clipped and opaqued rectangle, DrawTextW in a box, an inverting raster operation.
  SetBkMode(dc, OPAQUE);
  SetBkColor(dc, RGB(255, 255, 0));
  Text(dc, 10, 290, u"Opaque cell");
  const RECT clip{110, 292, 170, 304};
  ExtTextOutW(dc, 110, 290, ETO_CLIPPED | ETO_OPAQUE, &clip, u"Clipped text", 12, nullptr);
  SetBkMode(dc, TRANSPARENT);
  RECT box{190, 282, 330, 320};
  // The box is drawn first because its filled interior would cover the text.
  Rectangle(dc, box.left, box.top, box.right, box.bottom);
  DrawTextW(dc, u"Centred in\na box", -1, &box, DT_CENTER);
  const HBRUSH black = CreateSolidBrush(RGB(0, 0, 0));
  const RECT bar{340, 286, 510, 310};
  FillRect(dc, &bar, black);
  DeleteObject(black);
  SetROP2(dc, R2_NOT);
  Text(dc, 350, 290, u"R2_NOT over black");
  // The crosses below use LineTo, which would invert pixels instead of drawing red if R2_NOT
  // stayed set.
  SetROP2(dc, R2_COPYPEN);
  SelectObject(dc, oldFont);
  DeleteObject(font);

  // Escapement: the text and its underline turned about the reference point.
  struct Turned {
    // In tenths of a degree, counterclockwise: 300 rises at 30 degrees, 900 runs straight up and
    // 2700 straight down.
    int angle;
    int x;
    int y;
  };
  for (const Turned& t : {Turned{0, 20, 450}, Turned{300, 140, 460}, Turned{900, 270, 465}, Turned{1800, 420, 400},
                          Turned{2700, 470, 340}}) {
    SetTextAlign(dc, TA_BASELINE);
    InFont(dc, -14, u"Arial", 0, false, true, false, t.angle, t.x, t.y, u"Escapement");
    Cross(dc, t.x, t.y);
  }

  SelectObject(dc, oldPen);
  DeleteObject(red);
  return KxPicture{surface.width(), surface.height(), surface.Colours()};
}

TEST(GoldenSheets, Text) { EXPECT_EQ("", KxCompareGolden(KxGoldenFolder(__FILE__), "text", TextSheet())); }

}  // namespace
