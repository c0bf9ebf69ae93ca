#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "platform/gdi/dib/DibRle.h"

namespace {

// An owned uncompressed DIB with a guard band after its bits, so that a
// write past them shows.
struct GuardedDib {
  static constexpr size_t kGuard = 64;
  static constexpr BYTE kGuardByte = 0xEE;
  KxDibLayout layout;
  std::vector<BYTE> bytes;
  GuardedDib(LONG width, LONG height, WORD bitCount)
      : layout(*KxMakeDibLayout(width, height, false, bitCount)), bytes(kGuard + layout.imageBytes + kGuard, 0) {
    std::fill(bytes.begin(), bytes.begin() + kGuard, kGuardByte);
    std::fill(bytes.end() - kGuard, bytes.end(), kGuardByte);
  }
  KxDibPixels Pixels() { return KxDibPixels(layout, bytes.data() + kGuard); }
  bool GuardsHold() const {
    for (size_t i = 0; i < kGuard; ++i)
      if (bytes[i] != kGuardByte || bytes[bytes.size() - 1 - i] != kGuardByte) return false;
    return true;
  }
  // Rows top first, one character a pixel ('0'-'9', 'a'-'f').
  std::vector<std::string> Picture() {
    auto pixels = Pixels();
    std::vector<std::string> rows;
    for (LONG y = 0; y < layout.height; ++y) {
      std::string row;
      for (LONG x = 0; x < layout.width; ++x) row += "0123456789abcdef"[pixels.Raw(x, y) & 0xF];
      rows.push_back(row);
    }
    return rows;
  }
};

TEST(DibRle, EightBitStreamWithEveryEscape) {
  // Rows are stored bottom-up: the first row of the stream is the picture's last.
  const std::vector<BYTE> stream = {
      3,    4,                 // run: 4 4 4
      0,    3,    1, 2, 3, 0,  // absolute run of 3, padded to a word
      0,    0,                 // end of line
      0,    2,    2, 1,        // delta: two right, one up
      2,    9,                 // run: 9 9 at x 2-3 of the third row from the bottom
      0,    0,                 // end of line
      0,    4,    5, 6, 7, 8,  // absolute run of 4, no padding
      0,    1,                 // end of bitmap
      0xAA, 0xAA,              // ignored after the end
  };
  GuardedDib dib(6, 4, 8);
  auto pixels = dib.Pixels();
  ASSERT_TRUE(KxDecodeRle(stream, 8, pixels));
  EXPECT_EQ(dib.Picture(), (std::vector<std::string>{"567800", "009900", "000000", "444123"}));
  EXPECT_TRUE(dib.GuardsHold());
}

TEST(DibRle, FourBitStreamAlternatesNibbles) {
  const std::vector<BYTE> stream = {
      5, 0x12,                                   // 1 2 1 2 1
      0, 3,    0x34, 0x50,                       // absolute 3 4 5: two bytes, a whole word
      0, 0,    0,    5,    0x67, 0x89, 0xA0, 0,  // absolute of 5: three bytes and a pad byte
      0, 1,
  };
  GuardedDib dib(8, 2, 4);
  auto pixels = dib.Pixels();
  ASSERT_TRUE(KxDecodeRle(stream, 4, pixels));
  EXPECT_EQ(dib.Picture(), (std::vector<std::string>{"6789a000", "12121345"}));
  EXPECT_TRUE(dib.GuardsHold());
}

TEST(DibRle, DamagedStreamsAreRefusedWithoutWritingOutside) {
  struct Case {
    const char* what;
    WORD bits;
    std::vector<BYTE> stream;
  };
  const std::vector<Case> cases = {
      {"run past the row", 8, {5, 1, 0, 1}},
      {"run past the row after others", 8, {3, 1, 2, 2, 0, 1}},
      {"absolute run past the row", 8, {0, 5, 1, 2, 3, 4, 5, 0, 0, 1}},
      {"absolute run past the stream", 8, {0, 4, 1, 2}},
      {"run past the last row", 8, {0, 0, 0, 0, 0, 0, 0, 0, 2, 7, 0, 1}},
      {"delta past the image", 8, {0, 2, 0, 5, 1, 1, 0, 1}},
      {"delta past the row", 8, {0, 2, 5, 0, 0, 1}},
      {"delta cut short", 8, {0, 2, 1}},
      {"no end of bitmap", 8, {2, 1}},
      {"odd byte at the end", 8, {2, 1, 0}},
      {"four-bit run past the row", 4, {5, 0x11, 0, 1}},
      {"four-bit absolute past the row", 4, {0, 6, 0x12, 0x34, 0x56, 0, 0, 1}},
      {"four-bit absolute past the stream", 4, {0, 7, 0x12, 0x34}},
  };
  for (const Case& c : cases) {
    GuardedDib dib(4, 4, c.bits);
    auto pixels = dib.Pixels();
    EXPECT_FALSE(KxDecodeRle(c.stream, c.bits, pixels)) << c.what;
    EXPECT_TRUE(dib.GuardsHold()) << c.what;
  }
  GuardedDib eight(4, 4, 8);
  auto pixels = eight.Pixels();
  EXPECT_FALSE(KxDecodeRle(std::vector<BYTE>{0, 1}, 4, pixels)) << "depth differs from the target";
}

TEST(DibRle, EncodingRoundTripsAndCompressesRuns) {
  std::mt19937 random(31);
  for (WORD bits : {WORD{4}, WORD{8}}) {
    for (LONG width : {1, 2, 3, 7, 300}) {
      GuardedDib source(width, 6, bits);
      auto pixels = source.Pixels();
      const DWORD values = bits == 4 ? 16 : 256;
      for (LONG y = 0; y < 6; ++y) {
        for (LONG x = 0; x < width; ++x) {
          // Rows of noise, of runs and of both, so that every run kind is written.
          const DWORD noise = random() % values;
          const DWORD value = y % 3 == 0 ? noise : y % 3 == 1 ? (x / 5) % values : (x % 9 < 4 ? 3 : noise);
          pixels.SetRaw(x, y, value);
        }
      }
      const std::vector<BYTE> stream = KxEncodeRle(pixels);
      ASSERT_GE(stream.size(), 2u);
      EXPECT_EQ(stream[stream.size() - 2], 0);
      EXPECT_EQ(stream.back(), 1) << "ends with the end of bitmap";
      EXPECT_EQ(stream.size() % 2, 0u);
      GuardedDib decoded(width, 6, bits);
      auto out = decoded.Pixels();
      ASSERT_TRUE(KxDecodeRle(stream, bits, out)) << bits << " bits, width " << width;
      EXPECT_EQ(decoded.Picture(), source.Picture()) << bits << " bits, width " << width;
      if (bits == 8) {
        for (LONG y = 0; y < 6; ++y)
          for (LONG x = 0; x < width; ++x) ASSERT_EQ(out.Raw(x, y), pixels.Raw(x, y));
      }
    }
  }
  // A plain picture shrinks to a few bytes a row.
  GuardedDib plain(200, 10, 8);
  auto plainPixels = plain.Pixels();
  EXPECT_LE(KxEncodeRle(plainPixels).size(), 10u * 4 + 2);
}

}  // namespace

