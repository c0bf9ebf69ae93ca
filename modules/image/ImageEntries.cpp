// The module's two entry points. Pictures come and go as packed DIBs in the
// component's global memory blocks, made and read through its own calls;
// a file is read whole before it is decoded and written whole after it was
// encoded, so a failed save leaves no part of a file.

#include <cstring>
#include <filesystem>
#include <fstream>
#include <type_traits>

#include "modules/image/ImageCodecs.h"
#include "modules/image/PackedDib.h"
#include "platform/win32/GlobalMemory.h"
#include "render/raster/ImageModule.h"  // the entry points as the component calls them

namespace {

// Larger files are not pictures this module makes into a DIB.
constexpr std::uintmax_t kLargestFile = std::uintmax_t{1} << 30;

std::filesystem::path PathOf(const char* utf8) { return std::filesystem::path(reinterpret_cast<const char8_t*>(utf8)); }

std::optional<std::vector<BYTE>> ReadWholeFile(const std::filesystem::path& path) {
  std::error_code error;
  if (!std::filesystem::is_regular_file(path, error)) return std::nullopt;
  const std::uintmax_t size = std::filesystem::file_size(path, error);
  if (error || size > kLargestFile) return std::nullopt;
  std::ifstream in(path, std::ios::binary);
  std::vector<BYTE> bytes(static_cast<std::size_t>(size));
  if (!in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()))) return std::nullopt;
  return bytes;
}

bool WriteWholeFile(const std::filesystem::path& path, const std::vector<BYTE>& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  out.close();
  return static_cast<bool>(out);
}

HGLOBAL ToGlobal(const std::vector<BYTE>& block) {
  HGLOBAL handle = GlobalAlloc(GMEM_MOVEABLE, block.size());
  if (!handle) return nullptr;
  void* target = GlobalLock(handle);
  if (!target) {
    GlobalFree(handle);
    return nullptr;
  }
  std::memcpy(target, block.data(), block.size());
  GlobalUnlock(handle);
  return handle;
}

// The block's picture, read while the block is locked.
std::optional<KxRasterImage> PictureOf(HGLOBAL dib) {
  const SIZE_T size = GlobalSize(dib);
  const auto* bytes = static_cast<const BYTE*>(GlobalLock(dib));
  if (!bytes) return std::nullopt;
  std::optional<KxRasterImage> image = KxUnpackDib({bytes, size});
  GlobalUnlock(dib);
  return image;
}

COLORREF ColourOfEntry(const KxRasterImage& image, DWORD entry) {
  const RGBQUAD& colour = image.layout.colours[entry];
  return RGB(colour.rgbRed, colour.rgbGreen, colour.rgbBlue);
}

}  // namespace

extern "C" KX_MODULE_API HGLOBAL ReadXImageFromFile(const char* path, DWORD* quality, DWORD* keyColour) {
  if (!path || !*path) return nullptr;
  try {
    const auto bytes = ReadWholeFile(PathOf(path));
    if (!bytes) return nullptr;
    const auto image = KxReadImage(*bytes, path);
    if (!image) return nullptr;
    HGLOBAL dib = ToGlobal(KxPackDib(*image));
    if (!dib) return nullptr;
    if (quality && image->quality) *quality = *image->quality;
    if (keyColour) {
      if (image->transparentIndex && *image->transparentIndex < image->layout.colours.size())
        *keyColour = ColourOfEntry(*image, *image->transparentIndex);
      else if (image->keyColour)
        *keyColour = *image->keyColour;
    }
    return dib;
  } catch (...) {
    // Memory, or a file system that fails: no picture.
    return nullptr;
  }
}

extern "C" KX_MODULE_API int SaveDIBToFile(HGLOBAL dib, const char* path, DWORD quality, DWORD keyColour) {
  if (!dib || !path) return 0;
  try {
    const KxImageCodec* codec = KxCodecForName(path);
    if (!codec) return 0;
    const auto image = PictureOf(dib);
    if (!image) return 0;
    KxSaveOptions options;
    options.quality = quality;
    // -1, or any other value with the top bit, is no key colour.
    if (static_cast<std::int32_t>(keyColour) >= 0) options.keyColour = keyColour & 0xFFFFFF;
    const auto bytes = codec->write(*image, options);
    if (!bytes || !WriteWholeFile(PathOf(path), *bytes)) return 0;
    return 1;
  } catch (...) {
    return 0;
  }
}

static_assert(std::is_same_v<decltype(ReadXImageFromFile), KxReadXImageFromFileEntry>);
static_assert(std::is_same_v<decltype(SaveDIBToFile), KxSaveDibToFileEntry>);
