// Glyph programs from outside bytes, interpreted into strokes. The first
// byte gives the number of glyphs (1 to 8, codes 1 up), which share the rest
// in equal parts, so that subshapes call each other.

#include <algorithm>
#include <cstdint>

#include "annotation/shapefonts/ShapeGlyphEngine.h"
#include "annotation/shapefonts/ShapeGlyphExtents.h"
#include "annotation/shapefonts/ShapeStrokeRecorder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return 0;
  const std::size_t count = 1 + data[0] % 8;
  const std::size_t part = std::max<std::size_t>((size - 1) / count, 1);
  ShxFont font;
  for (std::size_t i = 0; i < count && 1 + i * part < size; ++i) {
    const std::uint8_t* begin = data + 1 + i * part;
    const std::uint8_t* end = i + 1 == count ? data + size : std::min(begin + part, data + size);
    ShxGlyph glyph;
    glyph.used = 1;
    glyph.code = static_cast<std::uint16_t>(i + 1);
    glyph.scale = i % 2 ? 0.5 : 0.0;
    glyph.bytes.assign(begin, end);
    glyph.bytes.push_back(0);
    glyph.byteCount = static_cast<std::uint16_t>(std::min<std::size_t>(glyph.bytes.size(), 0xFFFF));
    font.glyphs.push_back(std::move(glyph));
  }
  font.glyphCount = static_cast<std::int32_t>(font.glyphs.size());

  ShxStrokeRecorder recorder;
  ShxPoint origin;
  for (const ShxGlyph& glyph : font.glyphs) {
    ShxPenState pen;
    ShxInterpretGlyph(&font, glyph, pen, origin, 2.0, recorder);
  }
  (void)recorder.Polylines();
  ShxGlyphExtents extents;
  ShxPenState pen;
  ShxPoint measured;
  ShxInterpretGlyph(&font, font.glyphs.front(), pen, measured, 1.0, extents);
  return 0;
}
