#pragma once

// A text in a shape font: its characters as glyph codes, laid one after
// another from the origin in glyph units, and the placement that scales the
// glyphs so that the font's above height is the text's height.

#include <cstdint>
#include <string_view>
#include <vector>

#include "annotation/shapefonts/ShapeGlyphEngine.h"
#include "annotation/textlayout/TextLayout.h"

// The text in the system code page as the font's codes (big-font pairs
// included); a text the code page cannot take gives the low byte of each
// unit.
std::vector<std::uint16_t> KxShapeFontCodes(const ShxFont& font, std::u16string_view text);

// Each code's glyph (the glyph of "?" for a code the font lacks; nothing and
// no advance when that is missing too) from a pen started afresh, the origin
// advancing past each; the strokes go to sink.
void KxLayShapeFontGlyphs(const ShxFont& font, const std::vector<std::uint16_t>& codes, ShxStrokeSink& sink);

// height / |above|; 0 when the font has no above height.
double KxShapeFontScale(const ShxFont& font, double height);

// The placement of the laid-out glyphs for a text of that width (glyph
// units), k the font's scale.
KxMatrix KxShapeFontPlacement(const KxTextDrawArgs& args, const ShxFont& font, double k, double width, bool toWorld);
