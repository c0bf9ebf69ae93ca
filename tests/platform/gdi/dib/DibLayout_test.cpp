/*
 * Builds device-independent bitmap headers in memory and checks the layout that KxDibLayoutOf and
 * KxMakeDibLayout work out from them: stride, image size, colour table, channel masks and row
 * order. HeaderImage lays out a 40-byte header plus a tail, and its Layout() passes the length of
 * the whole buffer, so the tail decides whether a table or masks fit. Tests that need table or
 * mask contents write them into the buffer before calling Layout(). Bad headers are expected to
 * yield an empty optional.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "platform/gdi/dib/DibPixels.h"

namespace {

// A packed header with room for a colour table or masks after it.
struct HeaderImage {
  std::vector<BYTE> bytes;
  explicit HeaderImage(LONG width, LONG height, WORD bitCount, DWORD compression = BI_RGB, DWORD used = 0,
                       size_t tail = 0) {
    BITMAPINFOHEADER header{};
    header.biSize = 40;
    header.biWidth = width;
    header.biHeight = height;
    header.biPlanes = 1;
    header.biBitCount = bitCount;
    header.biCompression = compression;
    header.biClrUsed = used;
    // The resize zero-fills the tail, so table entries are black and masks are zero until a test
    // writes them.
    bytes.resize(40 + tail);
    std::memcpy(bytes.data(), &header, 40);
  }
  // Points into bytes, so the result is valid only while this object lives and the vector is not
  // resized.
  const BITMAPINFO* Info() const { return reinterpret_cast<const BITMAPINFO*>(bytes.data()); }
  std::optional<KxDibLayout> Layout() const { return KxDibLayoutOf(Info(), bytes.size()); }
};

TEST(DibLayout, RowsRoundToFourBytesAndTablesFollowTheDepth) {
  struct Case {
    LONG width;
    WORD bits;
    size_t stride;
    size_t colours;
  };
  // A row is rounded up to whole 32-bit units. 33 pixels of 1 bit need 33 bits, so two units or 8
  // bytes; 5 pixels of 24 bits need 15 bytes, so 16.
  const Case cases[] = {{1, 1, 4, 2},  {33, 1, 8, 2}, {7, 4, 4, 16},  {9, 4, 8, 16},  {3, 8, 4, 256}, {5, 8, 8, 256},
                        {3, 16, 8, 0}, {1, 24, 4, 0}, {3, 24, 12, 0}, {5, 24, 16, 0}, {3, 32, 12, 0}};
  for (const Case& c : cases) {
    // The tail is exactly the full table, so a layout that asked for one more entry would not fit
    // the block.
    HeaderImage image(c.width, 3, c.bits, BI_RGB, 0, c.colours * 4);
    const auto layout = image.Layout();
    ASSERT_TRUE(layout) << c.width << "x" << c.bits;
    EXPECT_EQ(layout->stride, c.stride) << c.width << "x" << c.bits;
    EXPECT_EQ(layout->imageBytes, c.stride * 3);
    EXPECT_EQ(layout->colours.size(), c.colours);
    EXPECT_EQ(layout->headerBytes, 40 + c.colours * 4);
    EXPECT_FALSE(layout->topDown);
  }
}

TEST(DibLayout, NegativeHeightIsTopDownAndUsedColoursShortenTheTable) {
  // Three used colours take 12 bytes, which is all the tail holds; the 256 entries of a full 8-bit
  // table would not fit.
  HeaderImage image(4, -6, 8, BI_RGB, 3, 12);
  image.bytes[40 + 4 + 2] = 0xAB;  // red of entry 1
  const auto layout = image.Layout();
  ASSERT_TRUE(layout);
  EXPECT_TRUE(layout->topDown);
  // The sign moves into topDown, and height keeps the magnitude: -6 becomes 6.
  EXPECT_EQ(layout->height, 6);
  ASSERT_EQ(layout->colours.size(), 3u);
  EXPECT_EQ(layout->colours[1].rgbRed, 0xAB);
  EXPECT_EQ(layout->headerBytes, 52u);

  // A true-colour DIB's optional table is skipped, not used.
  HeaderImage trueColour(4, 2, 24, BI_RGB, 2, 8);
  const auto skipped = trueColour.Layout();
  ASSERT_TRUE(skipped);
  EXPECT_TRUE(skipped->colours.empty());
  EXPECT_EQ(skipped->headerBytes, 48u);
}

TEST(DibLayout, MasksDefaultOrFollowTheHeader) {
  // Without BI_BITFIELDS nothing is read after the header: 16 bits default to 5-5-5, and 32 bits
  // to one byte a channel.
  const auto rgb16 = HeaderImage(2, 2, 16).Layout();
  ASSERT_TRUE(rgb16);
  EXPECT_EQ(rgb16->redMask, 0x7C00u);
  EXPECT_EQ(rgb16->greenMask, 0x03E0u);
  EXPECT_EQ(rgb16->blueMask, 0x001Fu);
  const auto rgb32 = HeaderImage(2, 2, 32).Layout();
  ASSERT_TRUE(rgb32);
  EXPECT_EQ(rgb32->redMask, 0xFF0000u);
  EXPECT_EQ(rgb32->blueMask, 0xFFu);

  // The 12-byte tail holds three DWORD masks, which count as header bytes: 40 + 12 = 52.
  HeaderImage fields(2, 2, 16, BI_BITFIELDS, 0, 12);
  const DWORD masks[3] = {0xF800, 0x07E0, 0x001F};
  std::memcpy(fields.bytes.data() + 40, masks, 12);
  const auto layout565 = fields.Layout();
  ASSERT_TRUE(layout565);
  EXPECT_EQ(layout565->redMask, 0xF800u);
  EXPECT_EQ(layout565->greenMask, 0x07E0u);
  EXPECT_EQ(layout565->headerBytes, 52u);

  // Masks that overlap or pass the pixel are refused.
  const DWORD overlapping[3] = {0xFC00, 0x07E0, 0x001F};
  // 0xFC00 and 0x07E0 share the bit 0x0400.
  std::memcpy(fields.bytes.data() + 40, overlapping, 12);
  EXPECT_FALSE(fields.Layout());
  // 0xF0000 lies in bits 16 to 19, above a 16-bit pixel.
  const DWORD wide[3] = {0xF0000, 0x07E0, 0x001F};
  std::memcpy(fields.bytes.data() + 40, wide, 12);
  EXPECT_FALSE(fields.Layout());
}

TEST(DibLayout, CoreHeaderHasThreeByteEntries) {
  std::vector<BYTE> bytes(12 + 2 * 3);
  // After the 4-byte size come four WORDs: width, height, planes and bit count.
  const WORD core[4] = {9, 5, 1, 1};
  const DWORD size = 12;
  std::memcpy(bytes.data(), &size, 4);
  std::memcpy(bytes.data() + 4, core, 8);
  bytes[12 + 3] = 0x10;  // blue of entry 1
  bytes[12 + 5] = 0x30;  // red of entry 1
  const auto layout = KxDibLayoutOf(reinterpret_cast<const BITMAPINFO*>(bytes.data()), bytes.size());
  ASSERT_TRUE(layout);
  EXPECT_EQ(layout->width, 9);
  EXPECT_EQ(layout->height, 5);
  EXPECT_EQ(layout->stride, 4u);
  ASSERT_EQ(layout->colours.size(), 2u);
  // The three-byte entry is widened to an RGBQUAD whose reserved byte is zero.
  EXPECT_EQ(layout->colours[1], (RGBQUAD{0x10, 0, 0x30, 0}));
  EXPECT_EQ(layout->headerBytes, 18u);
}

TEST(DibLayout, BadOrOverflowingHeadersAreRefused) {
  struct Case {
    const char* what;
    LONG width;
    LONG height;
    WORD bits;
    DWORD compression;
    DWORD used;
  };
  // The limit cases turn on the product: 0x4000 pixels of 4 bytes make a 0x10000-byte row, and
  // 0x8000 such rows reach 2^31 bytes.
  const Case cases[] = {
      {"zero width", 0, 4, 24, BI_RGB, 0},
      {"negative width", -3, 4, 24, BI_RGB, 0},
      {"zero height", 4, 0, 24, BI_RGB, 0},
      {"smallest height", 4, INT32_MIN, 24, BI_RGB, 0},
      {"depth 2", 4, 4, 2, BI_RGB, 0},
      {"depth 0", 4, 4, 0, BI_RGB, 0},
      {"unknown compression", 4, 4, 24, 7, 0},
      {"RLE8 at 4 bits", 4, 4, 4, BI_RLE8, 0},
      {"RLE4 at 8 bits", 4, 4, 8, BI_RLE4, 0},
      {"top-down RLE", 4, -4, 8, BI_RLE8, 0},
      {"bit fields at 24", 4, 4, 24, BI_BITFIELDS, 0},
      {"row overflows", 0x7FFFFFFF, 1, 32, BI_RGB, 0},
      {"image overflows", 0x10000, 0x10000, 32, BI_RGB, 0},
      {"image just past the limit", 0x4000, 0x8000, 32, BI_RGB, 0},
      {"table past the block", 4, 4, 8, BI_RGB, 0},
      {"used colours past the block", 4, 4, 24, BI_RGB, 0x40000000},
  };
  for (const Case& c : cases) {
    // An 8-bit image gets 1020 bytes of tail, one entry short of the 1024 its full table needs.
    HeaderImage image(c.width, c.height, c.bits, c.compression, c.used, c.bits == 8 ? 255 * 4 : 0);
    EXPECT_FALSE(image.Layout()) << c.what;
  }
  // The same image one row shorter fits.
  EXPECT_TRUE(HeaderImage(0x4000, 0x7FFF, 32).Layout());

  HeaderImage shortBlock(4, 4, 24);
  EXPECT_FALSE(KxDibLayoutOf(shortBlock.Info(), 39));
  EXPECT_FALSE(KxDibLayoutOf(nullptr, 40));
  shortBlock.bytes[0] = 20;  // a header size between the known ones
  EXPECT_TRUE(shortBlock.Layout() == std::nullopt);
}

TEST(DibLayout, MadeLayoutsRefuseOverflow) {
  EXPECT_FALSE(KxMakeDibLayout(0x10000, 0x10000, false, 32));
  EXPECT_FALSE(KxMakeDibLayout(-1, 4, false, 32));
  EXPECT_FALSE(KxMakeDibLayout(4, 4, false, 2));
  // Five 4-bit pixels take 20 bits, so the stride is 4; the table gets all 16 entries of the
  // depth.
  const auto layout = KxMakeDibLayout(5, 3, true, 4);
  ASSERT_TRUE(layout);
  EXPECT_EQ(layout->stride, 4u);
  EXPECT_EQ(layout->colours.size(), 16u);
}

}  // namespace
