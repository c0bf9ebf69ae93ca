/*
 * Checks wide pens by the pixels they leave, and checks which pens and outlines are refused.
 * Geometric builds most of the pens, and Extent reduces a surface to the bounds of what was drawn
 * on white. The drawing tests put a stock pen back before deleting their own, because GDI does not
 * delete a pen that is still selected. The expected extents follow one rule: a pixel is inked when
 * its coordinate lies within half the pen width, lower edge included and upper edge excluded.
 */
#include "tests/platform/gdi/GdiTestSurface.h"

#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <vector>

namespace {

constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kInk = RGB(20, 90, 160);

// Returns half-open bounds of the pixels that are not white: a single pixel (10, 19) gives {10,
// 19, 11, 20}. The starting values lie far beyond the test surfaces, so with nothing drawn left
// stays greater than right.
RECT Extent(const KxTestSurface& surface) {
  RECT r{1 << 20, 1 << 20, -(1 << 20), -(1 << 20)};
  for (const POINT& p : surface.Differing(kWhite)) {
    r.left = std::min(r.left, p.x);
    r.top = std::min(r.top, p.y);
    r.right = std::max(r.right, p.x + 1);
    r.bottom = std::max(r.bottom, p.y + 1);
  }
  return r;
}

HPEN Geometric(DWORD width, DWORD caps, DWORD join = PS_JOIN_ROUND) {
  const LOGBRUSH brush{BS_SOLID, kInk, 0};
  return ExtCreatePen(PS_GEOMETRIC | PS_SOLID | caps | join, width, &brush, 0, nullptr);
}

TEST(WidePens, AHorizontalLineCoversItsWidthAndItsCaps) {
  struct Case {
    DWORD width;
    DWORD caps;
    // Width 3 reaches 1.5 to each side, so 18.5 to 21.5 gives rows 19, 20 and 21. Square and round
    // caps add the same 1.5 at the ends: 8.5 to 31.5 gives columns 9 to 31, hence a right edge of
    // 32.
    RECT extent;  // of the line (10, 20) to (30, 20)
  };
  const Case cases[] = {
      {3, PS_ENDCAP_FLAT, {10, 19, 30, 22}},  {7, PS_ENDCAP_FLAT, {10, 17, 30, 24}},
      {3, PS_ENDCAP_SQUARE, {9, 19, 32, 22}}, {7, PS_ENDCAP_SQUARE, {7, 17, 34, 24}},
      {3, PS_ENDCAP_ROUND, {9, 19, 32, 22}},  {7, PS_ENDCAP_ROUND, {7, 17, 34, 24}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "width " << c.width << " caps " << c.caps);
    KxTestSurface surface(50, 40);
    HPEN pen = Geometric(c.width, c.caps);
    ASSERT_NE(nullptr, pen);
    SelectObject(surface.dc(), pen);
    MoveToEx(surface.dc(), 10, 20, nullptr);
    LineTo(surface.dc(), 30, 20);
    const RECT e = Extent(surface);
    EXPECT_EQ(c.extent, e) << e.left << "," << e.top << "," << e.right << "," << e.bottom;
    // Full rows over the flat part.
    for (LONG y = c.extent.top; y < c.extent.bottom; ++y) EXPECT_EQ(kInk, surface.At(20, y));
    SelectObject(surface.dc(), GetStockObject(BLACK_PEN));
    DeleteObject(pen);
  }
}

TEST(WidePens, CreatePenWiderThanOneIsRoundAndSolid) {
  KxTestSurface surface(40, 20);
  HPEN pen = CreatePen(PS_DASH, 5, kInk);
  SelectObject(surface.dc(), pen);
  MoveToEx(surface.dc(), 5, 10, nullptr);
  LineTo(surface.dc(), 35, 10);
  const RECT e = Extent(surface);
  // Half of 5 is 2.5, so the round caps move the ends from 5 to 3 and from 35 to 38; flat caps
  // would leave them at 5 and 35.
  EXPECT_EQ((RECT{3, 8, 38, 13}), e) << e.left << "," << e.right;
  for (LONG x = 5; x < 35; ++x) EXPECT_EQ(kInk, surface.At(x, 10)) << "solid despite its style, at " << x;
  SelectObject(surface.dc(), GetStockObject(BLACK_PEN));
  DeleteObject(pen);
}

TEST(WidePens, JoinsFillTheOuterCorner) {
  // A right angle at (20, 10): a miter reaches the corner square, a bevel
  // cuts it off, a round join lies between.
  int counts[3] = {};
  const DWORD joins[3] = {PS_JOIN_MITER, PS_JOIN_ROUND, PS_JOIN_BEVEL};
  for (int i = 0; i < 3; ++i) {
    KxTestSurface surface(40, 40);
    HPEN pen = Geometric(9, PS_ENDCAP_FLAT, joins[i]);
    SelectObject(surface.dc(), pen);
    const POINT corner[3] = {{5, 10}, {20, 10}, {20, 30}};
    Polyline(surface.dc(), corner, 3);
    counts[i] = static_cast<int>(surface.Differing(kWhite).size());
    // With a half width of 4.5 the legs reach column 24 and row 6, and only a miter fills the
    // pixel where those meet. It lies about 5.7 from (20, 10), outside the round join.
    EXPECT_EQ(joins[i] == PS_JOIN_MITER ? kInk : kWhite, surface.At(24, 6)) << "the outer corner, join " << i;
    EXPECT_EQ(kInk, surface.At(16, 14)) << "the inner corner";
    SelectObject(surface.dc(), GetStockObject(BLACK_PEN));
    DeleteObject(pen);
  }
  EXPECT_GT(counts[0], counts[1]);
  EXPECT_GT(counts[1], counts[2]);
}

TEST(WidePens, XorTwiceRestoresWideStrokesWithEveryCapAndJoin) {
  std::mt19937 random(5);
  std::uniform_int_distribution<LONG> coordinate(-5, 75);
  for (DWORD width : {2u, 3u, 7u, 12u}) {
    for (DWORD caps : {PS_ENDCAP_ROUND, PS_ENDCAP_SQUARE, PS_ENDCAP_FLAT}) {
      for (DWORD join : {PS_JOIN_ROUND, PS_JOIN_BEVEL, PS_JOIN_MITER}) {
        KxTestSurface surface(70, 70);
        KxDibPixels pixels = surface.Pixels();
        for (LONG y = 0; y < 70; ++y)
          for (LONG x = 0; x < 70; ++x) pixels.SetColour(x, y, RGB(x * 3, y * 3, 77));
        const std::vector<BYTE> before = surface.Bytes();
        std::vector<POINT> figure;
        for (int i = 0; i < 12; ++i) figure.push_back(POINT{coordinate(random), coordinate(random)});
        HPEN pen = Geometric(width, caps, join);
        SelectObject(surface.dc(), pen);
        SetROP2(surface.dc(), R2_XORPEN);
        Polyline(surface.dc(), figure.data(), static_cast<int>(figure.size()));
        // Taken between the two strokes, since the second one undoes the first.
        const std::vector<BYTE> once = surface.Bytes();
        // Each pixel once: a pixel XORed twice in one stroke would come back
        // to its old value inside the stroke, so nothing may equal `before`
        // where the stroke's own mask says it drew.
        Polyline(surface.dc(), figure.data(), static_cast<int>(figure.size()));
        EXPECT_EQ(before, surface.Bytes()) << width << " " << caps << " " << join;
        SetROP2(surface.dc(), R2_COPYPEN);
        // On white with R2_COPYPEN the third stroke becomes the mask: ink marks the pixels the pen
        // covers.
        surface.Fill(kWhite);
        Polyline(surface.dc(), figure.data(), static_cast<int>(figure.size()));
        for (LONG y = 0; y < 70; ++y)
          for (LONG x = 0; x < 70; ++x) {
            const bool drawn = surface.At(x, y) == kInk;
            // Rows are stored bottom-up with a stride of 212 bytes, 210 rounded up to a multiple
            // of 4. Pixel (2, 69) is at byte 6 and (0, 0) at 69 * 212 = 14628.
            const size_t at = static_cast<size_t>(69 - y) * ((70 * 3 + 3) & ~3u) + static_cast<size_t>(x) * 3;
            // No channel of kInk is zero, so one XOR changes the pixel; it looks unchanged only
            // after an even number of writes.
            const bool changed =
                once[at] != before[at] || once[at + 1] != before[at + 1] || once[at + 2] != before[at + 2];
            ASSERT_EQ(drawn, changed) << x << "," << y << " width " << width;
          }
        SelectObject(surface.dc(), GetStockObject(BLACK_PEN));
        DeleteObject(pen);
      }
    }
  }
}

TEST(WidePens, ExtCreatePenRefusesWhatThePlatformRefuses) {
  const LOGBRUSH solid{BS_SOLID, kInk, 0};
  const LOGBRUSH hatched{BS_HATCHED, kInk, HS_DIAGCROSS};
  const DWORD dashes[2] = {4, 2};
  // One more than the sixteen dash entries a pen may have.
  const DWORD tooMany[17] = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
  EXPECT_NE(nullptr, ExtCreatePen(PS_COSMETIC | PS_SOLID, 1, &solid, 0, nullptr));
  EXPECT_NE(nullptr, ExtCreatePen(PS_GEOMETRIC | PS_ENDCAP_FLAT | PS_JOIN_MITER, 6, &hatched, 0, nullptr));
  EXPECT_NE(nullptr, ExtCreatePen(PS_COSMETIC | PS_USERSTYLE, 1, &solid, 2, dashes));
  EXPECT_EQ(nullptr, ExtCreatePen(PS_COSMETIC | PS_SOLID, 3, &solid, 0, nullptr)) << "a cosmetic pen is 1 wide";
  EXPECT_EQ(nullptr, ExtCreatePen(PS_COSMETIC | PS_SOLID, 1, &hatched, 0, nullptr)) << "and solid";
  EXPECT_EQ(nullptr, ExtCreatePen(PS_GEOMETRIC | PS_ALTERNATE, 3, &solid, 0, nullptr));
  EXPECT_EQ(nullptr, ExtCreatePen(PS_COSMETIC | PS_USERSTYLE, 1, &solid, 0, nullptr));
  EXPECT_EQ(nullptr, ExtCreatePen(PS_COSMETIC | PS_USERSTYLE, 1, &solid, 17, tooMany));
  EXPECT_EQ(nullptr, ExtCreatePen(PS_COSMETIC | PS_SOLID, 1, &solid, 2, dashes)) << "styles only with user style";
  EXPECT_EQ(nullptr, ExtCreatePen(PS_GEOMETRIC | 0x300, 3, &solid, 0, nullptr)) << "no such cap";
  EXPECT_EQ(nullptr, ExtCreatePen(PS_GEOMETRIC, 3, nullptr, 0, nullptr));
  EXPECT_EQ(nullptr, CreatePen(PS_USERSTYLE, 1, kInk));
  EXPECT_EQ(nullptr, CreatePen(-1, 1, kInk));

  HPEN pen = ExtCreatePen(PS_COSMETIC | PS_USERSTYLE, 1, &solid, 2, dashes);
  // A null buffer asks for the size, which grows with the number of dashes.
  const int bytes = GetObject(pen, 0, nullptr);
  std::vector<BYTE> buffer(static_cast<size_t>(bytes));
  ASSERT_EQ(bytes, GetObject(pen, bytes, buffer.data()));
  EXTLOGPEN described{};
  std::memcpy(&described, buffer.data(), sizeof described);
  EXPECT_EQ(PS_COSMETIC | PS_USERSTYLE, described.elpPenStyle);
  EXPECT_EQ(2u, described.elpNumEntries);
  EXPECT_EQ(kInk, described.elpColor);
  EXPECT_EQ(0, GetObject(pen, bytes - 1, buffer.data())) << "too small a buffer";
  DeleteObject(pen);
}

TEST(WidePens, AHatchedGeometricPenDrawsItsHatchOnly) {
  KxTestSurface surface(40, 40);
  const LOGBRUSH hatched{BS_HATCHED, kInk, HS_HORIZONTAL};
  HPEN pen = ExtCreatePen(PS_GEOMETRIC | PS_ENDCAP_FLAT, 10, &hatched, 0, nullptr);
  SelectObject(surface.dc(), pen);
  SetBkMode(surface.dc(), TRANSPARENT);
  MoveToEx(surface.dc(), 20, 2, nullptr);
  LineTo(surface.dc(), 20, 38);
  // The hatch is fixed to the surface and not to the line's start at y = 2: ink falls on rows 8,
  // 16, 24 and 32.
  for (LONG y = 2; y < 38; ++y) EXPECT_EQ(y % 8 == 0 ? kInk : kWhite, surface.At(20, y)) << y;
  SelectObject(surface.dc(), GetStockObject(BLACK_PEN));
  DeleteObject(pen);
}

TEST(WidePens, AnOutlineTooLargeToHoldIsRefusedWithNothingDrawn) {
  KxTestSurface surface(64, 64);
  HPEN pen = Geometric(7, PS_ENDCAP_ROUND, PS_JOIN_ROUND);
  SelectObject(surface.dc(), pen);
  std::vector<POINT> zigzag(400000);
  // Each segment runs back over the last, so the outline grows with the point count while few
  // pixels are covered.
  for (size_t i = 0; i < zigzag.size(); ++i) zigzag[i] = POINT{static_cast<LONG>(i % 2 ? 60 : 3), 30};
  EXPECT_FALSE(Polyline(surface.dc(), zigzag.data(), static_cast<int>(zigzag.size())));
  EXPECT_TRUE(surface.Differing(kWhite).empty());
  // A long one that fits is drawn.
  zigzag.resize(2000);
  EXPECT_TRUE(Polyline(surface.dc(), zigzag.data(), static_cast<int>(zigzag.size())));
  EXPECT_FALSE(surface.Differing(kWhite).empty());
  SelectObject(surface.dc(), GetStockObject(BLACK_PEN));
  DeleteObject(pen);
}

}  // namespace
