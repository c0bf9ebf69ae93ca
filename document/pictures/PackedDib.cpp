/*
 * Checks bitmap headers against the bytes given and converts between a BMP file and the packed DIB
 * inside it. KxCheckPackedDib is the gate: both conversions run it and take the pixel offset from
 * its layout. A refusal is a nullopt or an empty vector, with no reason given.
 */
#include "document/pictures/PackedDib.h"

#include <cstdlib>
#include <limits>

namespace {

constexpr DWORD kBiRgb = 0;
constexpr DWORD kBiRle8 = 1;
constexpr DWORD kBiRle4 = 2;
constexpr DWORD kBiBitFields = 3;
// The largest colour table and pixel block taken: far beyond any picture a
// drawing carries, and small enough that no sum below can overflow.
constexpr std::uint64_t kMaxDibBytes = std::uint64_t{1} << 40;

// Little-endian: the bytes 42 4D read as 0x4D42. The caller has checked that both exist.
WORD U16(std::span<const BYTE> b, std::size_t at) { return static_cast<WORD>(b[at] | (b[at + 1] << 8)); }

DWORD U32(std::span<const BYTE> b, std::size_t at) {
  // Each byte is widened before its shift: as an int, a top byte of 0x80 or more shifted by 24
  // would reach the sign bit.
  return static_cast<DWORD>(b[at]) | (static_cast<DWORD>(b[at + 1]) << 8) | (static_cast<DWORD>(b[at + 2]) << 16) |
         (static_cast<DWORD>(b[at + 3]) << 24);
}

bool IsKnownBitCount(WORD bits) {
  return bits == 1 || bits == 4 || bits == 8 || bits == 16 || bits == 24 || bits == 32;
}

bool CompressionFits(DWORD compression, WORD bits) {
  switch (compression) {
    case kBiRgb:
      return true;
    case kBiRle8:
      return bits == 8;
    case kBiRle4:
      return bits == 4;
    case kBiBitFields:
      return bits == 16 || bits == 32;
    default:
      return false;
  }
}

}  // namespace

std::size_t KxPackedDibLayout::Rows() const {
  // Widened to 64 bits before negating, as the smallest LONG has no positive counterpart in 32
  // bits.
  return height < 0 ? static_cast<std::size_t>(-static_cast<std::int64_t>(height)) : static_cast<std::size_t>(height);
}

std::optional<KxBitmapFileHeader> KxParseBitmapFileHeader(std::span<const BYTE> bytes) {
  if (bytes.size() < kBitmapFileHeaderBytes) return std::nullopt;
  return KxBitmapFileHeader{U16(bytes, 0), U32(bytes, 2), U16(bytes, 6), U16(bytes, 8), U32(bytes, 10)};
}

