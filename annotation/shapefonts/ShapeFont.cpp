/*
 * Looks glyphs up by a linear scan that passes over unfilled slots, and resets a font to its
 * defaults.
 */
#include "annotation/shapefonts/ShapeFont.h"

const ShxGlyph* ShxFindGlyph(const ShxFont* font, std::uint16_t code) {
  if (font == nullptr || font->glyphCount < 1) return nullptr;
  for (const ShxGlyph& glyph : font->glyphs) {
    if (glyph.code == code && glyph.used) return &glyph;
  }
  return nullptr;
}

void ShxFreeFont(ShxFont* font) {
  if (font == nullptr) return;
  *font = ShxFont{};
}
