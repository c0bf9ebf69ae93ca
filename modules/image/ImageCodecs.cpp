/*
 * Keeps the table of picture formats and picks a row of function pointers from it. KxReadImage
 * goes by the contents first and by the name only when no recogniser accepts them, while
 * KxCodecForName goes by the name alone. KxSeeThroughEntry stands apart from the table and settles
 * which palette entry a writer marks see-through.
 */
#include "modules/image/ImageCodecs.h"

#include <array>
#include <cctype>

#include "modules/image/Formats.h"

namespace {

// The order matters to KxReadImage, which takes the first row that recognises the bytes.
constexpr std::array kCodecs = {
    KxImageCodec{".png", &KxIsPng, &KxReadPng, &KxWritePng},
    KxImageCodec{".jpg", &KxIsJpeg, &KxReadJpeg, &KxWriteJpeg},
    KxImageCodec{".tif", &KxIsTiff, &KxReadTiff, &KxWriteTiff},
    KxImageCodec{".gif", &KxIsGif, &KxReadGif, &KxWriteGif},
    KxImageCodec{".tga", &KxIsTga, &KxReadTga, &KxWriteTga},
};

bool SameWithoutCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
  return true;
}

}  // namespace

std::span<const KxImageCodec> KxImageCodecs() { return kCodecs; }

// scan.PNG finds the .png row, but scan.jpeg ends in "jpeg" without the dot and finds none. The
// result points into the static table, so callers don't free it.
const KxImageCodec* KxCodecForName(std::string_view name) {
  if (name.size() < 4) return nullptr;
  const std::string_view extension = name.substr(name.size() - 4);
  for (const KxImageCodec& codec : kCodecs)
    if (SameWithoutCase(codec.extension, extension)) return &codec;
  return nullptr;
}

std::optional<KxRasterImage> KxReadImage(std::span<const BYTE> bytes, std::string_view name,
                                         const KxImageLimits& limits) {
  // Once a codec recognises the bytes its result is final; if its reader fails, the name is not
  // tried.
  for (const KxImageCodec& codec : kCodecs)
    if (codec.recognises(bytes)) return codec.read(bytes, limits);
  if (const KxImageCodec* named = KxCodecForName(name)) return named->read(bytes, limits);
  return std::nullopt;
}

std::optional<DWORD> KxSeeThroughEntry(const KxRasterImage& image, const KxSaveOptions& options) {
  const std::vector<RGBQUAD>& table = image.layout.colours;
  if (image.layout.bitCount > 8) return std::nullopt;
  if (options.keyColour) {
    const COLORREF key = *options.keyColour;
    for (std::size_t i = 0; i < table.size(); ++i)
      if (RGB(table[i].rgbRed, table[i].rgbGreen, table[i].rgbBlue) == key) return static_cast<DWORD>(i);
  }
  if (image.transparentIndex && *image.transparentIndex < table.size()) return image.transparentIndex;
  return std::nullopt;
}
