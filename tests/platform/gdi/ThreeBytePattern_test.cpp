#include "platform/gdi/raster/ThreeBytePattern.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Every run length across the chunk sizes and their seams writes exactly its
// own pixels, each the value's blue, green and red, and no byte beside them.
TEST(ThreeBytePattern, RunsOfEveryLengthWriteTheirPixelsAndNothingElse) {
  const KxThreeBytePattern pattern(0x00A1B2C3);
  constexpr LONG kBefore = 5;
  for (LONG count = 0; count <= 70; ++count) {
    SCOPED_TRACE(count);
    std::vector<BYTE> bytes(static_cast<size_t>(kBefore + count + 5) * 3, 0x55);
    pattern.Fill(bytes.data() + kBefore * 3, count);
    for (size_t i = 0; i < bytes.size(); ++i) {
      const LONG pixel = static_cast<LONG>(i / 3) - kBefore;
      const BYTE expected = pixel < 0 || pixel >= count ? 0x55 : i % 3 == 0 ? 0xC3 : i % 3 == 1 ? 0xB2 : 0xA1;
      ASSERT_EQ(expected, bytes[i]) << "byte " << i;
    }
  }
  // A negative count, as a span clipped away leaves, writes nothing.
  std::vector<BYTE> bytes(12, 0x55);
  pattern.Fill(bytes.data(), -3);
  EXPECT_EQ(std::vector<BYTE>(12, 0x55), bytes);
}

}  // namespace
