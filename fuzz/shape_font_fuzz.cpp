// A shape-font file read from outside bytes: as a main font (plain shapes or
// unifont), and as the big font of a small main font.

#include <cstdint>
#include <span>
#include <vector>

#include "annotation/shapefonts/ShapeFontCodes.h"
#include "annotation/shapefonts/ShapeFontLoader.h"

namespace {

// "AutoCAD-86 shapes 1.0" with a description (above 8, below 2) and nothing else.
std::vector<std::uint8_t> SmallMainFont() {
  std::vector<std::uint8_t> image;
  const char signature[] = "AutoCAD-86 shapes 1.0\r\n\x1a";
  image.insert(image.end(), signature, signature + sizeof signature - 1);
  image.insert(image.end(), {0, 0, 0, 0, 1, 0, 0, 0, 6, 0, 'd', 0, 8, 2, 0, 0});
  return image;
}

void Use(const ShxFont& font) {
  const char text[] = "Ab\x81\x40\x82";
  (void)ShxCharToCode(font, text);
  for (int code : {0, 65, 0x8140}) (void)ShxFindGlyph(&font, static_cast<std::uint16_t>(code));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::span<const std::uint8_t> image(data, size);
  ShxFont main;
  if (ShxLoadFontImages(&main, image, {})) Use(main);
  ShxFont withBig;
  if (ShxLoadFontImages(&withBig, SmallMainFont(), image)) Use(withBig);
  return 0;
}