// A picture larger than its stream can reach is refused before anything is
// made for it; whatever the encoder writes is always within reach.
TEST(DibRle, TheDecodedLayoutIsBoundedByWhatTheStreamCanReach) {
  struct Case {
    LONG width;
    LONG height;
    size_t streamBytes;
    bool accepted;
  };
  for (const Case& c : {
           Case{128 * 4 + 127, 1, 4, true},  // the widest four bytes reach
           Case{128 * 5, 1, 4, false},
           Case{1, 64 * 4 + 63, 4, true},  // the tallest
           Case{1, 64 * 5, 4, false},
           Case{8, 0x19000002, 128, false},  // a 128-byte file claiming 419 million rows
           Case{4, 4, 0, false},
       }) {
    KxDibLayout compressed = *KxMakeDibLayout(c.width, 1, false, 8);
    compressed.height = c.height;
    compressed.compression = BI_RLE8;
    compressed.colours.assign(3, RGBQUAD{1, 2, 3, 0});
    const auto plain = KxRleDecodedLayout(compressed, c.streamBytes);
    ASSERT_EQ(plain.has_value(), c.accepted) << c.width << " x " << c.height << " in " << c.streamBytes;
    if (!plain) continue;
    EXPECT_EQ(plain->compression, DWORD{BI_RGB});
    EXPECT_EQ(plain->height, c.height);
    EXPECT_EQ(plain->imageBytes, plain->stride * static_cast<size_t>(c.height));
    EXPECT_EQ(plain->colours.size(), 3u);
  }
  for (WORD bits : {WORD{4}, WORD{8}}) {
    for (const auto& [width, height] : {std::pair<LONG, LONG>{20000, 1}, {1, 3000}, {255, 255}}) {
      GuardedDib blank(width, height, bits);
      auto pixels = blank.Pixels();
      KxDibLayout compressed = blank.layout;
      compressed.compression = bits == 4 ? BI_RLE4 : BI_RLE8;
      EXPECT_TRUE(KxRleDecodedLayout(compressed, KxEncodeRle(pixels).size())) << width << " x " << height;
    }
  }
}
