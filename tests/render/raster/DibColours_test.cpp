/*
 * Checks the colour queries on DIBs and the header arithmetic that finds their size, colour table
 * and pixels. The tests take a made picture, overwrite single header fields by byte offset and
 * look at how the answer changes. Queries that answer through a reference get 12345 beforehand, so
 * a colour left unchanged can be told from one that was set.
 */
#include "render/raster/DibColours.h"

#include <gtest/gtest.h>

#include "render/raster/DibHeader.h"
#include "tests/render/raster/DibFixtures.h"
#include "tests/support/HexBytes.h"

namespace quarn::test {
namespace {

// The offsets used here are those of the 40-byte header: 20 is biSizeImage, 32 biClrUsed and 36
// biClrImportant.
void SetDword(std::vector<BYTE>& bytes, size_t at, DWORD value) { std::memcpy(bytes.data() + at, &value, 4); }

// A 10 x 1 monochrome picture (black, then blue) with the first `set` pixels set.
std::vector<BYTE> Monochrome(int set) {
  std::vector<BYTE> bytes = MakeDibBytes({10, 1, 1});
  // Table entries are stored blue, green, red, zero, so the second one is pure blue.
  const BYTE table[8] = {0, 0, 0, 0, 0xFF, 0, 0, 0};
  std::memcpy(bytes.data() + 40, table, sizeof table);
  // The pixels follow 40 bytes of header and 8 of table. The single row is 4 bytes long, so at
  // most 32 bits can be set.
  BYTE* row = bytes.data() + 48;
  std::memset(row, 0, 4);
  // 32 bits in the row's four bytes; the row's own 10 pixels plus padding count.
  for (int i = 0; i < set; ++i) row[i / 8] |= static_cast<BYTE>(0x80 >> (i % 8));
  return bytes;
}

TEST(DibColours, TheDominantColourOfAMonochromePicture) {
  const struct {
    // The padding bits count as well: 16 set bits already cover all ten visible pixels, yet the
    // answer is still the first colour.
    int setBits;
    LONG expected;
  } cases[] = {
      {23, RGB(0, 0, 255)},  // 70 % of the image size's 32 bits
      {16, RGB(0, 0, 0)},    // exactly half is not more than half
      {17, RGB(0, 0, 255)},
      {3, RGB(0, 0, 0)},
  };
  for (const auto& c : cases) {
    const Block dib(Monochrome(c.setBits));
    LONG colour = 12345;
    DIBMonochromeColor(dib.get(), colour);
    EXPECT_EQ(colour, c.expected) << c.setBits;
  }
  // One colour in the table: white. Not monochrome: unchanged.
  std::vector<BYTE> single = Monochrome(3);
  SetDword(single, 32, 1);
  const Block one(single);
  LONG colour = 12345;
  DIBMonochromeColor(one.get(), colour);
  EXPECT_EQ(colour, RGB(255, 255, 255));
  const Block eight(MakeDibBytes({4, 4, 8}));
  colour = 12345;
  DIBMonochromeColor(eight.get(), colour);
  EXPECT_EQ(colour, 12345);
  EXPECT_TRUE(DIBIsMonochrome(one.get()));
  EXPECT_FALSE(DIBIsMonochrome(eight.get()));
}

TEST(DibColours, TheTransparentColourOfAPalettePicture) {
  const auto colourOf = [](std::vector<BYTE> bytes) {
    const Block dib(bytes);
    LONG colour = 12345;
    DIBTransparentColor(dib.get(), colour);
    return colour;
  };
  std::vector<BYTE> bytes = MakeDibBytes({4, 4, 8});
  SetDword(bytes, 36, 261);
  // Entry 4 lies 4 * 4 = 16 bytes into the table. It holds 21, 251, 12 as blue, green, red, so the
  // expected colour is RGB(12, 251, 21).
  const BYTE* entry4 = bytes.data() + 40 + 16;
  EXPECT_EQ(colourOf(bytes), static_cast<LONG>(RGB(entry4[2], entry4[1], entry4[0])));
  std::vector<BYTE> noImageSize = bytes;
  // Without an image size the mark is not followed and the colour stays as it was.
  SetDword(noImageSize, 20, 0);
  EXPECT_EQ(colourOf(noImageSize), 12345);
  std::vector<BYTE> pastTable = bytes;
  // Index 256 is one past the last entry, 255.
  SetDword(pastTable, 36, 257 + 256);
  EXPECT_EQ(colourOf(pastTable), 12345);
  std::vector<BYTE> plainCount = bytes;
  // 256 is still an ordinary count of important colours; marks begin at 257.
  SetDword(plainCount, 36, 256);
  EXPECT_EQ(colourOf(plainCount), 12345);
  std::vector<BYTE> wide = MakeDibBytes({4, 4, 24});
  SetDword(wide, 36, 257);
  EXPECT_EQ(colourOf(wide), 12345);
}

TEST(DibColours, RgbBufferIsRedGreenBlueFromTheBottomRow) {
  // 2 x 2, 24 bits: bottom row red, green; top row blue, white.
  const Block dib(HexBytes(R"(
    28000000 02000000 02000000 0100 1800 00000000 10000000 00000000 00000000 00000000 00000000
    0000FF 00FF00 0000   FF0000 FFFFFF 0000
  )"));
  // The two padding bytes of each row are left out, so 2 x 2 pixels give exactly 12 bytes.
  EXPECT_EQ(DIBToRGBBuffer(dib.get()), (std::vector<BYTE>{255, 0, 0, 0, 255, 0, 0, 0, 255, 255, 255, 255}));
  // RLE8 is decoded first.
  const Block packed(HexBytes(R"(
    28000000 02000000 01000000 0100 0800 01000000 06000000 00000000 00000000 02000000 00000000
    0000FF00 00FF0000   0200 0000 0001
  )"));
  // The code 02 00 is a run of two pixels of entry 0, which is red; 00 00 ends the row and 00 01
  // the picture.
  EXPECT_EQ(DIBToRGBBuffer(packed.get()), (std::vector<BYTE>{255, 0, 0, 255, 0, 0}));
  EXPECT_TRUE(DIBToRGBBuffer(nullptr).empty());
}

TEST(DibHeader, LayoutRulesOfBothHeaders) {
  std::vector<BYTE> info = MakeDibBytes({9, 5, 4});
  EXPECT_EQ(DIBWidth(info.data()), 9);
  EXPECT_EQ(DIBHeight(info.data()), 5);
  EXPECT_EQ(DIBNumColors(info.data()), 16);
  EXPECT_EQ(PaletteSize(info.data()), 64);
  EXPECT_EQ(FindDIBBits(info.data()), info.data() + 40 + 64);
  // A biClrUsed other than zero replaces the full count of the depth: 3 entries, 12 bytes.
  SetDword(info, 32, 3);
  EXPECT_EQ(DIBNumColors(info.data()), 3);
  EXPECT_EQ(PaletteSize(info.data()), 12);

  const std::vector<BYTE> fields = MakeDibBytes({5, 3, 16, true});
  EXPECT_EQ(DIBNumColors(fields.data()), 0);
  // The three masks are not counted as colours, but the pixels still start after them, at 40 + 12.
  EXPECT_EQ(FindDIBBits(fields.data()), fields.data() + 52);

  // A core header: 16-bit sizes and three-byte colour entries.
  const std::vector<BYTE> core = HexBytes("0C000000 0300 0200 0100 0100  000000 FFFFFF  00000000 00000000");
  EXPECT_EQ(DIBWidth(core.data()), 3);
  EXPECT_EQ(DIBHeight(core.data()), 2);
  EXPECT_EQ(PaletteSize(core.data()), 6);
  // 12 bytes of header and two entries of three bytes each.
  EXPECT_EQ(FindDIBBits(core.data()), core.data() + 18);
  const Block coreBlock(core);
  EXPECT_EQ(DIBHandleWidth(coreBlock.get()), 3);
  EXPECT_EQ(DIBHandleHeight(coreBlock.get()), 2);
  EXPECT_TRUE(DIBIsMonochrome(coreBlock.get()));
  EXPECT_EQ(DIBHandleWidth(nullptr), 0);
}

TEST(DibHeader, InitBitmapInfoHeaderRoundsTheDepth) {
  // Depths between the supported ones go up to the next, and 16 and 32 both become 24. Rows are
  // padded to four bytes: 10 pixels of 24 bits take 30 bytes, padded to 32, and three rows make
  // 96.
  const struct {
    int bits;
    WORD expected;
    DWORD image;  // for 10 x 3
  } cases[] = {{0, 1, 12}, {1, 1, 12}, {2, 4, 24}, {4, 4, 24}, {5, 8, 36}, {8, 8, 36}, {16, 24, 96}, {32, 24, 96}};
  for (const auto& c : cases) {
    BITMAPINFOHEADER header;
    // Filled with a non-zero pattern so that a field the function fails to write shows up in the
    // checks for zero.
    std::memset(&header, 0xAB, sizeof header);
    InitBitmapInfoHeader(&header, 10, 3, c.bits);
    EXPECT_EQ(header.biSize, 40u);
    EXPECT_EQ(header.biWidth, 10);
    EXPECT_EQ(header.biHeight, 3);
    EXPECT_EQ(header.biPlanes, 1);
    EXPECT_EQ(header.biBitCount, c.expected) << c.bits;
    EXPECT_EQ(header.biSizeImage, c.image) << c.bits;
    EXPECT_EQ(header.biCompression, 0u);
    EXPECT_EQ(header.biClrUsed, 0u);
    EXPECT_EQ(header.biClrImportant, 0u);
    EXPECT_EQ(header.biXPelsPerMeter, 0);
  }
}

}  // namespace
}  // namespace quarn::test
