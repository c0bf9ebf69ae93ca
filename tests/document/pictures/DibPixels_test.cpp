/*
 * Checks the conversion of packed DIBs to RGB bytes and the two ways a key colour is taken from
 * them. Each test builds a BMP image from hex, and Dib strips its file header and checks the
 * layout, which the functions under test then take along with the bytes. Colours come back as
 * 0xBBGGRR, and a colour variable preset to -1 shows when a function left it alone.
 */
#include "document/pictures/DibPixels.h"

#include <gtest/gtest.h>

#include "tests/document/pictures/BitmapFixtures.h"

namespace {

// The span views the vector in the same object, so a Dib is built in place and not copied. value()
// throws if the layout check refuses, which fails the test at once.
struct Dib {
  std::vector<std::uint8_t> file;
  std::span<const BYTE> bytes;
  KxPackedDibLayout layout;
  explicit Dib(std::vector<std::uint8_t> f) : file(std::move(f)) {
    bytes = std::span<const BYTE>(file).subspan(kBitmapFileHeaderBytes);
    layout = KxCheckPackedDib(bytes).value();
  }
};

// The file stores 0000FF 00FF00 as blue, green, red; the copy turns each pixel round and leaves
// out the two padding bytes, giving 6 bytes.
TEST(DibPixels, RgbCopyIsRedGreenBlue) {
  const Dib dib(quarn::test::RedGreenBmp());
  EXPECT_EQ((std::vector<BYTE>{0xFF, 0, 0, 0, 0xFF, 0}), KxDibToRgb(dib.bytes, dib.layout));
}

// The set bit picks palette entry 1, blue; the 8-bit pixel 00 picks entry 0, red.
TEST(DibPixels, PalettisedPixelsAreLookedUp) {
  const Dib mono(quarn::test::MonochromeBmp("80"));
  EXPECT_EQ((std::vector<BYTE>{0, 0, 0xFF}), KxDibToRgb(mono.bytes, mono.layout));
  const Dib keyed(quarn::test::KeyedBmp("00000000"));
  EXPECT_EQ((std::vector<BYTE>{0xFF, 0, 0}), KxDibToRgb(keyed.bytes, keyed.layout));
}

// Height FEFFFFFF is -2, meaning top-down rows, yet the blue bottom row comes first in the result.
// In the 16-bit case 007C reads as 0x7C00, red 31 of 31, which widens to 0xFF.
TEST(DibPixels, TrueColourRowsComeBottomRowFirst) {
  // 1 x 2, 32 bits, rows stored top-down: red on top, blue below.
  const Dib topDown(quarn::test::HexBytes(R"(
    424D | 3E000000 | 0000 | 0000 | 36000000
    28000000 | 01000000 | FEFFFFFF | 0100 | 2000
    00000000 | 08000000 | 00000000 | 00000000 | 00000000 | 00000000
    0000FF00 | FF000000
  )"));
  EXPECT_EQ((std::vector<BYTE>{0, 0, 0xFF, 0xFF, 0, 0}), KxDibToRgb(topDown.bytes, topDown.layout));
  // 1 x 1, 16 bits of 5-5-5: full red.
  const Dib fiveFiveFive(quarn::test::HexBytes(R"(
    424D | 3A000000 | 0000 | 0000 | 36000000
    28000000 | 01000000 | 01000000 | 0100 | 1000
    00000000 | 04000000 | 00000000 | 00000000 | 00000000 | 00000000
    007C | 0000
  )"));
  EXPECT_EQ((std::vector<BYTE>{0xFF, 0, 0}), KxDibToRgb(fiveFiveFive.bytes, fiveFiveFive.layout));
}

TEST(DibPixels, MonochromeColourIsTheInkOfASetBit) {
  struct Case {
    const char* pixel;
    LONG expected;
  };
  for (const Case c : {Case{"80", 0xFF0000}, Case{"00", 0x000000}, Case{"7F", 0x000000}}) {
    const Dib dib(quarn::test::MonochromeBmp(c.pixel));
    LONG colour = -1;
    KxDibMonochromeColor(dib.bytes, dib.layout, colour);
    EXPECT_EQ(c.expected, colour) << c.pixel;  // bits past the width do not count
  }
  const Dib colourful(quarn::test::RedGreenBmp());
  LONG colour = -1;
  KxDibMonochromeColor(colourful.bytes, colourful.layout, colour);
  EXPECT_EQ(-1, colour);
}

// The count's bytes are little-endian: 01010000 is 257 and names the first palette entry, 258 the
// second. 259 points past the two colours, and 256 and 0 name none, so the colour stays -1.
TEST(DibPixels, TransparentColourComesFromTheImportantColourCount) {
  struct Case {
    const char* important;
    LONG expected;
  };
  for (const Case c : {Case{"01010000", 0x0000FF}, Case{"02010000", 0x00FF00}, Case{"03010000", -1},
                       Case{"00010000", -1}, Case{"00000000", -1}}) {
    const Dib dib(quarn::test::KeyedBmp(c.important));
    LONG colour = -1;
    KxDibTransparentColor(dib.bytes, dib.layout, colour);
    EXPECT_EQ(c.expected, colour) << c.important;
  }
}

}  // namespace
