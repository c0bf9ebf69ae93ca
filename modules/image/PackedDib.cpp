/*
 * Turns a packed DIB into a picture of uncompressed pixels and writes such a picture back as one
 * block. Unpacking takes the start of the pixels from KxDibLayoutOf, makes a bottom-up picture of
 * the same size and depth, then decodes or copies the rows into it. Both directions share the
 * 40-byte header and the 257-based numbering of the see-through entry, so the two must change
 * together.
 */
#include "modules/image/PackedDib.h"

#include <cstring>

#include "platform/gdi/dib/DibConvert.h"
#include "platform/gdi/dib/DibRle.h"

namespace {

constexpr DWORD kInfoHeaderBytes = 40;
constexpr DWORD kTransparentEntryBase = 257;

// Copies the bytes instead of casting the pointer, as the block need not be aligned for a DWORD.
DWORD ReadDword(const BYTE* bytes) {
  DWORD value;
  std::memcpy(&value, bytes, sizeof value);
  return value;
}

// The see-through entry a 40-byte or longer header names in its
// important-colours field.
std::optional<DWORD> TransparentEntry(std::span<const BYTE> block, const KxDibLayout& layout) {
  if (layout.bitCount > 8 || ReadDword(block.data()) < kInfoHeaderBytes) return std::nullopt;
  const DWORD sizeImage = ReadDword(block.data() + 20);
  const DWORD important = ReadDword(block.data() + 36);
  // A table of 8 bits or fewer has at most 256 entries, so 257 and up cannot be a real count of
  // important colours. The lower bound is tested before the subtraction, which would otherwise
  // wrap; 260 gives entry 3.
  if (sizeImage == 0 || important < kTransparentEntryBase || important - kTransparentEntryBase >= layout.colours.size())
    return std::nullopt;
  return important - kTransparentEntryBase;
}

}  // namespace

std::optional<KxRasterImage> KxUnpackDib(std::span<const BYTE> block) {
  const auto layout = KxDibLayoutOf(reinterpret_cast<const BITMAPINFO*>(block.data()), block.size());
  if (!layout) return std::nullopt;
  const std::span<const BYTE> bits = block.subspan(layout->headerBytes);

  auto image = KxRasterImage::Make(layout->width, layout->height, layout->bitCount);
  if (!image) return std::nullopt;
  KxDibLayout& plain = image->layout;
  plain.colours = layout->colours;
  // Run-length pixels are stored decoded, so bit fields alone keep their compression value.
  plain.compression = layout->compression == BI_BITFIELDS ? BI_BITFIELDS : BI_RGB;
  plain.redMask = layout->redMask;
  plain.greenMask = layout->greenMask;
  plain.blueMask = layout->blueMask;
  if (layout->compression == BI_RLE8 || layout->compression == BI_RLE4) {
    // With no size in the layout, everything after the header and table is taken as the stream.
    const std::size_t streamBytes = layout->imageBytes != 0 ? layout->imageBytes : bits.size();
    if (streamBytes > bits.size()) return std::nullopt;
    KxDibPixels pixels = image->Pixels();
    if (!KxDecodeRle(bits.first(streamBytes), layout->bitCount, pixels)) return std::nullopt;
  } else {
    if (layout->imageBytes > bits.size()) return std::nullopt;
    const KxDibPixels source(*layout, const_cast<BYTE*>(bits.data()));
    KxDibPixels target = image->Pixels();
    // Pixel bytes without the row padding: 10 pixels of 1 bit take (10 + 7) / 8 = 2 bytes.
    const std::size_t rowBytes = (static_cast<std::size_t>(layout->width) * layout->bitCount + 7) / 8;
    for (LONG y = 0; y < layout->height; ++y) std::memcpy(target.Row(y), source.Row(y), rowBytes);
  }
  image->transparentIndex = TransparentEntry(block, *layout);
  return image;
}

std::vector<BYTE> KxPackDib(const KxRasterImage& image) {
  const KxDibLayout& layout = image.layout;
  const bool masks = layout.compression == BI_BITFIELDS;
  const std::size_t tableBytes = masks ? 12 : layout.colours.size() * sizeof(RGBQUAD);
  std::vector<BYTE> block(kInfoHeaderBytes + tableBytes + layout.imageBytes, 0);

  BITMAPINFOHEADER header{};
  header.biSize = kInfoHeaderBytes;
  header.biWidth = layout.width;
  header.biHeight = layout.topDown ? -layout.height : layout.height;
  header.biPlanes = 1;
  header.biBitCount = layout.bitCount;
  header.biCompression = masks ? BI_BITFIELDS : BI_RGB;
  header.biSizeImage = static_cast<DWORD>(layout.imageBytes);
  const std::size_t fullTable = layout.bitCount <= 8 ? std::size_t{1} << layout.bitCount : 0;
  // Zero stands for a full table: 16 colours at 4 bits are written as 0, 10 colours as 10. Above 8
  // bits an empty table also gives 0.
  header.biClrUsed = layout.colours.size() == fullTable ? 0 : static_cast<DWORD>(layout.colours.size());
  if (image.transparentIndex && *image.transparentIndex < layout.colours.size())
    header.biClrImportant = kTransparentEntryBase + *image.transparentIndex;
  std::memcpy(block.data(), &header, sizeof header);

  BYTE* at = block.data() + kInfoHeaderBytes;
  if (masks) {
    const DWORD fields[3] = {layout.redMask, layout.greenMask, layout.blueMask};
    std::memcpy(at, fields, sizeof fields);
  } else if (!layout.colours.empty()) {
    std::memcpy(at, layout.colours.data(), tableBytes);
  }
  std::memcpy(at + tableBytes, image.bits.data(), layout.imageBytes);
  return block;
}
