/*
 * Draws with GDI on DIB sections of six depths and on clipped surfaces, then compares bytes or
 * pixels. Section owns a memory DC with its bitmap selected and exposes the raw bits, so the first
 * test can compare whole images before and after drawing. The second test draws the same random
 * figures with and without a clip, and uses the region's own bands to predict which pixels must
 * agree. Both generators have fixed seeds, so a failure can be repeated.
 */
#include "platform/gdi/raster/CosmeticLine.h"
#include "platform/gdi/region/RegionBands.h"
#include "tests/platform/gdi/GdiTestSurface.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace {

constexpr COLORREF kWhite = RGB(255, 255, 255);

// A DIB section of the depth, with a grey ramp for a colour table.
struct Section {
  HDC dc = CreateCompatibleDC(nullptr);
  HBITMAP bitmap = nullptr;
  HGDIOBJ old = nullptr;
  BYTE* bits = nullptr;
  size_t bytes = 0;
  explicit Section(WORD depth, LONG width = 37, LONG height = 23) {
    std::vector<BYTE> info(sizeof(BITMAPINFOHEADER) + 256 * sizeof(RGBQUAD));
    auto* header = reinterpret_cast<BITMAPINFO*>(info.data());
    header->bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    header->bmiHeader.biWidth = width;
    header->bmiHeader.biHeight = height;
    header->bmiHeader.biPlanes = 1;
    header->bmiHeader.biBitCount = depth;
    header->bmiHeader.biCompression = BI_RGB;
    const int entries = depth <= 8 ? 1 << depth : 0;
    header->bmiHeader.biClrUsed = static_cast<DWORD>(entries);
    auto* table = reinterpret_cast<RGBQUAD*>(info.data() + sizeof(BITMAPINFOHEADER));
    for (int i = 0; i < entries; ++i) {
      // The ramp runs evenly from black to white: at depth 4 the step is 17, so entry 14 is 238
      // and entry 15 is 255.
      const BYTE v = static_cast<BYTE>(entries == 1 ? 0 : i * 255 / (entries - 1));
      table[i] = RGBQUAD{v, v, v, 0};
    }
    void* address = nullptr;
    bitmap = CreateDIBSection(dc, header, DIB_RGB_COLORS, &address, nullptr, 0);
    EXPECT_NE(nullptr, bitmap);
    bits = static_cast<BYTE*>(address);
    // Rows are padded to four bytes: 37 pixels at 24 bits are 888 bits, giving 28 DWORDs or 112
    // bytes, and 2576 bytes for 23 rows.
    const size_t stride = ((static_cast<size_t>(width) * depth + 31) / 32) * 4;
    bytes = stride * static_cast<size_t>(height);
    old = SelectObject(dc, bitmap);
  }
  ~Section() {
    // A bitmap cannot be deleted while a DC holds it, so the old one goes back first.
    SelectObject(dc, old);
    DeleteObject(bitmap);
    DeleteDC(dc);
  }
  std::vector<BYTE> Bytes() const { return std::vector<BYTE>(bits, bits + bytes); }
};