std::optional<KxPackedDibLayout> KxCheckPackedDib(std::span<const BYTE> dib) {
  // The reads below end at byte 40, so this one test covers them all.
  if (dib.size() < kBitmapInfoHeaderBytes) return std::nullopt;
  KxPackedDibLayout layout;
  const DWORD headerBytes = U32(dib, 0);
  // BITMAPINFOHEADER and its V4 / V5 extensions.
  if (headerBytes != 40 && headerBytes != 108 && headerBytes != 124) return std::nullopt;
  if (headerBytes > dib.size()) return std::nullopt;
  layout.headerBytes = headerBytes;
  layout.width = static_cast<LONG>(U32(dib, 4));
  layout.height = static_cast<LONG>(U32(dib, 8));
  const WORD planes = U16(dib, 12);
  layout.bitCount = U16(dib, 14);
  layout.compression = U32(dib, 16);
  const DWORD imageSize = U32(dib, 20);
  const DWORD usedColors = U32(dib, 32);
  layout.importantColors = U32(dib, 36);
  if (layout.width <= 0 || layout.height == 0 || layout.height == std::numeric_limits<LONG>::min() || planes != 1)
    return std::nullopt;
  if (!IsKnownBitCount(layout.bitCount) || !CompressionFits(layout.compression, layout.bitCount)) return std::nullopt;
  const bool compressed = layout.compression == kBiRle4 || layout.compression == kBiRle8;
  // Run-length bitmaps are bottom-up only, so a negative height is refused.
  if (compressed && layout.height < 0) return std::nullopt;

  if (layout.bitCount <= 8) {
    const std::size_t full = std::size_t{1} << layout.bitCount;
    if (usedColors > full) return std::nullopt;
    // A count of 0 means the full table: 16 entries, or 64 bytes, at 4 bits.
    layout.colorCount = usedColors != 0 ? usedColors : full;
  } else {
    // Colours listed for palette devices beside true-colour pixels.
    if (usedColors > 256) return std::nullopt;
    layout.colorCount = usedColors;
  }
  // Three 4-byte masks follow a 40-byte header; the longer headers hold them inside, so nothing is
  // added.
  if (layout.compression == kBiBitFields && headerBytes == 40) layout.maskBytes = 12;

  const std::uint64_t rowBits = static_cast<std::uint64_t>(layout.width) * layout.bitCount;
  // Rows are padded to 4 bytes: 5 pixels of 24 bits are 120 bits, (120 + 31) / 32 = 4, so 16
  // bytes.
  const std::uint64_t rowBytes = ((rowBits + 31) / 32) * 4;
  // Run-length data has no size that follows from width and height, so the header must state it.
  // For the rest, even the largest sides at 32 bits give 4 * (2^31 - 1)^2, below 2^64, so the
  // product cannot wrap before the limit is tested.
  const std::uint64_t pixelBytes =
      compressed ? std::uint64_t{imageSize} : rowBytes * static_cast<std::uint64_t>(layout.Rows());
  if (compressed && imageSize == 0) return std::nullopt;
  if (pixelBytes > kMaxDibBytes) return std::nullopt;
  layout.rowBytes = static_cast<std::size_t>(rowBytes);
  layout.pixelBytes = static_cast<std::size_t>(pixelBytes);
  // The offset is tested first, or the subtraction could wrap below zero.
  if (layout.PixelOffset() > dib.size() || layout.pixelBytes > dib.size() - layout.PixelOffset()) return std::nullopt;
  return layout;
}

std::optional<std::span<const BYTE>> KxPackedDibOfBitmapFile(std::span<const BYTE> file) {
  const auto header = KxParseBitmapFileHeader(file);
  if (!header || header->type != kBitmapFileType || header->fileSize != file.size()) return std::nullopt;
  const auto dib = file.subspan(kBitmapFileHeaderBytes);
  const auto layout = KxCheckPackedDib(dib);
  // A gap before the pixels is refused: a 24-bit DIB with a 40-byte header and no colours must
  // state 14 + 40 = 54.
  if (!layout || header->pixelOffset != kBitmapFileHeaderBytes + layout->PixelOffset()) return std::nullopt;
  return dib;
}

std::vector<BYTE> KxBitmapFileOfPackedDib(std::span<const BYTE> dib) {
  const auto layout = KxCheckPackedDib(dib);
  const std::size_t fileSize = kBitmapFileHeaderBytes + dib.size();
  // The header's size field has only 32 bits.
  if (!layout || fileSize > 0xFFFFFFFFu) return {};
  const auto put32 = [](BYTE* at, std::size_t value) {
    for (int i = 0; i < 4; ++i) at[i] = static_cast<BYTE>(value >> (8 * i));
  };
  std::vector<BYTE> file(kBitmapFileHeaderBytes, 0);
  file[0] = static_cast<BYTE>(kBitmapFileType & 0xFF);
  file[1] = static_cast<BYTE>(kBitmapFileType >> 8);
  put32(&file[2], fileSize);
  put32(&file[10], kBitmapFileHeaderBytes + layout->PixelOffset());
  file.insert(file.end(), dib.begin(), dib.end());
  return file;
}
