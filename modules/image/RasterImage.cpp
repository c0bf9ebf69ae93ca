/*
 * Allocates blank bottom-up pictures and converts them between depths, each conversion going
 * through Make so that layout and bits agree in size.
 */
#include "modules/image/RasterImage.h"

#include "platform/gdi/dib/DibConvert.h"

std::optional<KxRasterImage> KxRasterImage::Make(LONG width, LONG height, WORD bitCount) {
  auto layout = KxMakeDibLayout(width, height, false, bitCount);
  if (!layout) return std::nullopt;
  KxRasterImage image;
  image.layout = std::move(*layout);
  image.bits.assign(image.layout.imageBytes, 0);
  return image;
}

std::optional<KxRasterImage> KxRasterImage::ConvertedTo(WORD bitCount, std::span<const RGBQUAD> table) const {
  auto converted = Make(layout.width, layout.height, bitCount);
  if (!converted) return std::nullopt;
  if (bitCount <= 8) {
    converted->layout.colours.assign(table.begin(), table.end());
    // Pads or cuts the table to the full depth: 3 colours at 4 bits are followed by 13 black ones.
    converted->layout.colours.resize(std::size_t{1} << bitCount);
  }
  if (!KxConvertDib(layout, bits.data(), converted->layout, converted->bits.data())) return std::nullopt;
  // The key colour and quality carry over; transparentIndex stays empty in the result.
  converted->keyColour = keyColour;
  converted->quality = quality;
  return converted;
}

WORD KxPaletteDepthFor(std::size_t count) {
  if (count <= 2) return 1;
  if (count <= 16) return 4;
  return 8;
}
