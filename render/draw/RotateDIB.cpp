// The rotation of a packed DIB: every new pixel shows the source pixel the
// rotation carries onto it, found by the inverse rotation in single
// precision with truncation toward zero.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "platform/gdi/dib/DibTypes.h"
#include "render/draw/DrawHelpers.h"
#include "render/raster/DibView.h"

namespace {

constexpr std::size_t kHeaderSize = sizeof(BITMAPINFOHEADER);
constexpr WORD kMask555Red = 0x7C00;
// A rotated picture past this many bytes is not made: a thin picture of a
// few stored bytes could otherwise ask for gigabytes. The caller then draws
// the picture unrotated.
constexpr std::uint64_t kMaxRotatedBytes = std::uint64_t{1} << 28;
// The same for the pixels walked, whatever their depth.
constexpr std::uint64_t kMaxRotatedPixels = std::uint64_t{1} << 28;

// Width plus height at most this, so that every corner of the turned
// picture fits a 32-bit coordinate.
constexpr std::uint64_t kMaxTurnedSide = std::uint64_t{1} << 30;

bool IsDepth(WORD bits) { return bits == 1 || bits == 4 || bits == 8 || bits == 16 || bits == 24 || bits == 32; }

std::uint64_t StrideOf(std::uint64_t width, std::uint64_t bits) {
  return ((width * bits + 31) & ~std::uint64_t{31}) / 8;
}

// The bytes of one background pixel of 16, 24 or 32 bits, in memory order.
struct BackgroundPixel {
  BYTE bytes[4] = {0, 0, 0, 0};
};

BackgroundPixel BackgroundFor(WORD bits, DWORD compression, DWORD redMask, COLORREF background) {
  const auto red = static_cast<DWORD>(background & 0xFF);
  const auto green = static_cast<DWORD>((background >> 8) & 0xFF);
  const auto blue = static_cast<DWORD>((background >> 16) & 0xFF);
  BackgroundPixel pixel;
  if (bits == 16) {
    const bool sixGreenBits = compression == BI_BITFIELDS && redMask != kMask555Red;
    const DWORD value = sixGreenBits ? ((red >> 3) << 11) | ((green >> 2) << 5) | (blue >> 3)
                                     : ((red >> 3) << 10) | ((green >> 3) << 5) | (blue >> 3);
    pixel.bytes[0] = static_cast<BYTE>(value);
    pixel.bytes[1] = static_cast<BYTE>(value >> 8);
  } else {
    pixel.bytes[0] = static_cast<BYTE>(blue);
    pixel.bytes[1] = static_cast<BYTE>(green);
    pixel.bytes[2] = static_cast<BYTE>(red);
  }
  return pixel;
}

// The pixel bytes of the smaller depths start as the background: all set
// for a white 1-bit picture, the matching colour-table index for 4 and 8.
void FillIndexedBackground(WORD bits, const BYTE* table, std::uint64_t colours, COLORREF background, BYTE* pixels,
                           std::uint64_t bytes) {
  if (bits == 1) {
    if (background == 0xFFFFFF) std::memset(pixels, 0xFF, bytes);
    return;
  }
  if (bits != 4 && bits != 8) return;
  const BYTE red = static_cast<BYTE>(background);
  const BYTE green = static_cast<BYTE>(background >> 8);
  const BYTE blue = static_cast<BYTE>(background >> 16);
  for (std::uint64_t i = 0; i < colours; ++i) {
    const BYTE* entry = table + 4 * i;
    if (entry[0] != blue || entry[1] != green || entry[2] != red) continue;
    const auto index = static_cast<BYTE>(i);
    std::memset(pixels, bits == 4 ? static_cast<BYTE>(index + 16 * index) : index, bytes);
    return;
  }
}

void CopyPixel(WORD bits, const BYTE* sourceRow, LONG sourceX, BYTE* row, LONG x) {
  switch (bits) {
    case 1: {
      const bool set = (sourceRow[sourceX / 8] & (0x80 >> (sourceX % 8))) != 0;
      const BYTE bit = static_cast<BYTE>(0x80 >> (x % 8));
      row[x / 8] = set ? static_cast<BYTE>(row[x / 8] | bit) : static_cast<BYTE>(row[x / 8] & ~bit);
      break;
    }
    case 4: {
      const BYTE source = sourceRow[sourceX / 2];
      const BYTE nibble = (sourceX % 2 == 0) ? static_cast<BYTE>(source >> 4) : static_cast<BYTE>(source & 0x0F);
      BYTE& target = row[x / 2];
      target = (x % 2 == 0) ? static_cast<BYTE>((target & 0x0F) | (nibble << 4))
                            : static_cast<BYTE>((target & 0xF0) | nibble);
      break;
    }
    case 8:
    case 16:
    case 24:
    case 32: {
      const std::size_t size = bits / 8;
      std::memcpy(row + size * static_cast<std::size_t>(x), sourceRow + size * static_cast<std::size_t>(sourceX), size);
      break;
    }
    default:
      break;
  }
}

}  // namespace

