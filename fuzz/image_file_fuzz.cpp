// The image module's reading of a file: any bytes, recognised by what they
// hold (PNG, JPEG, TIFF, GIF) or else taken as the TGA the name says. A
// picture read packs into a DIB that unpacks to itself, and small ones are
// written again in every format and read back.

#include <cstdlib>

#include "modules/image/ImageCodecs.h"
#include "modules/image/PackedDib.h"

namespace {

// Kept small for the fuzzer's memory; the module's own bound is larger.
constexpr KxImageLimits kLimits{std::uint64_t{1} << 22};
constexpr LONG kLargestRewritten = 4096;

void Check(bool condition) {
  if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto image = KxReadImage({data, size}, "picture.tga", kLimits);
  if (!image) return 0;
  const std::vector<BYTE> dib = KxPackDib(*image);
  const auto unpacked = KxUnpackDib(dib);
  Check(unpacked.has_value());
  Check(KxPackDib(*unpacked) == dib);
  if (std::int64_t{image->layout.width} * image->layout.height > kLargestRewritten) return 0;
  for (const KxImageCodec& codec : KxImageCodecs()) {
    const auto written = codec.write(*image, KxSaveOptions{});
    Check(written.has_value());
    Check(codec.read(*written, kLimits).has_value());
  }
  return 0;
}
