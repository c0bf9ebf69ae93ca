/*
 * Lays a text out in a shape font: the characters become system code page bytes, the bytes become
 * glyph codes, and the glyphs are interpreted one after another into a stroke sink. Layout stays
 * in glyph units; scale and placement are worked out separately and bring the strokes to the
 * text's height and position.
 */
#include "annotation/textlayout/ShapeFontText.h"

#include <cmath>
#include <string>

#include "annotation/shapefonts/ShapeFontCodes.h"
#include "platform/win32/CodePage.h"

namespace {

constexpr std::uint16_t kQuestionMark = 63;

std::string SystemCodePageBytes(std::u16string_view text) {
  if (text.empty()) return {};
  const int length = static_cast<int>(text.size());
  // The first call only asks for the size; with an explicit length no terminator is counted.
  const int needed = WideCharToMultiByte(0, 0, text.data(), length, nullptr, 0, nullptr, nullptr);
  std::string bytes;
  if (needed > 0) {
    bytes.resize(static_cast<std::size_t>(needed));
    if (WideCharToMultiByte(0, 0, text.data(), length, bytes.data(), needed, nullptr, nullptr) == needed) return bytes;
  }
  // Drops whatever a failed second call left before the low bytes are taken: U+0416 becomes 0x16.
  bytes.clear();
  for (const char16_t unit : text) bytes.push_back(static_cast<char>(unit & 0xFF));
  return bytes;
}

}  // namespace

std::vector<std::uint16_t> KxShapeFontCodes(const ShxFont& font, std::u16string_view text) {
  return ShxCharToCode(font, SystemCodePageBytes(text));
}

void KxLayShapeFontGlyphs(const ShxFont& font, const std::vector<std::uint16_t>& codes, ShxStrokeSink& sink) {
  ShxPoint origin;
  for (const std::uint16_t code : codes) {
    const ShxGlyph* glyph = ShxFindGlyph(&font, code);
    if (glyph == nullptr) glyph = ShxFindGlyph(&font, kQuestionMark);
    if (glyph == nullptr) continue;
    ShxPenState pen;
    // The one origin is shared by the whole run, while the pen is new for each glyph; a glyph
    // scale that is not positive counts as 1.
    ShxInterpretGlyph(&font, *glyph, pen, origin, glyph->scale > 0.0 ? glyph->scale : 1.0, sink);
  }
}

double KxShapeFontScale(const ShxFont& font, double height) {
  const double above = std::fabs(double(font.aboveHeight));
  // A height of 2.5 with an above height of 10 gives 0.25.
  return above > 0.0 ? height / above : 0.0;
}

KxMatrix KxShapeFontPlacement(const KxTextDrawArgs& args, const ShxFont& font, double k, double width, bool toWorld) {
  const double above = std::fabs(double(font.aboveHeight));
  const double below = std::fabs(double(font.belowHeight));
  // Width, above and below must all be in glyph units: a box 30 wide at k 0.25 and width factor 2
  // is passed as 60.
  const KxTextOffsets offsets = KxJustificationOffsets(args.horJust, args.verJust, width, above, below);
  return KxTextPlacement(args, offsets, KxMirroredScale(args.generation, k * KxWidthFactorOf(args), k, 1.0), toWorld);
}
