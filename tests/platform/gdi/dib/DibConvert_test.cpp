/*
 * Checks how DIB pixels are stored at each depth, how raw values map to colours, and how
 * KxConvertDib moves images between depths. Dib keeps a layout together with zeroed image bytes,
 * and Pixels gives a view over both for reading and writing. The conversion tests that succeed
 * fill a source through that view, convert it, and compare stored bytes or colours.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/gdi/dib/DibConvert.h"

namespace {

// An owned DIB of one layout, for tests.
struct Dib {
  // Declared before bits, because the constructor sizes bits from layout.imageBytes.
  KxDibLayout layout;
  std::vector<BYTE> bits;
  Dib(LONG width, LONG height, WORD bitCount, bool topDown = false)
      : layout(*KxMakeDibLayout(width, height, topDown, bitCount)), bits(layout.imageBytes, 0) {
    if (bitCount <= 8) layout.colours = KxDefaultColourTable(bitCount);
  }
  // The view follows later changes to the layout, as the shortened colour table below shows, and
  // is valid only while this Dib lives.
  KxDibPixels Pixels() { return KxDibPixels(layout, bits.data()); }
};

TEST(DibPixels, RawValuesLandAtTheirBitsInEitherOrientation) {
  // Pixel (x, y) of a 3 x 2 DIB at each depth: where its bits are stored.
  struct Case {
    WORD bits;
    DWORD raw;
    size_t byteAt;  // in the bottom-up image, for pixel (1, 0): the top row is stored last
    BYTE expected;
  };
  const Case cases[] = {{1, 1, 4, 0x40},       {4, 0xA, 4, 0x0A},       {8, 0x5C, 5, 0x5C},
                        {16, 0x1234, 6, 0x34}, {24, 0x123456, 7, 0x56}, {32, 0x89ABCDEF, 8, 0xEF}};
  for (const Case& c : cases) {
    Dib bottomUp(3, 2, c.bits);
    auto pixels = bottomUp.Pixels();
    pixels.SetRaw(1, 0, c.raw);
    const size_t stride = bottomUp.layout.stride;
    // At 24 bits the stride is 12, so byte 7 becomes 15: one whole row of 12 and then the 3 bytes
    // of pixel 0. A top-down image stores this row first, so the stride is taken off again below.
    const size_t offset = c.byteAt - 4 + stride;  // byteAt counts from a 4-byte row
    EXPECT_EQ(bottomUp.bits[offset], c.expected) << c.bits;
    EXPECT_EQ(pixels.Raw(1, 0), c.raw) << c.bits;
    // At 1 and 4 bits this neighbour shares the byte just written.
    EXPECT_EQ(pixels.Raw(0, 0), 0u) << c.bits;
    EXPECT_EQ(pixels.Raw(2, 1), 0u) << c.bits;

    Dib topDown(3, 2, c.bits, true);
    auto top = topDown.Pixels();
    top.SetRaw(1, 0, c.raw);
    EXPECT_EQ(topDown.bits[offset - stride], c.expected) << c.bits;
  }
}

TEST(DibPixels, ColoursThroughMasksAndTables) {
  Dib rgb16(1, 1, 16);
  auto p16 = rgb16.Pixels();
  EXPECT_EQ(p16.RawOf(RGB(255, 255, 255)), 0x7FFFu);
  EXPECT_EQ(p16.ColourOfRaw(0x7FFF), RGB(255, 255, 255));
  // Channels are cut to five bits, not rounded: 0x08 gives 1 and 0x07 gives 0.
  EXPECT_EQ(p16.RawOf(RGB(0x80, 0x08, 0x07)), (0x10u << 10) | (0x01u << 5));
  // Five bits widen by repeating their top bits: 10000 -> 10000100.
  EXPECT_EQ(p16.ColourOfRaw(0x10u << 10), RGB(0x84, 0, 0));

  Dib fields(1, 1, 16);
  fields.layout.compression = BI_BITFIELDS;
  fields.layout.redMask = 0xF800;
  fields.layout.greenMask = 0x07E0;
  fields.layout.blueMask = 0x001F;
  auto p565 = fields.Pixels();
  EXPECT_EQ(p565.RawOf(RGB(255, 255, 255)), 0xFFFFu);
  EXPECT_EQ(p565.ColourOfRaw(0x07E0), RGB(0, 255, 0));
  // Green has six bits here, so the value 1 widens to 00000100, which is 4.
  EXPECT_EQ(p565.ColourOfRaw(0x0020), RGB(0, 4, 0));

  Dib rgb24(1, 1, 24);
  // Raw 24-bit values hold red at the top, the reverse of COLORREF, where red is the low byte.
  EXPECT_EQ(rgb24.Pixels().RawOf(RGB(1, 2, 3)), 0x010203u);
  EXPECT_EQ(rgb24.Pixels().ColourOfRaw(0x010203), RGB(1, 2, 3));

  Dib palette(1, 1, 4);
  auto p4 = palette.Pixels();
  EXPECT_EQ(p4.RawOf(RGB(0xFF, 0, 0)), 9u);
  EXPECT_EQ(p4.RawOf(RGB(0xF0, 0x10, 0x10)), 9u);  // nearest
  EXPECT_EQ(p4.RawOf(RGB(0xC8, 0xC0, 0xB8)), 7u);  // light grey, not white
  EXPECT_EQ(p4.ColourOfRaw(3), RGB(0x80, 0x80, 0));
  palette.layout.colours.resize(2);
  EXPECT_EQ(p4.ColourOfRaw(3), RGB(0, 0, 0));  // past a short table
}

// A picture of colours every depth keeps exactly: those of the 4-bit table.
std::vector<COLORREF> SixteenColourPicture(LONG width, LONG height) {
  const auto table = KxDefaultColourTable(4);
  std::vector<COLORREF> picture;
  for (LONG i = 0; i < width * height; ++i) {
    // Stepping by 7 modulo 16 repeats no entry within a row of 13, and the row number shifts the
    // pattern. At that width the first row lacks entries 2, 9 and 11, which the second supplies.
    const RGBQUAD& q = table[static_cast<size_t>((i * 7 + i / width) % 16)];
    picture.push_back(RGB(q.rgbRed, q.rgbGreen, q.rgbBlue));
  }
  return picture;
}

TEST(DibConvert, EveryDepthToEveryDepthAndBack) {
  const LONG width = 13, height = 5;
  const auto picture = SixteenColourPicture(width, height);
  // One bit is left out because two colours cannot carry this picture back.
  const WORD depths[] = {4, 8, 16, 24, 32};
  for (WORD fromBits : depths) {
    Dib from(width, height, fromBits);
    auto source = from.Pixels();
    for (LONG y = 0; y < height; ++y)
      for (LONG x = 0; x < width; ++x) source.SetColour(x, y, picture[y * width + x]);
    for (WORD toBits : depths) {
      for (bool topDown : {false, true}) {
        Dib to(width, height, toBits, topDown);
        ASSERT_TRUE(KxConvertDib(from.layout, from.bits.data(), to.layout, to.bits.data()));
        Dib back(width, height, fromBits);
        ASSERT_TRUE(KxConvertDib(to.layout, to.bits.data(), back.layout, back.bits.data()));
        // Sixteen bits are the only depth that drops colour bits on the way.
        if (toBits != 16 || fromBits == 16) {
          // A 16-bit source survives a trip through a palette: 0x80 is stored as 16 and read as
          // 0x84, the nearest entry gives 0x80, and that is stored as 16 again.
          EXPECT_EQ(back.bits, from.bits) << fromBits << " -> " << toBits << (topDown ? " top-down" : "");
        }
        auto target = to.Pixels();
        // 16 bits keep five of eight: 0x80 becomes 0x84 and 0xC0 0xC6.
        if (toBits != 16) {
          EXPECT_EQ(target.Colour(4, 3), picture[3 * width + 4]) << fromBits << " -> " << toBits;
        }
      }
    }
  }
}

TEST(DibConvert, PaletteTargetsTakeTheNearestEntryAndMonochromeSplitsAtMiddleGrey) {
  Dib from(4, 1, 24);
  auto source = from.Pixels();
  source.SetColour(0, 0, RGB(0x7F, 0x7F, 0x7F));
  source.SetColour(1, 0, RGB(0x81, 0x81, 0x81));
  source.SetColour(2, 0, RGB(250, 10, 10));
  source.SetColour(3, 0, RGB(0x33, 0x66, 0x99));
  Dib mono(4, 1, 1);
  ASSERT_TRUE(KxConvertDib(from.layout, from.bits.data(), mono.layout, mono.bits.data()));
  // 0x7F is 127 from black and 128 from white, while 0x81 is 129 and 126. Pixel 1 is the second
  // highest bit, hence 0x40.
  EXPECT_EQ(mono.bits[0], 0x40);  // 0, 1, 0, 0: only the lighter grey is nearer white
  Dib eight(4, 1, 8);
  ASSERT_TRUE(KxConvertDib(from.layout, from.bits.data(), eight.layout, eight.bits.data()));
  EXPECT_EQ(eight.Pixels().Colour(2, 0), RGB(255, 0, 0));
  EXPECT_EQ(eight.Pixels().Colour(3, 0), RGB(0x33, 0x66, 0x99));  // on the colour cube
}

TEST(DibConvert, SizesAndCompressionMustMatch) {
  Dib a(4, 4, 24), b(4, 5, 24);
  EXPECT_FALSE(KxConvertDib(a.layout, a.bits.data(), b.layout, b.bits.data()));
  Dib c(4, 4, 8);
  // The sizes match here, so the compression alone causes the refusal.
  c.layout.compression = BI_RLE8;
  EXPECT_FALSE(KxConvertDib(c.layout, c.bits.data(), a.layout, a.bits.data()));
}

TEST(DibConvert, DefaultTablesHaveThePlatformsSizesAndEnds) {
  EXPECT_EQ(KxDefaultColourTable(1).size(), 2u);
  const auto sixteen = KxDefaultColourTable(4);
  ASSERT_EQ(sixteen.size(), 16u);
  // RGBQUAD lists blue first, so this is dark red; entry 249 of the larger table is full red.
  EXPECT_EQ(sixteen[1], (RGBQUAD{0, 0, 0x80, 0}));
  EXPECT_EQ(sixteen[15], (RGBQUAD{0xFF, 0xFF, 0xFF, 0}));
  const auto full = KxDefaultColourTable(8);
  ASSERT_EQ(full.size(), 256u);
  EXPECT_EQ(full[0], (RGBQUAD{0, 0, 0, 0}));
  EXPECT_EQ(full[7], (RGBQUAD{0xC0, 0xC0, 0xC0, 0}));
  EXPECT_EQ(full[249], (RGBQUAD{0, 0, 0xFF, 0}));
  EXPECT_EQ(full[255], (RGBQUAD{0xFF, 0xFF, 0xFF, 0}));
  // Above 8 bits the pixels hold their colour directly, so there is no table.
  EXPECT_TRUE(KxDefaultColourTable(24).empty());
}

}  // namespace