TEST(SurfaceDepths, XorTwiceRestoresEveryDepthAndCopyTakesTheNearestColour) {
  std::mt19937 random(3);
  for (WORD depth : {1, 4, 8, 16, 24, 32}) {
    SCOPED_TRACE(depth);
    Section s(depth);
    for (size_t i = 0; i < s.bytes; ++i) s.bits[i] = static_cast<BYTE>(random());
    const std::vector<BYTE> before = s.Bytes();
    HPEN thin = CreatePen(PS_DOT, 0, RGB(200, 200, 200));
    HPEN wide = CreatePen(PS_SOLID, 5, RGB(90, 90, 90));
    HBRUSH hatch = CreateHatchBrush(HS_DIAGCROSS, RGB(255, 255, 255));
    SelectObject(s.dc, hatch);
    SetROP2(s.dc, R2_XORPEN);
    const POINT figure[5] = {{-3, 2}, {30, 20}, {5, 18}, {33, 1}, {12, 25}};
    for (int pass = 0; pass < 2; ++pass) {
      SelectObject(s.dc, thin);
      Polyline(s.dc, figure, 5);
      SelectObject(s.dc, wide);
      Polygon(s.dc, figure, 5);
      // Without this check the test would pass if nothing were drawn.
      if (pass == 0) EXPECT_NE(before, s.Bytes());
    }
    EXPECT_EQ(before, s.Bytes());

    // Copying a colour stores the value that shows the nearest colour.
    SetROP2(s.dc, R2_COPYPEN);
    HPEN light = CreatePen(PS_SOLID, 0, RGB(250, 250, 250));
    SelectObject(s.dc, light);
    MoveToEx(s.dc, 0, 3, nullptr);
    LineTo(s.dc, 10, 3);
    const COLORREF shown = GetPixel(s.dc, 4, 3);
    // The nearest entry to 250 is 255 at depths 1 and 4, though 238 is let through at depth 4.
    // Five bits per channel at depth 16 can show 248 or more, and the other depths hold 250
    // itself.
    EXPECT_GE(GetRValue(shown), depth == 1 ? 255 : depth == 4 ? 238 : 248) << std::hex << shown;
    SelectObject(s.dc, GetStockObject(BLACK_PEN));
    SelectObject(s.dc, GetStockObject(WHITE_BRUSH));
    DeleteObject(thin);
    DeleteObject(wide);
    DeleteObject(light);
    DeleteObject(hatch);
  }
}

TEST(SurfaceDepths, LinesAndHatchesKeepToAComplexClip) {
  HRGN a = CreateRectRgn(4, 3, 20, 30);
  HRGN b = CreateRectRgn(26, 8, 45, 16);
  HRGN hole = CreateRectRgn(8, 10, 14, 14);
  HRGN clip = CreateRectRgn(0, 0, 0, 0);
  CombineRgn(clip, a, b, RGN_OR);
  CombineRgn(clip, clip, hole, RGN_DIFF);
  const KxRegionBands inside = KxFindRegion(clip)->bands;
  std::mt19937 random(9);
  std::uniform_int_distribution<LONG> coordinate(-5, 55);
  HBRUSH hatch = CreateHatchBrush(HS_BDIAGONAL, RGB(0, 0, 200));
  for (int n = 0; n < 60; ++n) {
    KxTestSurface clipped(50, 40);
    KxTestSurface whole(50, 40);
    // SelectClipRgn takes a copy, so one region serves sixty surfaces and is deleted only at the
    // end.
    ASSERT_EQ(COMPLEXREGION, SelectClipRgn(clipped.dc(), clip));
    const POINT p{coordinate(random), coordinate(random)};
    const POINT q{coordinate(random), coordinate(random)};
    for (KxTestSurface* s : {&clipped, &whole}) {
      SetBkMode(s->dc(), n % 2 ? OPAQUE : TRANSPARENT);
      const RECT box{std::min(p.x, q.x), std::min(p.y, q.y), std::max(p.x, q.x), std::max(p.y, q.y)};
      FillRect(s->dc(), &box, hatch);
      MoveToEx(s->dc(), q.x, p.y, nullptr);
      LineTo(s->dc(), p.x, q.y);
    }
    // Region edges exclude right and bottom: x = 19 can be in the first rectangle, but x = 20 to
    // 25 is in neither. Such pixels, and those in the hole such as (10, 12), must stay white.
    for (LONG y = 0; y < 40; ++y)
      for (LONG x = 0; x < 50; ++x)
        ASSERT_EQ(inside.Contains(x, y) ? whole.At(x, y) : kWhite, clipped.At(x, y)) << x << "," << y << " n " << n;
  }
  DeleteObject(hatch);
  for (HRGN r : {a, b, hole, clip}) DeleteObject(r);
}

}  // namespace
