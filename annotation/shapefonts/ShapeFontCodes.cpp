/*
 * Splits text into glyph codes from left to right, trying a two-byte code at a lead byte before
 * falling back to the single byte.
 */
#include "annotation/shapefonts/ShapeFontCodes.h"

namespace {

bool IsLeadByte(const ShxFont& font, std::uint8_t byte) {
  for (const ShxEscapeRange& range : font.escapeRanges) {
    if (range.first <= byte && byte <= range.last) return true;
  }
  return false;
}

}  // namespace

std::vector<std::uint16_t> ShxCharToCode(const ShxFont& font, std::string_view text) {
  std::vector<std::uint16_t> codes;
  codes.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto byte = static_cast<std::uint8_t>(text[i]);
    if (i + 1 < text.size() && IsLeadByte(font, byte)) {
      // The lead byte is the high half: 0x81 then 0x40 gives 0x8140. A lead byte at the text's end
      // stands alone.
      const auto pair = static_cast<std::uint16_t>(byte << 8 | static_cast<std::uint8_t>(text[i + 1]));
      if (ShxFindGlyph(&font, pair) != nullptr) {
        codes.push_back(pair);
        ++i;
        continue;
      }
    }
    codes.push_back(byte);
  }
  return codes;
}