HGLOBAL KxDraw::RotateDIB(HGLOBAL block, float angle, COLORREF background) {
  if (!block) return nullptr;
  const std::uint64_t size = GlobalSize(block);
  const KxLockedDib source(block);
  const BYTE* base = source.Bytes().data();
  if (!base || size < kHeaderSize) return nullptr;
  BITMAPINFOHEADER info;
  std::memcpy(&info, base, kHeaderSize);
  // The table and pixels are found after a 40-byte header; any other header would be misread.
  if (info.biSize != kHeaderSize) return nullptr;
  const LONG width = info.biWidth;
  const LONG height = info.biHeight;
  const WORD bits = info.biBitCount;
  // Top-down pictures are not handled; an empty one has nothing to turn.
  if (height <= 0 || width <= 0) return nullptr;
  if (info.biCompression != BI_RGB && info.biCompression != BI_BITFIELDS) return nullptr;
  const std::uint64_t colours =
      info.biClrUsed != 0 ? info.biClrUsed : (bits <= 8 ? std::uint64_t{1} << bits : std::uint64_t{0});
  const std::uint64_t header =
      bits >= 9 ? (10 + (info.biCompression == BI_BITFIELDS ? 3 : 0) + std::uint64_t{info.biClrUsed}) * 4
                : colours * 4 + kHeaderSize;
  const std::uint64_t stride = StrideOf(static_cast<std::uint64_t>(width), bits);
  // The pixels follow the header and its table: all of them must be in the block.
  if (header > size || stride * static_cast<std::uint64_t>(height) > size - header) return nullptr;

  // No angle, or sides whose turned corners would pass 32 bits: nothing to make.
  if (!std::isfinite(angle) ||
      static_cast<std::uint64_t>(width) + static_cast<std::uint64_t>(height) > kMaxTurnedSide) {
    return nullptr;
  }
  const float c = std::cos(angle);
  const float s = std::sin(angle);
  const float w = static_cast<float>(width);
  const float h = static_cast<float>(height);
  const LONG xs[] = {static_cast<LONG>(std::trunc(w * c)), static_cast<LONG>(std::trunc(-h * s)),
                     static_cast<LONG>(std::trunc(w * c - h * s))};
  const LONG ys[] = {static_cast<LONG>(std::trunc(w * s)), static_cast<LONG>(std::trunc(h * c)),
                     static_cast<LONG>(std::trunc(w * s + h * c))};
  const LONG minX = std::min<LONG>(0, *std::min_element(std::begin(xs), std::end(xs)));
  const LONG minY = std::min<LONG>(0, *std::min_element(std::begin(ys), std::end(ys)));
  const LONG newWidth = std::max<LONG>(0, *std::max_element(std::begin(xs), std::end(xs))) - minX;
  const LONG newHeight = std::max<LONG>(0, *std::max_element(std::begin(ys), std::end(ys))) - minY;
  const std::uint64_t newStride = StrideOf(static_cast<std::uint64_t>(newWidth), bits);
  const std::uint64_t image = newStride * static_cast<std::uint64_t>(newHeight);
  if (image > kMaxRotatedBytes ||
      static_cast<std::uint64_t>(newWidth) * static_cast<std::uint64_t>(newHeight) > kMaxRotatedPixels) {
    return nullptr;
  }

  HGLOBAL rotated = GlobalAlloc(GMEM_ZEROINIT, static_cast<SIZE_T>(header + image));
  if (!rotated) return nullptr;
  const KxLockedDib target(rotated);
  BYTE* out = target.Bytes().data();
  std::memcpy(out, base, static_cast<std::size_t>(header));
  BITMAPINFOHEADER outInfo = info;
  outInfo.biWidth = newWidth;
  outInfo.biHeight = newHeight;
  outInfo.biSizeImage = static_cast<DWORD>(image);
  std::memcpy(out, &outInfo, kHeaderSize);

  const BYTE* pixels = base + header;
  BYTE* outPixels = out + header;
  DWORD redMask = 0;
  if (header >= kHeaderSize + 4) std::memcpy(&redMask, base + kHeaderSize, 4);
  const BackgroundPixel fill = BackgroundFor(bits, info.biCompression, redMask, background);
  FillIndexedBackground(bits, base + kHeaderSize, bits <= 8 ? colours : 0, background, outPixels, image);
  // Other depths keep a picture of the turned size whose pixels are all 0.
  if (!IsDepth(bits)) return rotated;
  const bool wholeBytes = bits == 16 || bits == 24 || bits == 32;
  for (LONG y = 0; y < newHeight; ++y) {
    BYTE* row = outPixels + newStride * static_cast<std::uint64_t>(y);
    const float fy = static_cast<float>(y + minY);
    for (LONG x = 0; x < newWidth; ++x) {
      const float fx = static_cast<float>(x + minX);
      const auto sourceX = static_cast<LONG>(std::trunc(fx * c + fy * s));
      const auto sourceY = static_cast<LONG>(std::trunc(fy * c - fx * s));
      if (sourceX < 0 || sourceX >= width || sourceY < 0 || sourceY >= height) {
        if (wholeBytes) std::memcpy(row + (bits / 8) * static_cast<std::size_t>(x), fill.bytes, bits / 8);
        continue;
      }
      CopyPixel(bits, pixels + stride * static_cast<std::uint64_t>(sourceY), sourceX, row, x);
    }
  }
  return rotated;
}
