/*
 * Checks which BMP files are accepted and what packed DIB they yield. A sound fixture is first
 * accepted and measured, then patched at one place per case, so that a refusal can be put down to
 * that one change. The file-level function is tested with whole files, and the layout check also
 * directly on bytes behind the 14-byte file header.
 */
#include "document/pictures/PackedDib.h"

#include <gtest/gtest.h>

#include "tests/document/pictures/BitmapFixtures.h"

namespace {

using quarn::test::RedGreenBmp;

// The fixture with the little-endian u32 at offset replaced.
std::vector<std::uint8_t> WithU32(std::vector<std::uint8_t> bytes, std::size_t offset, std::uint32_t value) {
  // Lowest byte first, so 63 is written as 3F 00 00 00. at() throws if the offset runs past the
  // image.
  for (int i = 0; i < 4; ++i) bytes.at(offset + i) = static_cast<std::uint8_t>(value >> (8 * i));
  return bytes;
}

std::vector<std::uint8_t> WithU16(std::vector<std::uint8_t> bytes, std::size_t offset, std::uint16_t value) {
  bytes.at(offset) = static_cast<std::uint8_t>(value);
  bytes.at(offset + 1) = static_cast<std::uint8_t>(value >> 8);
  return bytes;
}

// 62 bytes less the 14-byte file header leave 48: a 40-byte header and one row. Two pixels of 3
// bytes make 6, padded to a multiple of 4 gives 8.
TEST(PackedDib, ASoundFileGivesItsPackedDib) {
  const auto file = RedGreenBmp();
  const auto dib = KxPackedDibOfBitmapFile(file);
  ASSERT_TRUE(dib.has_value());
  EXPECT_EQ(48u, dib->size());
  const auto layout = KxCheckPackedDib(*dib);
  ASSERT_TRUE(layout.has_value());
  EXPECT_EQ(8u, layout->rowBytes);
  EXPECT_EQ(40u, layout->PixelOffset());
}

TEST(PackedDib, DamagedFilesAreRefused) {
  const auto sound = RedGreenBmp();
  auto shorter = sound;
  shorter.pop_back();
  struct Case {
    const char* what;
    std::vector<std::uint8_t> file;
  };
  // The stated size must equal the byte count exactly, so 61 and 63 both fail for 62 bytes. Height
  // 2 would need 16 bytes of pixels where 8 exist, and the huge width times 24 bits no longer fits
  // in 32 bits.
  const Case cases[] = {
      {"not BM", WithU16(sound, 0, 0x4142)},
      {"file size above the bytes", WithU32(sound, 2, 63)},
      {"file size below the bytes", WithU32(sound, 2, 61)},
      {"bytes cut, size kept", shorter},
      {"pixel offset elsewhere", WithU32(sound, 10, 58)},
      {"header size 12", WithU32(sound, 14, 12)},
      {"header size past the data", WithU32(sound, 14, 124)},
      {"width 0", WithU32(sound, 18, 0)},
      {"negative width", WithU32(sound, 18, 0xFFFFFFFF)},
      {"height 0", WithU32(sound, 22, 0)},
      {"height 2: pixels past the end", WithU32(sound, 22, 2)},
      {"huge width", WithU32(sound, 18, 0x7FFFFFFF)},
      {"two planes", WithU16(sound, 26, 2)},
      {"3 bits per pixel", WithU16(sound, 28, 3)},
      {"run-length 24 bits", WithU32(sound, 30, 1)},
      {"unknown compression", WithU32(sound, 30, 9)},
      {"colour table past the end", WithU32(sound, 46, 200)},
      {"14 bytes only", std::vector<std::uint8_t>(sound.begin(), sound.begin() + 14)},
      {"nothing", {}},
  };
  for (const Case& c : cases) EXPECT_FALSE(KxPackedDibOfBitmapFile(c.file).has_value()) << c.what;
}

TEST(PackedDib, APaletteLargerThanItsBitsIsRefused) {
  // 1 bit per pixel with 3 colours listed.
  const auto mono = WithU32(quarn::test::MonochromeBmp("80"), 46, 3);
  const std::span<const std::uint8_t> dib(mono.data() + 14, mono.size() - 14);
  EXPECT_FALSE(KxCheckPackedDib(dib).has_value());
  // The same image with its colour count unpatched passes, so the refusal above comes from the 3
  // colours, one more than a single bit can pick.
  const auto sound = quarn::test::MonochromeBmp("80");
  EXPECT_TRUE(KxCheckPackedDib(std::span<const std::uint8_t>(sound).subspan(14)).has_value());
}

}  // namespace
