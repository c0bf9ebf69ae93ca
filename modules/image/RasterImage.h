#pragma once

// A picture between a file format and a packed DIB: an uncompressed DIB
// layout of one of the platform's depths, its pixels, and what the file said
// of it beyond the pixels.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "platform/gdi/dib/DibPixels.h"

// How large a picture a reader may make. Pixels are checked against the
// bytes the file holds before anything is allocated: no format here stores
// more than pixelsPerByte pixels in one byte of its data.
struct KxImageLimits {
  std::uint64_t maxPixels = std::uint64_t{1} << 28;

  bool Allows(std::uint64_t width, std::uint64_t height, std::size_t dataBytes, std::uint64_t pixelsPerByte) const {
    if (width == 0 || height == 0 || width > 0x7FFFFFFF || height > 0x7FFFFFFF) return false;
    const std::uint64_t pixels = width * height;
    return pixels <= maxPixels && pixels / pixelsPerByte <= dataBytes;
  }
};

struct KxRasterImage {
  KxDibLayout layout;
  std::vector<BYTE> bits;
  // The colour-table entry that is see-through, for palette depths.
  std::optional<DWORD> transparentIndex;
  // A see-through colour of a true-colour picture.
  std::optional<COLORREF> keyColour;
  // The quality the file was written with (JPEG).
  std::optional<DWORD> quality;

  // A bottom-up picture of width x height at bitCount (1, 4, 8, 16, 24 or
  // 32), its pixels zero and its colour table black; nullopt when it does
  // not fit a DIB.
  static std::optional<KxRasterImage> Make(LONG width, LONG height, WORD bitCount);

  KxDibPixels Pixels() { return KxDibPixels(layout, bits.data()); }
  const KxDibPixels Pixels() const { return KxDibPixels(layout, const_cast<BYTE*>(bits.data())); }

  // The same picture at another uncompressed depth (palette depths take
  // table as their colours).
  std::optional<KxRasterImage> ConvertedTo(WORD bitCount, std::span<const RGBQUAD> table = {}) const;
};

// The smallest palette depth that holds count colours.
WORD KxPaletteDepthFor(std::size_t count);

// colour laid over white by its alpha (0 see-through, 255 opaque).
inline BYTE KxOverWhite(BYTE component, BYTE alpha) {
  return static_cast<BYTE>((component * alpha + 255 * (255 - alpha) + 127) / 255);
}
