#include <algorithm>
#include <cstring>
#include <limits>

#include "platform/gdi/dib/DibPixels.h"

namespace {

// The largest pixel block this code makes or reads; it keeps every product
// of a row and a height inside what a DWORD image size can state.
constexpr size_t kMaxImageBytes = 0x7FFFFFFF;

// The platform's header sizes: the core header, the 40-byte one and the
// longer ones whose first 40 bytes are the same.
constexpr DWORD kCoreHeaderBytes = 12;
constexpr DWORD kInfoHeaderBytes = 40;
constexpr DWORD kLargestHeaderBytes = 124;
constexpr DWORD kMasksInHeaderBytes = 52;  // headers from this size hold the three masks at offset 40

bool IsDepth(WORD bitCount) {
  return bitCount == 1 || bitCount == 4 || bitCount == 8 || bitCount == 16 || bitCount == 24 || bitCount == 32;
}

// Fills the default masks and the sizes of an uncompressed layout; false on overflow.
bool SizeRows(KxDibLayout& layout) {
  const unsigned long long rowBits = static_cast<unsigned long long>(layout.width) * layout.bitCount;
  const unsigned long long stride = (rowBits + 31) / 32 * 4;
  const unsigned long long image = stride * static_cast<unsigned long long>(layout.height);
  if (stride > kMaxImageBytes || image > kMaxImageBytes) return false;
  layout.stride = static_cast<size_t>(stride);
  layout.imageBytes = static_cast<size_t>(image);
  return true;
}

void SetDefaultMasks(KxDibLayout& layout) {
  if (layout.bitCount == 16) {
    layout.redMask = 0x7C00;
    layout.greenMask = 0x03E0;
    layout.blueMask = 0x001F;
  } else if (layout.bitCount == 24 || layout.bitCount == 32) {
    layout.redMask = 0xFF0000;
    layout.greenMask = 0x00FF00;
    layout.blueMask = 0x0000FF;
  }
}

DWORD ReadDword(const BYTE* p) {
  DWORD value;
  std::memcpy(&value, p, sizeof value);
  return value;
}

// The masks of a bit-field layout must fit the pixel and must not share bits.
bool MasksFit(const KxDibLayout& layout) {
  const DWORD limit = layout.bitCount == 16 ? 0xFFFFu : 0xFFFFFFFFu;
  const DWORD all = layout.redMask | layout.greenMask | layout.blueMask;
  if ((all & ~limit) != 0) return false;
  if ((layout.redMask & layout.greenMask) || (layout.redMask & layout.blueMask) || (layout.greenMask & layout.blueMask))
    return false;
  return true;
}

}  // namespace

std::optional<KxDibLayout> KxMakeDibLayout(LONG width, LONG height, bool topDown, WORD bitCount) {
  if (width <= 0 || height <= 0 || !IsDepth(bitCount)) return std::nullopt;
  KxDibLayout layout;
  layout.width = width;
  layout.height = height;
  layout.topDown = topDown;
  layout.bitCount = bitCount;
  layout.compression = BI_RGB;
  if (!SizeRows(layout)) return std::nullopt;
  SetDefaultMasks(layout);
  layout.headerBytes = kInfoHeaderBytes;
  if (bitCount <= 8) {
    layout.colours.assign(size_t{1} << bitCount, RGBQUAD{});
    layout.headerBytes += layout.colours.size() * sizeof(RGBQUAD);
  }
  return layout;
}

std::optional<KxDibLayout> KxDibLayoutOf(const BITMAPINFO* info, size_t infoBytes) {
  if (info == nullptr || infoBytes < sizeof(DWORD)) return std::nullopt;
  const BYTE* bytes = reinterpret_cast<const BYTE*>(info);
  const DWORD headerSize = ReadDword(bytes);
  if (headerSize > infoBytes) return std::nullopt;

  KxDibLayout layout;
  size_t entryBytes = sizeof(RGBQUAD);
  DWORD coloursUsed = 0;
  DWORD sizeImage = 0;
  if (headerSize == kCoreHeaderBytes) {
    WORD core[4];  // width, height, planes, bit count
    std::memcpy(core, bytes + 4, sizeof core);
    layout.width = core[0];
    layout.height = core[1];
    layout.bitCount = core[3];
    layout.compression = BI_RGB;
    entryBytes = 3;  // the core header's colour entries have no reserved byte
  } else if (headerSize >= kInfoHeaderBytes && headerSize <= kLargestHeaderBytes) {
    BITMAPINFOHEADER header;
    std::memcpy(&header, bytes, sizeof header);
    if (header.biHeight == std::numeric_limits<LONG>::min()) return std::nullopt;
    layout.width = header.biWidth;
    layout.topDown = header.biHeight < 0;
    layout.height = layout.topDown ? -header.biHeight : header.biHeight;
    layout.bitCount = header.biBitCount;
    layout.compression = header.biCompression;
    coloursUsed = header.biClrUsed;
    sizeImage = header.biSizeImage;
  } else {
    return std::nullopt;
  }
  if (layout.width <= 0 || layout.height <= 0 || !IsDepth(layout.bitCount)) return std::nullopt;

  switch (layout.compression) {
    case BI_RGB:
      break;
    case BI_RLE8:
    case BI_RLE4:
      // Compressed rows are stored bottom-up only, at their own depth.
      if (layout.topDown || layout.bitCount != (layout.compression == BI_RLE8 ? 8 : 4)) return std::nullopt;
      break;
    case BI_BITFIELDS:
      if (layout.bitCount != 16 && layout.bitCount != 32) return std::nullopt;
      break;
    default:
      return std::nullopt;
  }
  if (!SizeRows(layout)) return std::nullopt;
  if (layout.compression == BI_RLE8 || layout.compression == BI_RLE4) {
    if (sizeImage > kMaxImageBytes) return std::nullopt;
    layout.imageBytes = sizeImage;  // 0: the stream's length is what the caller's block holds
  }

  size_t offset = headerSize;
  SetDefaultMasks(layout);
  if (layout.compression == BI_BITFIELDS) {
    const size_t masksAt = headerSize >= kMasksInHeaderBytes ? kInfoHeaderBytes : headerSize;
    if (masksAt + 12 > infoBytes) return std::nullopt;
    layout.redMask = ReadDword(bytes + masksAt);
    layout.greenMask = ReadDword(bytes + masksAt + 4);
    layout.blueMask = ReadDword(bytes + masksAt + 8);
    if (!MasksFit(layout)) return std::nullopt;
    if (headerSize < kMasksInHeaderBytes) offset += 12;
  }

  // The table has biClrUsed entries when that is set, else a full one for
  // palette depths; a table of a true-colour DIB is only skipped.
  const size_t paletteEntries = layout.bitCount <= 8 ? size_t{1} << layout.bitCount : 0;
  const size_t tableEntries = coloursUsed != 0 ? coloursUsed : paletteEntries;
  if (tableEntries > (infoBytes - offset) / entryBytes) return std::nullopt;
  if (paletteEntries != 0) {
    layout.colours.resize(std::min(tableEntries, paletteEntries));
    for (size_t i = 0; i < layout.colours.size(); ++i) {
      const BYTE* entry = bytes + offset + i * entryBytes;
      layout.colours[i] = RGBQUAD{entry[0], entry[1], entry[2], 0};
    }
  }
  layout.headerBytes = offset + tableEntries * entryBytes;
  return layout;
}
