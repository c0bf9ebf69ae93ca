#include "render/raster/PaintDib.h"

#include <gtest/gtest.h>

#include "platform/gdi/Gdi.h"
#include "render/raster/DibColours.h"
#include "render/raster/DibConversions.h"
#include "render/raster/DibHeader.h"
#include "render/raster/ShrinkDib.h"
#include "tests/platform/gdi/GdiTestSurface.h"
#include "tests/render/raster/DibFixtures.h"
#include "tests/support/HexBytes.h"

namespace quarn::test {
namespace {

constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kGreen = RGB(0, 255, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kBlack = RGB(0, 0, 0);

// A 4 x 2, 24-bit picture; top row red, green, red, green; bottom row blue, red, blue, red.
Block RedGreenBlue() {
  return Block(HexBytes(R"(
    28000000 04000000 02000000 0100 1800 00000000 18000000 00000000 00000000 00000000 00000000
    FF0000 0000FF FF0000 0000FF
    0000FF 00FF00 0000FF 00FF00
  )"));
}

// The colour at a picture's pixel (x, y from the top) as the painter should show it.
COLORREF PictureAt(LONG x, LONG y) {
  static const COLORREF rows[2][4] = {{kRed, kGreen, kRed, kGreen}, {kBlue, kRed, kBlue, kRed}};
  return rows[y][x];
}

TEST(PaintDib, EqualSizesCopyAndOtherSizesStretch) {
  const Block dib = RedGreenBlue();
  KxTestSurface surface(12, 8, 24, kWhite);
  RECT destination{2, 3, 6, 5};
  RECT source{0, 0, 0, 0};
  ASSERT_TRUE(PaintDIB(0, surface.dc(), &destination, nullptr, dib.get(), &source, SRCCOPY, COLORONCOLOR, 0, -1));
  EXPECT_EQ(source, (RECT{0, 0, 4, 2}));  // the whole picture, written back
  for (LONG y = 0; y < 8; ++y)
    for (LONG x = 0; x < 12; ++x) {
      const bool inside = x >= 2 && x < 6 && y >= 3 && y < 5;
      EXPECT_EQ(surface.At(x, y), inside ? PictureAt(x - 2, y - 3) : kWhite) << x << "," << y;
    }

  surface.Fill(kWhite);
  RECT twice{0, 0, 8, 4};
  ASSERT_TRUE(PaintDIB(0, surface.dc(), &twice, nullptr, dib.get(), &source, SRCCOPY, COLORONCOLOR, 0, -1));
  for (LONG y = 0; y < 4; ++y)
    for (LONG x = 0; x < 8; ++x) EXPECT_EQ(surface.At(x, y), PictureAt(x / 2, y / 2)) << x << "," << y;
  EXPECT_EQ(surface.At(8, 0), kWhite);

  // A part of the picture: its right half's top row.
  surface.Fill(kWhite);
  RECT part{2, 0, 4, 1};
  RECT at{0, 0, 2, 1};
  ASSERT_TRUE(PaintDIB(0, surface.dc(), &at, nullptr, dib.get(), &part, SRCCOPY, COLORONCOLOR, 0, -1));
  EXPECT_EQ(surface.At(0, 0), kRed);
  EXPECT_EQ(surface.At(1, 0), kGreen);
  EXPECT_EQ(surface.At(0, 1), kWhite);
}

TEST(PaintDib, CompressedAndPlainPicturesPaintAlike) {
  for (const DibSpec spec : {DibSpec{9, 4, 4}, DibSpec{7, 6, 8}}) {
    const Block plain(MakeDibBytes(spec));
    const Block packed(ConvertDIB(plain.get(), 100, spec.bitCount == 4 ? BI_RLE4 : BI_RLE8));
    ASSERT_TRUE(packed);
    std::vector<COLORREF> painted[2];
    for (int i = 0; i < 2; ++i) {
      KxTestSurface surface(20, 14, 24, kWhite);
      RECT destination{1, 1, 1 + 2 * spec.width, 1 + 2 * spec.height};
      RECT source{0, 0, 0, 0};
      ASSERT_TRUE(PaintDIB(0, surface.dc(), &destination, nullptr, (i == 0 ? plain : packed).get(), &source, SRCCOPY,
                           COLORONCOLOR, 0, -1));
      painted[i] = surface.Colours();
    }
    EXPECT_EQ(painted[0], painted[1]);
    EXPECT_NE(std::count(painted[0].begin(), painted[0].end(), kWhite), 20 * 14);
  }
}

TEST(PaintDib, NothingIsDrawnWithoutPixels) {
  const Block dib = RedGreenBlue();
  KxTestSurface surface(6, 6, 24, kWhite);
  RECT source{0, 0, 0, 0};
  RECT flat{1, 1, 5, 1};
  RECT sourceFlat{0, 0, 4, 0};
  RECT destination{0, 0, 4, 4};
  // An empty destination takes the source rectangle; an empty source becomes the whole picture.
  EXPECT_TRUE(PaintDIB(0, surface.dc(), &flat, nullptr, dib.get(), &sourceFlat, SRCCOPY, COLORONCOLOR, 0, -1));
  EXPECT_FALSE(PaintDIB(0, surface.dc(), &destination, nullptr, nullptr, &source, SRCCOPY, COLORONCOLOR, 0, -1));
  const Block zero(
      HexBytes("28000000 00000000 00000000 0100 1800 00000000 00000000 00000000 00000000 00000000 00000000"));
  EXPECT_FALSE(PaintDIB(0, surface.dc(), &destination, nullptr, zero.get(), &source, SRCCOPY, COLORONCOLOR, 0, -1));
}

TEST(PaintDib, BandsAreSmallestPowersOfTwoUnderTheLimit) {
  EXPECT_EQ(KxDibBandCount(24, 100, 100), 1);
  EXPECT_EQ(KxDibBandCount(24, 4096, 4096), 1);     // 48 MiB
  EXPECT_EQ(KxDibBandCount(32, 4097, 4096), 2);     // just past 64 MiB
  EXPECT_EQ(KxDibBandCount(24, 16384, 16384), 4);   // 768 MiB: 48 MiB bands
  EXPECT_EQ(KxDibBandCount(1, 100000, 100000), 1);  // under a byte a pixel
}

TEST(PaintDib, BandsPaintWhatOneStretchPaints) {
  const Block dib(MakeDibBytes({8, 6, 24}));
  const KxLockedDib locked(dib.get());
  const auto view = locked.View();
  ASSERT_TRUE(view);
  // Whole multiples, so that each band's source edges fall on pixels.
  for (const RECT destination : {RECT{1, 2, 17, 18}, RECT{0, 0, 8, 16}}) {
    const RECT source{2, 1, 6, 5};  // 4 x 4 of the picture, stretched unevenly in the second case
    KxTestSurface whole(40, 32, 24, kWhite);
    SetStretchBltMode(whole.dc(), COLORONCOLOR);
    ASSERT_NE(StretchDIBits(whole.dc(), destination.left, destination.top, destination.right - destination.left,
                            destination.bottom - destination.top, source.left, view->layout.height - source.bottom, 4,
                            4, view->bits.data(), view->Info(), DIB_RGB_COLORS, SRCCOPY),
              0);
    KxTestSurface banded(40, 32, 24, kWhite);
    SetStretchBltMode(banded.dc(), COLORONCOLOR);
    ASSERT_TRUE(KxStretchDibInBands(banded.dc(), destination, source, *view, SRCCOPY, 2));
    EXPECT_EQ(banded.Colours(), whole.Colours());
  }
}

// A 24-bit picture whose middle two columns are the key colour (magenta).
Block Keyed() {
  return Block(HexBytes(R"(
    28000000 04000000 02000000 0100 1800 00000000 18000000 00000000 00000000 00000000 00000000
    FF0000 FF00FF FF00FF 0000FF
    0000FF FF00FF FF00FF 00FF00
  )"));
}

TEST(PaintDib, TheKeyColourShowsTheBackgroundOnScreenAndPaper) {
  const Block dib = Keyed();
  const COLORREF key = RGB(255, 0, 255);
  for (const COLORREF background : {kWhite, kBlack, RGB(200, 180, 20)}) {
    for (const int mode : {0, 3}) {
      SCOPED_TRACE(testing::Message() << "mode " << mode << " background " << background);
      KxTestSurface surface(10, 6, 24, background);
      RECT destination{1, 1, 9, 5};  // twice the size
      RECT source{0, 0, 0, 0};
      ASSERT_TRUE(PaintDIB(mode, surface.dc(), &destination, nullptr, dib.get(), &source, SRCCOPY, COLORONCOLOR,
                           kKxDisplayTransparent, static_cast<LONG>(key)));
      for (LONG y = 0; y < 6; ++y)
        for (LONG x = 0; x < 10; ++x) {
          COLORREF expected = background;
          if (x >= 1 && x < 9 && y >= 1 && y < 5) {
            const LONG column = (x - 1) / 2;
            if (column == 0) expected = y < 3 ? kRed : kBlue;
            if (column == 3) expected = y < 3 ? kGreen : kRed;
          }
          EXPECT_EQ(surface.At(x, y), expected) << x << "," << y;
        }
    }
  }
}

TEST(PaintDib, WithoutTheTransparentFlagOrAsANestedPaintTheKeyIsDrawn) {
  const Block dib = Keyed();
  for (const auto& [mode, flags] : {std::pair{0, WORD{0}}, std::pair{kKxPaintNested, kKxDisplayTransparent}}) {
    KxTestSurface surface(4, 2, 24, kWhite);
    RECT destination{0, 0, 4, 2};
    RECT source{0, 0, 0, 0};
    ASSERT_TRUE(PaintDIB(mode, surface.dc(), &destination, nullptr, dib.get(), &source, SRCCOPY, COLORONCOLOR, flags,
                         static_cast<LONG>(RGB(255, 0, 255))));
    EXPECT_EQ(surface.At(1, 0), RGB(255, 0, 255));
  }
}

TEST(PaintDib, AMonochromePictureDropsTheColourTheKeyMatchChooses) {
  // 4 x 1: pixels 0 1 0 1 of black (entry 0) and blue (entry 1).
  const Block dib(HexBytes(R"(
    28000000 04000000 01000000 0100 0100 00000000 04000000 00000000 00000000 00000000 00000000
    00000000 FF000000
    50000000
  )"));
  const auto paint = [&](COLORREF deviceBackground, COLORREF key) {
    KxTestSurface surface(4, 1, 24, RGB(9, 9, 9));
    SetBkColor(surface.dc(), deviceBackground);
    RECT destination{0, 0, 4, 1};
    RECT source{0, 0, 0, 0};
    EXPECT_TRUE(PaintDIB(0, surface.dc(), &destination, nullptr, dib.get(), &source, SRCCOPY, COLORONCOLOR,
                         kKxDisplayTransparent, static_cast<LONG>(key)));
    return surface.Colours();
  };
  const COLORREF under = RGB(9, 9, 9);
  // The key is black against a light background: the colours change places
  // and the key becomes blue, now shown by the clear pixels, which are dropped.
  EXPECT_EQ(paint(kWhite, kBlack), (std::vector<COLORREF>{under, kBlack, under, kBlack}));
  // The key is blue against a light background: the same exchange, with black the key.
  EXPECT_EQ(paint(kWhite, kBlue), (std::vector<COLORREF>{kBlue, under, kBlue, under}));
  // Against a blue background with a blue key nothing is exchanged and blue is dropped.
  EXPECT_EQ(paint(kBlue, kBlue), (std::vector<COLORREF>{kBlack, under, kBlack, under}));
  // The caller's picture is left as it was.
  const std::vector<BYTE> bytes = BytesOf(dib.get());
  EXPECT_EQ(bytes[44], 0xFF);
}

TEST(ShrinkDib, SmallerPicturesAreNewBlocksOfTheSameDepth) {
  for (const WORD bits : {WORD{1}, WORD{4}, WORD{8}, WORD{16}, WORD{24}, WORD{32}}) {
    SCOPED_TRACE(bits);
    const Block dib(MakeDibBytes({21, 10, bits}));
    KxTestSurface surface(4, 4);
    const Block half(ShrinkDIB(surface.dc(), dib.get(), 2));
    ASSERT_TRUE(half);
    EXPECT_NE(half.get(), dib.get());
    const std::vector<BYTE> bytes = BytesOf(half.get());
    LONG width, height;
    WORD depth;
    std::memcpy(&width, bytes.data() + 4, 4);
    std::memcpy(&height, bytes.data() + 8, 4);
    std::memcpy(&depth, bytes.data() + 14, 2);
    EXPECT_EQ(width, 12);  // trunc(21 / 2) rounded up to 4
    EXPECT_EQ(height, 5);
    EXPECT_EQ(depth, bits);
  }
  const Block dib = RedGreenBlue();
  KxTestSurface surface(4, 4);
  const Block copy(ShrinkDIB(surface.dc(), dib.get(), 1));
  ASSERT_TRUE(copy);
  EXPECT_NE(copy.get(), dib.get());
  EXPECT_EQ(BytesOf(copy.get()), BytesOf(dib.get()));
  EXPECT_FALSE(Block(ShrinkDIB(surface.dc(), dib.get(), 5)));  // nothing left of it
  EXPECT_FALSE(Block(ShrinkDIB(surface.dc(), nullptr, 2)));

  // A DIB section gives a new packed DIB, never itself.
  const Block big(MakeDibBytes({21, 10, 24}));
  HBITMAP section = DIBToBitmap(big.get(), nullptr);
  ASSERT_NE(section, nullptr);
  const Block fromSection(ShrinkDIB(surface.dc(), section, 2));
  DeleteObject(section);
  ASSERT_TRUE(fromSection);
  EXPECT_NE(fromSection.get(), section);
  EXPECT_EQ(DIBHandleWidth(fromSection.get()), 12);
}

TEST(ShrinkDib, ThePixelsAreSampledColourOnColour) {
  const Block dib = RedGreenBlue();
  KxTestSurface surface(4, 4);
  const Block half(ShrinkDIB(surface.dc(), dib.get(), 2));
  ASSERT_TRUE(half);
  // 4 x 2 by 2: 2 rounded up to 4 wide, so the columns stay; one of the rows is kept whole.
  const std::vector<BYTE> rgb = DIBToRGBBuffer(half.get());
  ASSERT_EQ(rgb.size(), 12u);
  std::vector<COLORREF> row;
  for (size_t i = 0; i < 12; i += 3) row.push_back(RGB(rgb[i], rgb[i + 1], rgb[i + 2]));
  const std::vector<COLORREF> top{PictureAt(0, 0), PictureAt(1, 0), PictureAt(2, 0), PictureAt(3, 0)};
  const std::vector<COLORREF> bottom{PictureAt(0, 1), PictureAt(1, 1), PictureAt(2, 1), PictureAt(3, 1)};
  EXPECT_TRUE(row == top || row == bottom);
}

}  // namespace
}  // namespace quarn::test
