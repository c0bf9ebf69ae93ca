/*
 * Runs the blit and pixel calls on small surfaces and compares the pixels with results worked out
 * by hand. A test sets up a source and a target surface, changes state on the target's DC such as
 * brush, stretch mode, clip or world transform, makes the call, and reads the target back.
 * Picture() shows a surface as text rows, with # for black, . for white and ? for other colours.
 * Many targets therefore start out blue, so that a pixel the call failed to write shows up as ?.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/gdi/BlitCalls.h"
#include "platform/gdi/DcClip.h"
#include "platform/gdi/DcSettings.h"
#include "platform/gdi/GdiPen.h"
#include "platform/gdi/PenCalls.h"
#include "platform/gdi/TransformCalls.h"
#include "platform/gdi/region/RegionCodes.h"
#include "tests/platform/gdi/BlitSurface.h"

namespace {

using Rows = std::vector<std::string>;

// An n x n checkerboard of 1-pixel cells, black at the top left.
void Checker(KxBlitSurface& surface) {
  for (LONG y = 0; y < surface.height(); ++y)
    for (LONG x = 0; x < surface.width(); ++x) surface.Set(x, y, (x + y) % 2 == 0 ? RGB(0, 0, 0) : RGB(255, 255, 255));
}

// A world transform needs the advanced graphics mode. The first check expects the mode of a fresh
// DC, so this works once per DC. A failed ASSERT leaves only this helper, and the calling test
// goes on.
void SetWorld(HDC dc, const XFORM& world) {
  ASSERT_EQ(SetGraphicsMode(dc, GM_ADVANCED), GM_COMPATIBLE);
  ASSERT_TRUE(SetWorldTransform(dc, &world));
}

TEST(BlitCalls, RasterOperationsCombineSourceDestinationAndPattern) {
  struct Case {
    const char* name;
    DWORD rop;
    COLORREF expected;  // source 0x00F0F0 over destination 0x0F0FFF, brush 0x123456
  };
  // Values are COLORREFs combined bit by bit. SRCERASE is source and not destination: 0x00F0F0 &
  // 0xF0F000 = 0x00F000. MERGECOPY is source and brush: 0x00F0F0 & 0x123456 = 0x003050.
  const Case cases[] = {
      {"SRCCOPY", SRCCOPY, 0x00F0F0},     {"SRCAND", SRCAND, 0x0000F0},         {"SRCPAINT", SRCPAINT, 0x0FFFFF},
      {"SRCINVERT", SRCINVERT, 0x0FFF0F}, {"NOTSRCCOPY", NOTSRCCOPY, 0xFF0F0F}, {"SRCERASE", SRCERASE, 0x00F000},
      {"PATCOPY", PATCOPY, 0x123456},     {"PATINVERT", PATINVERT, 0x1D3BA9},   {"DSTINVERT", DSTINVERT, 0xF0F000},
      {"BLACKNESS", BLACKNESS, 0},        {"WHITENESS", WHITENESS, 0xFFFFFF},   {"MERGECOPY", MERGECOPY, 0x003050},
  };
  KxBlitSurface source(3, 3, 24, 0x00F0F0);
  for (const Case& c : cases) {
    // The target has another depth than the source, so each operation also crosses formats. The 3
    // x 3 blit at (1, 1) leaves a border one pixel wide, which the corner checks watch.
    KxBlitSurface target(5, 5, 32, 0x0F0FFF);
    HBRUSH handle = CreateSolidBrush(0x123456);
    HGDIOBJ old = SelectObject(target.dc(), handle);
    ASSERT_TRUE(BitBlt(target.dc(), 1, 1, 3, 3, source.dc(), 0, 0, c.rop)) << c.name;
    EXPECT_EQ(target.At(2, 2), c.expected) << c.name;
    EXPECT_EQ(target.At(0, 0), 0x0F0FFFu) << c.name << " outside";
    EXPECT_EQ(target.At(4, 4), 0x0F0FFFu) << c.name << " outside";
    // The brush has to leave the DC before it is deleted.
    SelectObject(target.dc(), old);
    DeleteObject(handle);
  }
  KxBlitSurface target(2, 2);
  EXPECT_FALSE(BitBlt(target.dc(), 0, 0, 2, 2, nullptr, 0, 0, SRCCOPY)) << "a source is needed";
  // BLACKNESS uses no source, so a null source DC is accepted here.
  EXPECT_TRUE(BitBlt(target.dc(), 0, 0, 2, 2, nullptr, 0, 0, BLACKNESS));
  EXPECT_EQ(target.At(1, 1), RGB(0, 0, 0));
  EXPECT_TRUE(PatBlt(target.dc(), 0, 0, 1, 2, WHITENESS));
  EXPECT_EQ(target.Picture(), (Rows{".#", ".#"}));
  // PatBlt has no source to offer, so an operation that needs one must fail.
  EXPECT_FALSE(PatBlt(target.dc(), 0, 0, 1, 1, SRCCOPY));
}

TEST(BlitCalls, DepthsMeetByColourAndMonochromeDeviceBitmapsTakeTheDcColours) {
  KxBlitSurface colour(4, 1, 24);
  colour.Set(0, 0, RGB(255, 0, 0));
  colour.Set(1, 0, RGB(0, 0, 0));
  colour.Set(2, 0, RGB(0xC0, 0xC0, 0xC0));
  // Almost black on purpose: it later serves as a background colour that only an exact comparison
  // can pick out.
  colour.Set(3, 0, RGB(1, 2, 3));
  for (WORD bits : {WORD{1}, WORD{4}, WORD{8}, WORD{16}, WORD{32}}) {
    KxBlitSurface target(4, 1, bits);
    ASSERT_TRUE(BitBlt(target.dc(), 0, 0, 4, 1, colour.dc(), 0, 0, SRCCOPY));
    EXPECT_EQ(target.At(1, 0), RGB(0, 0, 0)) << bits;
    if (bits >= 4) {
      EXPECT_EQ(target.At(0, 0), RGB(255, 0, 0)) << bits;
    }
    // Both default tables hold this grey, whereas five bits a component would turn 0xC0 into 0xC6.
    if (bits == 4 || bits == 8) {
      EXPECT_EQ(target.At(2, 0), RGB(0xC0, 0xC0, 0xC0)) << bits;
    }
  }

  // A monochrome device bitmap: 0 is drawn in the text colour, 1 in the background colour.
  HDC memory = CreateCompatibleDC(nullptr);
  HBITMAP mono = CreateCompatibleBitmap(memory, 2, 1);
  HGDIOBJ old = SelectObject(memory, mono);
  // Only pixel 1 is set, so the row holds one pixel of each value.
  KxBitmapPixels(*KxFindGdiObject<KxGdiBitmap>(mono))->SetRaw(1, 0, 1);
  KxBlitSurface target(2, 1);
  SetTextColor(target.dc(), RGB(0, 0, 200));
  SetBkColor(target.dc(), RGB(0, 200, 0));
  ASSERT_TRUE(BitBlt(target.dc(), 0, 0, 2, 1, memory, 0, 0, SRCCOPY));
  EXPECT_EQ(target.At(0, 0), RGB(0, 0, 200));
  EXPECT_EQ(target.At(1, 0), RGB(0, 200, 0));

  // Colour into it: 1 where the source has its DC's background colour.
  SetBkColor(colour.dc(), RGB(1, 2, 3));
  // Source columns 2 and 3 are copied. The light grey differs from the background colour and gives
  // 0, while the near-black pixel equals it and gives 1, so brightness plays no part.
  ASSERT_TRUE(BitBlt(memory, 0, 0, 2, 1, colour.dc(), 2, 0, SRCCOPY));
  const auto pixels = *KxBitmapPixels(*KxFindGdiObject<KxGdiBitmap>(mono));
  EXPECT_EQ(pixels.Raw(0, 0), 0u);
  EXPECT_EQ(pixels.Raw(1, 0), 1u);
  // The old bitmap goes back first, because a bitmap still selected into a DC cannot be deleted.
  SelectObject(memory, old);
  DeleteObject(mono);
  DeleteDC(memory);
}

TEST(BlitCalls, StretchingInEachModeOnACheckerboard) {
  KxBlitSurface board(4, 4);
  Checker(board);
  struct Case {
    int mode;
    int width, height;  // of the destination; negative mirrors
    Rows expected;
  };
  // Halving puts a 2 x 2 block with both colours under each pixel: BLACKONWHITE combines them with
  // AND and gives black, WHITEONBLACK with OR and gives white. COLORONCOLOR takes the source cell
  // under the pixel's centre: pixel 0 at (0 + 0.5) * 4 / 2 = 1, pixel 1 at 3. For a width of 6 the
  // centres fall at 0.33, 1, 1.67, 2.33, 3 and 3.67.
  const Case cases[] = {
      {BLACKONWHITE, 2, 2, {"##", "##"}},
      {WHITEONBLACK, 2, 2, {"..", ".."}},
      {COLORONCOLOR, 2, 2, {"##", "##"}},  // the centres land on black cells
      {HALFTONE, 2, 2, {"##", "##"}},
      {BLACKONWHITE, 4, 2, {"####", "####"}},
      {WHITEONBLACK, 4, 2, {"....", "...."}},
      {COLORONCOLOR, 4, 2, {".#.#", ".#.#"}},  // rows 1 and 3 of the source
      {COLORONCOLOR,
       8,
       8,
       {"##..##..", "##..##..", "..##..##", "..##..##", "##..##..", "##..##..", "..##..##", "..##..##"}},
      {BLACKONWHITE,
       8,
       8,
       {"##..##..", "##..##..", "..##..##", "..##..##", "##..##..", "##..##..", "..##..##", "..##..##"}},
      {COLORONCOLOR, 6, 4, {"#..#..", ".##.##", "#..#..", ".##.##"}},  // source columns 0 1 1 2 3 3
  };
  for (const Case& c : cases) {
    KxBlitSurface target(std::abs(c.width), std::abs(c.height), 24, RGB(0, 0, 255));
    // The setter returns the mode it replaces, and a new DC starts with BLACKONWHITE.
    EXPECT_EQ(SetStretchBltMode(target.dc(), c.mode), BLACKONWHITE);
    EXPECT_EQ(GetStretchBltMode(target.dc()), c.mode);
    ASSERT_TRUE(StretchBlt(target.dc(), 0, 0, c.width, c.height, board.dc(), 0, 0, 4, 4, SRCCOPY));
    EXPECT_EQ(target.Picture(), c.expected) << "mode " << c.mode << ", " << c.width << " x " << c.height;
  }
  KxBlitSurface target(4, 4);
  // Modes end at HALFTONE, which is 4, so 5 is refused with 0.
  EXPECT_EQ(SetStretchBltMode(target.dc(), 5), 0);
  EXPECT_EQ(SetStretchBltMode(nullptr, COLORONCOLOR), 0);
}

TEST(BlitCalls, NegativeSizesMirror) {
  KxBlitSurface strip(3, 1);
  strip.Set(0, 0, RGB(0, 0, 0));  // "#.."
  KxBlitSurface target(5, 2, 24, RGB(0, 0, 255));
  // Destination from x 4 leftwards over three pixels: columns 1-3, reversed.
  ASSERT_TRUE(StretchBlt(target.dc(), 4, 0, -3, 1, strip.dc(), 0, 0, 3, 1, SRCCOPY));
  // The source can be mirrored in the same way: from edge 3 leftwards it yields columns 2, 1, 0,
  // so the black pixel ends up in column 2. The start is the edge beyond the last pixel, not the
  // pixel itself.
  ASSERT_TRUE(StretchBlt(target.dc(), 0, 1, 3, 1, strip.dc(), 3, 0, -3, 1, SRCCOPY));
  EXPECT_EQ(target.Picture(), (Rows{"?..#?", "..#??"}));
}

TEST(BlitCalls, ThirtyDegreeWorldTransformRotatesByInverseMapping) {
  KxBlitSurface source(8, 8);
  // Each source pixel gets its own colour, and the fixed 0x80 keeps all of them apart from the
  // white target.
  for (LONG y = 0; y < 8; ++y)
    for (LONG x = 0; x < 8; ++x) source.Set(x, y, RGB(BYTE(x * 16), BYTE(y * 16), 0x80));
  KxBlitSurface target(40, 30, 24, RGB(255, 255, 255));
  const float c = static_cast<float>(std::cos(M_PI / 6)), s = 0.5f;
  SetWorld(target.dc(), XFORM{c, s, -s, c, 20.0f, 5.0f});
  ASSERT_TRUE(BitBlt(target.dc(), 0, 0, 8, 8, source.dc(), 0, 0, SRCCOPY));

  // Device pixels whose centres map back to these source pixels (worked by hand).
  struct Case {
    LONG x, y;
    LONG sourceX, sourceY;
  };
  // For device pixel (26, 9) the centre lies (6.5, 4.5) from the origin (20, 5). Turned back, x =
  // 0.866 * 6.5 + 0.5 * 4.5 = 7.88 and y = -0.5 * 6.5 + 0.866 * 4.5 = 0.65, which is source pixel
  // (7, 0).
  const Case cases[] = {{20, 5, 0, 0},  {26, 9, 7, 0}, {16, 11, 0, 7}, {22, 15, 7, 7},
                        {21, 10, 4, 4}, {24, 8, 5, 0}, {18, 12, 2, 7}};
  for (const Case& k : cases)
    EXPECT_EQ(target.At(k.x, k.y), RGB(BYTE(k.sourceX * 16), BYTE(k.sourceY * 16), 0x80)) << k.x << "," << k.y;
  int written = 0;
  // The box starts inside out, so the first written pixel sets all four edges.
  RECT box{40, 30, 0, 0};
  for (LONG y = 0; y < 30; ++y)
    for (LONG x = 0; x < 40; ++x)
      if (target.At(x, y) != RGB(255, 255, 255)) {
        ++written;
        box =
            RECT{std::min(box.left, x), std::min(box.top, y), std::max(box.right, x + 1), std::max(box.bottom, y + 1)};
      }
  EXPECT_EQ(written, 64) << "a rotation keeps the area";
  // The corners of the square reach from x = 20 - 4 = 16 to 20 + 6.93 = 26.93 and from y = 5 to 5
  // + 4 + 6.93 = 15.93. Rounded outwards, that is this box.
  EXPECT_EQ(box, (RECT{16, 5, 27, 16}));
  EXPECT_EQ(target.At(21, 5), RGB(255, 255, 255)) << "outside the rotated square";

  // A 90-degree turn is exact: column x of the source becomes row x.
  KxBlitSurface turned(8, 8);
  // This maps (x, y) to (8 - y, x). The shift by 8 brings the turned square back from negative x
  // onto the surface.
  SetWorld(turned.dc(), XFORM{0.0f, 1.0f, -1.0f, 0.0f, 8.0f, 0.0f});
  ASSERT_TRUE(BitBlt(turned.dc(), 0, 0, 8, 8, source.dc(), 0, 0, SRCCOPY));
  int wrong = 0;
  for (LONG y = 0; y < 8; ++y)
    for (LONG x = 0; x < 8; ++x) wrong += turned.At(7 - x, y) != source.At(y, x);
  EXPECT_EQ(wrong, 0);
}

TEST(BlitCalls, OverlappingCopiesWithinOneSurfaceReadThePixelsAsTheyWere) {
  KxBlitSurface surface(5, 1);
  surface.Set(0, 0, RGB(0, 0, 0));
  surface.Set(1, 0, RGB(0, 0, 0));  // "##..."
  // Copying in place from left to right would read pixels already overwritten and smear black over
  // the whole row, giving "#####".
  ASSERT_TRUE(BitBlt(surface.dc(), 1, 0, 4, 1, surface.dc(), 0, 0, SRCCOPY));
  EXPECT_EQ(surface.Picture(), (Rows{"###.."}));
}

TEST(BlitCalls, TheClipHoldsForBlitsPatternsAndPixels) {
  KxBlitSurface black(5, 5, 24, RGB(0, 0, 0));
  KxBlitSurface target(5, 5);
  // An L: the left column and the bottom row.
  const KxRegionBands clip = KxRegionBands::Combine(KxRegionBands::FromRect(RECT{0, 0, 1, 5}),
                                                    KxRegionBands::FromRect(RECT{0, 4, 5, 5}), RGN_OR);
  // Two joined rectangles that do not form one rectangle make a complex region. This clip then
  // stays on the DC for the calls below.
  ASSERT_EQ(KxCombineClip(*KxFindDc(target.dc()), &clip, RGN_COPY), COMPLEXREGION);
  ASSERT_TRUE(StretchBlt(target.dc(), 0, 0, 5, 5, black.dc(), 0, 0, 5, 5, SRCCOPY));
  EXPECT_EQ(target.Picture(), (Rows{"#....", "#....", "#....", "#....", "#####"}));
  target.Fill(RGB(255, 255, 255));
  HGDIOBJ old = SelectObject(target.dc(), GetStockObject(BLACK_BRUSH));
  ASSERT_TRUE(PatBlt(target.dc(), 0, 0, 5, 5, PATCOPY));
  EXPECT_EQ(target.Picture(), (Rows{"#....", "#....", "#....", "#....", "#####"}));
  SelectObject(target.dc(), old);
  // The pixel exists on the surface, but reading obeys the clip as well.
  EXPECT_EQ(GetPixel(target.dc(), 1, 1), CLR_INVALID) << "outside the clip";
  EXPECT_EQ(GetPixel(target.dc(), 0, 1), RGB(0, 0, 0));
  // A clipped write still reports success, unlike one beyond the surface, which the next test
  // expects to fail.
  EXPECT_TRUE(SetPixelV(target.dc(), 2, 2, RGB(0, 0, 0)));
  EXPECT_EQ(target.At(2, 2), RGB(255, 255, 255)) << "clipped";

  // A rectangle clip, for whole rows copied at once.
  target.Fill(RGB(255, 255, 255));
  const KxRegionBands box = KxRegionBands::FromRect(RECT{1, 1, 4, 3});
  ASSERT_EQ(KxCombineClip(*KxFindDc(target.dc()), &box, RGN_COPY), SIMPLEREGION);
  // The blit covers columns 2 to 4 and all rows, and the clip columns 1 to 3 of rows 1 and 2, so
  // columns 2 and 3 of those two rows turn black.
  ASSERT_TRUE(BitBlt(target.dc(), 2, 0, 5, 5, black.dc(), 0, 0, SRCCOPY));
  EXPECT_EQ(target.Picture(), (Rows{".....", "..##.", "..##.", ".....", "....."}));
}

TEST(BlitCalls, PixelsAndTheSurfaceEdge) {
  KxBlitSurface surface(3, 2, 8);
  EXPECT_TRUE(SetPixelV(surface.dc(), 2, 1, RGB(250, 0, 0)));
  EXPECT_EQ(GetPixel(surface.dc(), 2, 1), RGB(255, 0, 0)) << "the nearest colour of the table";
  EXPECT_FALSE(SetPixelV(surface.dc(), 3, 0, RGB(0, 0, 0)));
  EXPECT_EQ(GetPixel(surface.dc(), -1, 0), CLR_INVALID);
  EXPECT_EQ(GetPixel(nullptr, 0, 0), CLR_INVALID);
  HDC empty = CreateCompatibleDC(nullptr);  // only the stock 1 x 1 bitmap
  EXPECT_EQ(GetPixel(empty, 0, 0), CLR_INVALID);
  DeleteDC(empty);
  // A blit half outside the surface writes the half inside.
  KxBlitSurface black(4, 4, 24, RGB(0, 0, 0));
  KxBlitSurface target(4, 4);
  // The first two source rows fall above the surface, so source rows 2 and 3 land in target rows 0
  // and 1.
  ASSERT_TRUE(BitBlt(target.dc(), 2, -2, 4, 4, black.dc(), 0, 0, SRCCOPY));
  EXPECT_EQ(target.Picture(), (Rows{"..##", "..##", "....", "...."}));
}

// A bottom-up 8-bit DIB of 4 x 2: top row black, white, black, white; bottom row red, green, yellow, blue.
struct SmallDib {
  // Header and table must follow each other without a gap, since Info() passes them off as a
  // BITMAPINFO.
  struct {
    BITMAPINFOHEADER header;
    RGBQUAD table[256];
  } info{};
  BYTE bits[8] = {249, 250, 251, 252, 0, 255, 0, 255};  // bottom row first
  SmallDib() {
    // The image size may stay 0 because the pixels are uncompressed. Four 8-bit pixels fill a row
    // of 4 bytes exactly, so there is no padding.
    info.header = BITMAPINFOHEADER{40, 4, 2, 1, 8, BI_RGB, 0, 0, 0, 0, 0};
    const auto table = KxDefaultColourTable(8);
    std::copy(table.begin(), table.end(), info.table);
  }
  const BITMAPINFO* Info() const { return reinterpret_cast<const BITMAPINFO*>(&info); }
};

TEST(BlitCalls, DibsGoToTheDeviceWithTheirRowsFromTheBottom) {
  SmallDib dib;
  KxBlitSurface target(6, 3, 24, RGB(0, 0, 255));
  // All of it at (1, 1).
  EXPECT_EQ(SetDIBitsToDevice(target.dc(), 1, 1, 4, 2, 0, 0, 0, 2, dib.bits, dib.Info(), DIB_RGB_COLORS), 2);
  EXPECT_EQ(target.At(1, 1), RGB(0, 0, 0));
  EXPECT_EQ(target.At(2, 1), RGB(255, 255, 255));
  EXPECT_EQ(target.At(1, 2), RGB(255, 0, 0));
  EXPECT_EQ(target.At(4, 2), RGB(0, 0, 255));
  EXPECT_EQ(target.At(0, 0), RGB(0, 0, 255));

  // The top row alone is source row 1 counted from the bottom.
  KxBlitSurface top(4, 1, 24, RGB(0, 0, 255));
  // Both lines are supplied and one is drawn, yet the result is 2: it counts the lines given, not
  // the rows painted.
  EXPECT_EQ(SetDIBitsToDevice(top.dc(), 0, 0, 4, 1, 0, 1, 0, 2, dib.bits, dib.Info(), DIB_RGB_COLORS), 2);
  EXPECT_EQ(top.Picture(), (Rows{"#.#."}));
  KxBlitSurface stretched(2, 1, 24, RGB(0, 0, 255));
  // Each target pixel covers one black and one white source pixel, and BLACKONWHITE keeps the
  // black.
  EXPECT_EQ(StretchDIBits(stretched.dc(), 0, 0, 2, 1, 0, 1, 4, 1, dib.bits, dib.Info(), DIB_RGB_COLORS, SRCCOPY), 2);
  EXPECT_EQ(stretched.Picture(), (Rows{"##"})) << "the default mode keeps black";
  SetStretchBltMode(stretched.dc(), COLORONCOLOR);
  EXPECT_EQ(StretchDIBits(stretched.dc(), 0, 0, 2, 1, 0, 1, 4, 1, dib.bits, dib.Info(), DIB_RGB_COLORS, SRCCOPY), 2);
  EXPECT_EQ(stretched.Picture(), (Rows{".."})) << "centres of columns 1 and 3";

  // Stretched twice as large, the bottom row is red, green, yellow, blue.
  KxBlitSurface big(8, 4, 24, RGB(0, 0, 0));
  EXPECT_EQ(StretchDIBits(big.dc(), 0, 0, 8, 4, 0, 0, 4, 2, dib.bits, dib.Info(), DIB_RGB_COLORS, SRCCOPY), 2);
  EXPECT_EQ(big.At(0, 3), RGB(255, 0, 0));
  // Each source pixel fills a 2 x 2 block, so (3, 2) halves to column 1 of the lower row, which is
  // green.
  EXPECT_EQ(big.At(3, 2), RGB(0, 255, 0));
  EXPECT_EQ(big.At(7, 3), RGB(0, 0, 255));
  EXPECT_EQ(big.At(7, 0), RGB(255, 255, 255));

  // A bad header or a missing DC is the failure result, so a caller can fall back.
  SmallDib bad;
  // Seven bits is no DIB depth.
  bad.info.header.biBitCount = 7;
  EXPECT_EQ(StretchDIBits(big.dc(), 0, 0, 8, 4, 0, 0, 4, 2, bad.bits, bad.Info(), DIB_RGB_COLORS, SRCCOPY), 0);
  EXPECT_EQ(StretchDIBits(nullptr, 0, 0, 8, 4, 0, 0, 4, 2, dib.bits, dib.Info(), DIB_RGB_COLORS, SRCCOPY), 0);
  EXPECT_EQ(SetDIBitsToDevice(top.dc(), 0, 0, 4, 1, 0, 0, 2, 1, dib.bits, dib.Info(), DIB_RGB_COLORS), 0)
      << "no scan line past the DIB";
}

}  // namespace
