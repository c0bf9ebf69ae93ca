#pragma once

// ShxFont: a compiled shape font (plain shapes, unifont, with an optional
// big font) held in memory. Glyphs keep their definition bytes as the file
// gives them; turning them into strokes is ShapeGlyphEngine's job.

#include <cstdint>
#include <vector>

// The first and last lead byte of a two-byte big-font code, inclusive.
struct ShxEscapeRange {
  std::int16_t first = 0;
  std::int16_t last = 0;
};

struct ShxGlyph {
  std::uint8_t used = 0;
  std::uint16_t code = 0;
  // Size factor applied while drawing; 0 stands for 1. Big-font glyphs carry
  // the main font's above height over the big font's.
  double scale = 0.0;
  // The definition bytes plus one (bytes holds them and a trailing 0).
  std::uint16_t byteCount = 0;
  std::vector<std::uint8_t> bytes;
};

struct ShxFont {
  std::uint8_t loaded = 0;
  std::int32_t aboveHeight = 0;
  std::int32_t belowHeight = 0;
  std::int32_t glyphCount = 0;
  std::int32_t glyphsFilled = 0;
  double fileAbove = 0.0;
  double fileBelow = 0.0;
  std::vector<ShxEscapeRange> escapeRanges;
  std::vector<ShxGlyph> glyphs;

  std::uint16_t escapeRangeCount() const { return static_cast<std::uint16_t>(escapeRanges.size()); }
};

// The first glyph whose code matches; null for no font, no glyphs or no match.
const ShxGlyph* ShxFindGlyph(const ShxFont* font, std::uint16_t code);

// Empties the font (a later load reads it afresh).
void ShxFreeFont(ShxFont* font);

// The drawing side's names for the same look-up.
namespace KxShapeFont {
inline const ShxGlyph* FindGlyph(const ShxFont* font, std::uint16_t code) { return ShxFindGlyph(font, code); }
}  // namespace KxShapeFont
