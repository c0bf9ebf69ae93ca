#pragma once

// Small BMP file images for the picture tests, written field by field.

#include <string>
#include <vector>

#include "tests/support/HexBytes.h"

namespace quarn::test {

// 2 x 1, 24 bits: a red and a green pixel.
inline std::vector<std::uint8_t> RedGreenBmp() {
  return HexBytes(R"(
    424D | 3E000000 | 0000 | 0000 | 36000000        # "BM", 62 bytes, pixels at 54
    28000000 | 02000000 | 01000000 | 0100 | 1800    # 40-byte header, 2 x 1, 1 plane, 24 bits
    00000000 | 08000000 | 00000000 | 00000000       # uncompressed, 8 bytes of pixels
    00000000 | 00000000                             # colours used, important
    0000FF | 00FF00 | 0000                          # red, green (B, G, R), row padding
  )");
}

// 1 x 1, 1 bit, palette black and blue; the pixel bit given ("80" set, "00" clear).
inline std::vector<std::uint8_t> MonochromeBmp(const char* pixel) {
  return HexBytes(std::string(R"(
    424D | 42000000 | 0000 | 0000 | 3E000000        # 66 bytes, pixels at 62
    28000000 | 01000000 | 01000000 | 0100 | 0100
    00000000 | 04000000 | 00000000 | 00000000 | 00000000 | 00000000
    00000000 | FF000000                             # black, blue
  )") + pixel + " 000000");
}

// 1 x 1, 8 bits, two colours (red, green) with the important-colour count given.
inline std::vector<std::uint8_t> KeyedBmp(const char* important) {
  return HexBytes(std::string(R"(
    424D | 42000000 | 0000 | 0000 | 3E000000
    28000000 | 01000000 | 01000000 | 0100 | 0800
    00000000 | 04000000 | 00000000 | 00000000 | 02000000 | )") +
                  important + R"(
    0000FF00 | 00FF0000                             # red, green
    00 000000
  )");
}

}  // namespace quarn::test
