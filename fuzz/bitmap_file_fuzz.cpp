// A bitmap file or a packed DIB on any bytes: read within the bytes, its
// colours analysed, its pixels decoded, and the file written again from it
// reads back as the same picture.

#include <cstdlib>
#include <cstring>
#include <vector>

#include "render/raster/BitmapFile.h"
#include "render/raster/DibColours.h"
#include "render/raster/DibHeader.h"

namespace {

// Pictures past this are skipped only to keep the fuzzer's memory small.
constexpr size_t kLargestPixels = 1u << 20;

void Check(bool condition) {
  if (!condition) std::abort();
}

void Exercise(const KxDibView& view) {
  Check(view.Bytes() <= (1u << 31));
  if (static_cast<unsigned long long>(view.layout.width) * view.layout.height > kLargestPixels) return;
  std::vector<BYTE> bytes(view.info.begin(), view.info.end());
  bytes.insert(bytes.end(), view.bits.begin(), view.bits.end());
  HGLOBAL block = KxGlobalCopyOf(bytes);
  if (!block) return;
  LONG colour = 0;
  DIBTransparentColor(block, colour);
  DIBMonochromeColor(block, colour);
  (void)DIBIsMonochrome(block);
  (void)DIBToRGBBuffer(block);
  Check(DIBHandleWidth(block) == view.layout.width || view.info.size() == 0);
  GlobalFree(block);

  const std::vector<BYTE> file = KxBitmapFileOf(view);
  const auto again = KxDibOfBitmapFile(file);
  Check(again.has_value());
  Check(again->Bytes() == view.Bytes());
  Check(std::memcmp(again->info.data(), view.info.data(), view.info.size()) == 0);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::span<const BYTE> bytes(data, size);
  if (const auto file = KxDibOfBitmapFile(bytes)) Exercise(*file);
  if (const auto dib = KxViewDib(bytes)) Exercise(*dib);
  return 0;
}
