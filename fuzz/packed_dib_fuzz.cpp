// A packed DIB (header, colour table or masks, then the pixels) on any bytes:
// its layout is read within the bytes, compressed pixels are decoded without
// a write outside the image, the pixels convert to 24 bits and back, and 4-
// and 8-bit pictures compress and decompress to themselves.

#include <cstdlib>
#include <cstring>
#include <vector>

#include "platform/gdi/dib/DibConvert.h"
#include "platform/gdi/dib/DibRle.h"

namespace {

// Pictures past this are refused here only to keep the fuzzer's memory small.
constexpr size_t kLargestPicture = 1u << 18;

void Check(bool condition) {
  if (!condition) std::abort();
}

bool SamePixels(const KxDibPixels& a, const KxDibPixels& b) {
  for (LONG y = 0; y < a.Height(); ++y)
    for (LONG x = 0; x < a.Width(); ++x)
      if (a.Raw(x, y) != b.Raw(x, y)) return false;
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // The header is read from a copy of its own, as a block of the platform's alignment.
  std::vector<std::uint32_t> block((size + 3) / 4);
  if (size != 0) std::memcpy(block.data(), data, size);
  const auto layout = KxDibLayoutOf(reinterpret_cast<const BITMAPINFO*>(block.data()), size);
  if (!layout) return 0;
  Check(layout->headerBytes <= size);
  const std::span<const BYTE> bits(data + layout->headerBytes, size - layout->headerBytes);

  auto plain = KxMakeDibLayout(layout->width, layout->height, layout->topDown, layout->bitCount);
  Check(plain.has_value());
  if (plain->imageBytes > kLargestPicture) return 0;
  plain->colours = layout->colours;
  plain->compression = layout->compression == BI_BITFIELDS ? BI_BITFIELDS : BI_RGB;
  plain->redMask = layout->redMask;
  plain->greenMask = layout->greenMask;
  plain->blueMask = layout->blueMask;
  std::vector<BYTE> pixels(plain->imageBytes, 0);
  KxDibPixels image(*plain, pixels.data());

  if (layout->compression == BI_RLE8 || layout->compression == BI_RLE4) {
    const size_t streamBytes = layout->imageBytes != 0 ? layout->imageBytes : bits.size();
    if (streamBytes > bits.size()) return 0;
    KxDecodeRle(bits.first(streamBytes), layout->bitCount, image);  // a refused stream keeps what it wrote
  } else {
    if (layout->imageBytes > bits.size()) return 0;
    std::memcpy(pixels.data(), bits.data(), layout->imageBytes);
  }

  if (plain->bitCount == 4 || plain->bitCount == 8) {
    auto bottomUp = *plain;
    bottomUp.topDown = false;
    std::vector<BYTE> flipped(bottomUp.imageBytes);
    Check(KxConvertDib(*plain, pixels.data(), bottomUp, flipped.data()));
    const KxDibPixels source(bottomUp, flipped.data());
    const std::vector<BYTE> stream = KxEncodeRle(source);
    std::vector<BYTE> again(bottomUp.imageBytes, 0);
    KxDibPixels decoded(bottomUp, again.data());
    Check(KxDecodeRle(stream, bottomUp.bitCount, decoded));
    Check(SamePixels(source, decoded));
  }

  auto wide = KxMakeDibLayout(plain->width, plain->height, true, 24);
  Check(wide.has_value());
  if (wide->imageBytes > kLargestPicture) return 0;
  std::vector<BYTE> colours(wide->imageBytes);
  Check(KxConvertDib(*plain, pixels.data(), *wide, colours.data()));
  std::vector<BYTE> back(plain->imageBytes, 0);
  Check(KxConvertDib(*wide, colours.data(), *plain, back.data()));
  return 0;
}
