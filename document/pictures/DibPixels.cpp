/*
 * Finds key colours in a packed DIB and expands its pixels to 24-bit RGB, working on the raw
 * bytes. Offsets, row sizes and colour counts come from the layout, so dib and layout have to
 * describe the same bitmap. The two colour functions assign colour only in the cases they handle;
 * otherwise the caller's value survives.
 */
#include "document/pictures/DibPixels.h"

#include <array>
#include <bit>
#include <cstdint>

namespace {

constexpr DWORD kBiRgb = 0;
constexpr DWORD kBiBitFields = 3;
constexpr std::uint64_t kMaxRgbBytes = std::uint64_t{1} << 31;
constexpr LONG kWhite = 0xFFFFFF;

// The colour table follows the header and any masks, four bytes an entry: behind a 40-byte header
// without masks, entry 1 starts at byte 44. Callers keep entry below colorCount.
LONG PaletteColour(std::span<const BYTE> dib, const KxPackedDibLayout& layout, std::size_t entry) {
  const std::size_t at = layout.headerBytes + layout.maskBytes + 4 * entry;
  // RGBQUAD is blue, green, red, reserved; a COLORREF is 0x00BBGGRR.
  return static_cast<LONG>(dib[at + 2] | (dib[at + 1] << 8) | (dib[at] << 16));
}

DWORD U32(std::span<const BYTE> b, std::size_t at) {
  return static_cast<DWORD>(b[at]) | (static_cast<DWORD>(b[at + 1]) << 8) | (static_cast<DWORD>(b[at + 2]) << 16) |
         (static_cast<DWORD>(b[at + 3]) << 24);
}

// A channel of a masked pixel scaled to 8 bits.
BYTE Channel(DWORD pixel, DWORD mask) {
  // A zero mask would give a shift of 32 and a division by zero below.
  if (mask == 0) return 0;
  const int shift = std::countr_zero(mask);
  const DWORD value = (pixel & mask) >> shift;
  const DWORD maximum = mask >> shift;
  // Half the maximum is added to round to nearest: 16 in a 5-bit channel gives (4080 + 15) / 31 =
  // 132, where plain division would give 131.
  return static_cast<BYTE>((value * 255 + maximum / 2) / maximum);
}

std::array<DWORD, 3> Masks(std::span<const BYTE> dib, const KxPackedDibLayout& layout) {
  if (layout.compression == kBiBitFields) {
    // Behind a 40-byte header, or inside a V4/V5 header at the same place.
    return {U32(dib, 40), U32(dib, 44), U32(dib, 48)};
  }
  // Without masks of its own a 16-bit pixel holds five bits a channel, red highest, and its top
  // bit is ignored.
  if (layout.bitCount == 16) return {0x7C00, 0x03E0, 0x001F};
  return {0xFF0000, 0x00FF00, 0x0000FF};
}

}  // namespace

bool KxDibIsMonochrome(const KxPackedDibLayout& layout) { return layout.bitCount == 1; }

void KxDibMonochromeColor(std::span<const BYTE> dib, const KxPackedDibLayout& layout, LONG& colour) {
  if (!KxDibIsMonochrome(layout)) return;
  if (layout.colorCount != 2) {
    colour = kWhite;
    return;
  }
  const auto pixels = dib.subspan(layout.PixelOffset(), layout.pixelBytes);
  const std::size_t fullBytes = static_cast<std::size_t>(layout.width) / 8;
  const int restBits = static_cast<int>(layout.width % 8);
  // Bits past the width are padding and must not count as set. A width of 10 leaves restBits at 2,
  // and the low byte of 0xFF00 >> 2 is 0xC0, the two leftmost pixels.
  const BYTE restMask = static_cast<BYTE>(0xFF00 >> restBits);
  bool anySet = false;
  for (std::size_t row = 0; row < layout.Rows() && !anySet; ++row) {
    const auto line = pixels.subspan(row * layout.rowBytes, layout.rowBytes);
    for (std::size_t i = 0; i < fullBytes && !anySet; ++i) anySet = line[i] != 0;
    if (restBits != 0 && (line[fullBytes] & restMask) != 0) anySet = true;
  }
  colour = PaletteColour(dib, layout, anySet ? 1 : 0);
}

void KxDibTransparentColor(std::span<const BYTE> dib, const KxPackedDibLayout& layout, LONG& colour) {
  // Counts below 257 must leave here, since the subtraction is unsigned and would wrap. A count of
  // 260 picks entry 3.
  if (layout.bitCount > 8 || layout.importantColors < 257) return;
  const std::size_t entry = layout.importantColors - 257;
  if (entry < layout.colorCount) colour = PaletteColour(dib, layout, entry);
}

std::vector<BYTE> KxDibToRgb(std::span<const BYTE> dib, const KxPackedDibLayout& layout) {
  if (layout.compression != kBiRgb && layout.compression != kBiBitFields) return {};
  const std::size_t width = static_cast<std::size_t>(layout.width);
  const std::size_t rows = layout.Rows();
  // Multiplied in 64 bits and checked before the allocation, so an oversized bitmap ends in an
  // empty result.
  const std::uint64_t bytes = std::uint64_t{width} * rows * 3;
  if (bytes > kMaxRgbBytes) return {};
  std::vector<BYTE> rgb(static_cast<std::size_t>(bytes));
  const auto pixels = dib.subspan(layout.PixelOffset(), layout.pixelBytes);
  const auto masks = Masks(dib, layout);
  BYTE* out = rgb.data();
  // With three rows, a positive height takes stored rows 0, 1, 2 and a negative one 2, 1, 0.
  for (std::size_t r = 0; r < rows; ++r) {
    // Bottom row first whichever way the DIB stores its rows.
    const std::size_t stored = layout.height > 0 ? r : rows - 1 - r;
    const auto line = pixels.subspan(stored * layout.rowBytes, layout.rowBytes);
    for (std::size_t x = 0; x < width; ++x) {
      switch (layout.bitCount) {
        case 1:
        case 4:
        case 8: {
          const std::size_t bit = x * layout.bitCount;
          // The leftmost pixel sits in the highest bits of its byte. At 4 bits a pixel, x = 3
          // starts at bit 12, which is byte 1 with a shift of 0: the low half.
          const int shift = 8 - layout.bitCount - static_cast<int>(bit % 8);
          const std::size_t entry = (line[bit / 8] >> shift) & ((1u << layout.bitCount) - 1);
          // An index past a short colour table shows black.
          const LONG colour = entry < layout.colorCount ? PaletteColour(dib, layout, entry) : 0;
          *out++ = static_cast<BYTE>(colour & 0xFF);
          *out++ = static_cast<BYTE>((colour >> 8) & 0xFF);
          *out++ = static_cast<BYTE>((colour >> 16) & 0xFF);
          break;
        }
        // Stored as blue, green, red, so the bytes go out in reverse.
        case 24:
          *out++ = line[3 * x + 2];
          *out++ = line[3 * x + 1];
          *out++ = line[3 * x];
          break;
        // Any other depth is taken as 16 or 32 bits and split by the masks.
        default: {
          const DWORD pixel =
              layout.bitCount == 16 ? static_cast<DWORD>(line[2 * x] | (line[2 * x + 1] << 8)) : U32(line, 4 * x);
          *out++ = Channel(pixel, masks[0]);
          *out++ = Channel(pixel, masks[1]);
          *out++ = Channel(pixel, masks[2]);
          break;
        }
      }
    }
  }
  return rgb;
}
