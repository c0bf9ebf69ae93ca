/*
 * Brings packed DIBs into global blocks, from a BMP file image or from a block another reader
 * made, and derives RGB copies and key colours from them. A KxLoadedDib pairs a block with the
 * layout checked for those very bytes, so later steps use the layout without checking again.
 */
#include "document/pictures/PictureDib.h"

#include <fstream>
#include <system_error>
#include <utility>

#include "core/util/NativePath.h"
#include "document/pictures/DibPixels.h"

namespace {

template <typename Use>
void WithBytes(const KxLoadedDib& dib, Use use) {
  // The lock lasts as long as the callback, so use must not keep the span. Without bytes it is not
  // called, and the caller's result stays as it was.
  const KxGlobalBytes bytes(dib.block.Get());
  if (!bytes.Bytes().empty()) use(std::span<const BYTE>(bytes.Bytes()));
}

}  // namespace

std::optional<KxLoadedDib> KxLoadDibFromBitmapFile(std::span<const BYTE> file) {
  const auto dib = KxPackedDibOfBitmapFile(file);
  if (!dib) return std::nullopt;
  // The second check cannot fail, as KxPackedDibOfBitmapFile returns only a DIB that passed it.
  KxLoadedDib loaded{KxGlobalBlock::CopyOf(*dib), *KxCheckPackedDib(*dib)};
  if (!loaded.block) return std::nullopt;
  return loaded;
}

std::optional<KxLoadedDib> KxAdoptPackedDib(KxGlobalBlock block) {
  std::optional<KxPackedDibLayout> layout;
  {
    // The inner scope unlocks the block before it is moved out or freed.
    const KxGlobalBytes bytes(block.Get());
    if (!bytes.Bytes().empty()) layout = KxCheckPackedDib(bytes.Bytes());
  }
  if (!layout) return std::nullopt;
  return KxLoadedDib{std::move(block), *layout};
}

std::vector<BYTE> KxPictureRgbCopy(const KxLoadedDib& dib, bool monochromeCopies) {
  std::vector<BYTE> rgb;
  if (KxDibIsMonochrome(dib.layout) && !monochromeCopies) return rgb;
  WithBytes(dib, [&](std::span<const BYTE> bytes) { rgb = KxDibToRgb(bytes, dib.layout); });
  return rgb;
}

void KxPictureMonochromeColor(const KxLoadedDib& dib, LONG& colour) {
  WithBytes(dib, [&](std::span<const BYTE> bytes) { KxDibMonochromeColor(bytes, dib.layout, colour); });
}

void KxPictureTransparentColor(const KxLoadedDib& dib, LONG& colour) {
  WithBytes(dib, [&](std::span<const BYTE> bytes) { KxDibTransparentColor(bytes, dib.layout, colour); });
}

std::vector<BYTE> KxReadBitmapFile(const CString& path, std::uintmax_t largest) {
  const auto native = KxToNativePath(path);
  if (!native) return {};
  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(*native, error);
  // Bounded before the buffer is allocated, so a huge file costs no memory.
  if (error || size < kBitmapFileHeaderBytes || size > largest) return {};
  std::ifstream in(*native, std::ios::binary);
  std::vector<BYTE> bytes(static_cast<std::size_t>(size));
  if (!in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()))) return {};
  if (bytes[0] != 'B' || bytes[1] != 'M') return {};
  return bytes;
}
