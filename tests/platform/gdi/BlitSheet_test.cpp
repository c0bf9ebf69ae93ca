#include <gtest/gtest.h>

#include <cmath>

#include "platform/gdi/BlitCalls.h"
#include "platform/gdi/TransformCalls.h"
#include "tests/platform/gdi/BlitSurface.h"
#include "tests/platform/gdi/GoldenSheet.h"

namespace {

// A picture that shows what each depth keeps: four flat quadrants, a grey
// ramp and a colour ramp, a black diagonal and a white frame.
void DrawPicture(KxBlitSurface& picture) {
  const LONG n = picture.width();
  for (LONG y = 0; y < n; ++y) {
    for (LONG x = 0; x < n; ++x) {
      COLORREF c;
      if (x < n / 2 && y < n / 2)
        c = RGB(0xFF, 0, 0);
      else if (y < n / 2)
        c = RGB(BYTE(x * 255 / n), BYTE(x * 255 / n), BYTE(x * 255 / n));
      else if (x < n / 2)
        c = RGB(0, BYTE(128 + y * 127 / n), BYTE(255 - y * 255 / n));
      else
        c = RGB(0x80, 0x80, 0);
      if (x == y) c = RGB(0, 0, 0);
      if (x == 0 || y == 0 || x == n - 1 || y == n - 1) c = RGB(255, 255, 255);
      picture.Set(x, y, c);
    }
  }
}

// Thin black lines on white, which shrinking keeps or drops by mode.
void DrawLines(KxBlitSurface& lines) {
  for (LONG y = 0; y < lines.height(); ++y)
    for (LONG x = 0; x < lines.width(); ++x)
      lines.Set(x, y, x % 3 == 0 || y % 4 == 0 || x == y ? RGB(0, 0, 0) : RGB(255, 255, 255));
}

struct InfoBlock {
  BITMAPINFOHEADER header{};
  RGBQUAD table[256]{};
};

TEST(BlitSheet, EveryDepthEachStretchModeAndTransformedBlits) {
  KxBlitSurface sheet(320, 200, 24, RGB(0xE0, 0xE0, 0xE0));
  KxBlitSurface picture(32, 32);
  DrawPicture(picture);

  // Row 1: the picture through a DIB section of every depth, then through RLE8.
  const WORD depths[] = {1, 4, 8, 16, 24, 32};
  for (size_t i = 0; i < std::size(depths); ++i) {
    KxBlitSurface section(32, 32, depths[i]);
    ASSERT_TRUE(BitBlt(section.dc(), 0, 0, 32, 32, picture.dc(), 0, 0, SRCCOPY));
    ASSERT_TRUE(BitBlt(sheet.dc(), 8 + static_cast<int>(i) * 40, 8, 32, 32, section.dc(), 0, 0, SRCCOPY));
  }
  InfoBlock rle;
  rle.header = BITMAPINFOHEADER{40, 32, 32, 1, 8, BI_RLE8, 0, 0, 0, 0, 0};
  BITMAPINFO* info = reinterpret_cast<BITMAPINFO*>(&rle);
  ASSERT_EQ(GetDIBits(picture.dc(), picture.bitmap(), 0, 32, nullptr, info, DIB_RGB_COLORS), 32);
  std::vector<BYTE> stream(rle.header.biSizeImage);
  ASSERT_EQ(GetDIBits(picture.dc(), picture.bitmap(), 0, 32, stream.data(), info, DIB_RGB_COLORS), 32);
  ASSERT_EQ(StretchDIBits(sheet.dc(), 248, 8, 32, 32, 0, 0, 32, 32, stream.data(), info, DIB_RGB_COLORS, SRCCOPY), 32);

  // Row 2: lines shrunk to 7 x 7 in each mode (shown four times as large)
  // and stretched to 40 x 28.
  KxBlitSurface lines(16, 16);
  DrawLines(lines);
  const int modes[] = {BLACKONWHITE, WHITEONBLACK, COLORONCOLOR, HALFTONE};
  for (size_t i = 0; i < std::size(modes); ++i) {
    const int x = 8 + static_cast<int>(i) * 78;
    KxBlitSurface small(7, 7);
    SetStretchBltMode(small.dc(), modes[i]);
    ASSERT_TRUE(StretchBlt(small.dc(), 0, 0, 7, 7, lines.dc(), 0, 0, 16, 16, SRCCOPY));
    SetStretchBltMode(sheet.dc(), COLORONCOLOR);
    ASSERT_TRUE(StretchBlt(sheet.dc(), x, 56, 28, 28, small.dc(), 0, 0, 7, 7, SRCCOPY));
    SetStretchBltMode(sheet.dc(), modes[i]);
    ASSERT_TRUE(StretchBlt(sheet.dc(), x + 32, 56, 40, 28, lines.dc(), 0, 0, 16, 16, SRCCOPY));
  }

  // Row 3: the picture turned 30 degrees, turned 45 degrees at 1.5 times its
  // size, and mirrored both ways by negative sizes.
  SetStretchBltMode(sheet.dc(), COLORONCOLOR);
  ASSERT_TRUE(StretchBlt(sheet.dc(), 8 + 31, 100 + 31, -32, -32, picture.dc(), 0, 0, 32, 32, SRCCOPY));
  ASSERT_EQ(SetGraphicsMode(sheet.dc(), GM_ADVANCED), GM_COMPATIBLE);
  const float c30 = static_cast<float>(std::cos(M_PI / 6)), s30 = 0.5f;
  const XFORM turn{c30, s30, -s30, c30, 80.0f, 100.0f};
  ASSERT_TRUE(SetWorldTransform(sheet.dc(), &turn));
  ASSERT_TRUE(BitBlt(sheet.dc(), 0, 0, 32, 32, picture.dc(), 0, 0, SRCCOPY));
  const float k = static_cast<float>(1.5 * std::sqrt(0.5));
  const XFORM turnAndGrow{k, k, -k, k, 170.0f, 100.0f};
  ASSERT_TRUE(SetWorldTransform(sheet.dc(), &turnAndGrow));
  ASSERT_TRUE(BitBlt(sheet.dc(), 0, 0, 32, 32, picture.dc(), 0, 0, SRCCOPY));
  const XFORM shear{1.0f, 0.0f, 0.75f, 1.0f, 230.0f, 110.0f};
  ASSERT_TRUE(SetWorldTransform(sheet.dc(), &shear));
  ASSERT_TRUE(StretchBlt(sheet.dc(), 0, 0, 48, 64, picture.dc(), 0, 0, 32, 32, SRCCOPY));

  KxPicture drawn{sheet.width(), sheet.height(), {}};
  for (LONG y = 0; y < sheet.height(); ++y)
    for (LONG x = 0; x < sheet.width(); ++x) drawn.pixels.push_back(sheet.At(x, y));
  EXPECT_EQ("", KxCompareGolden(KxGoldenFolder(__FILE__), "blits", KxZoomed(drawn, 2)));
}

}  // namespace
