/*
 * Measures a text as an upright rectangle in font units, then places its corners in the text's
 * object coordinates. Shape fonts take the rectangle from the extents of the laid glyphs, TrueType
 * fonts from the ascent, descent and measured width.
 */
#include "annotation/textlayout/TextMeasure.h"

#include "annotation/shapefonts/ShapeGlyphExtents.h"
#include "annotation/textlayout/ShapeFontText.h"
#include "annotation/textlayout/TrueTypeFont.h"

bool KxMeasureShapeFontText(const KxTextDrawArgs& args, KxTextBox& box) {
  box = KxTextBox{};
  if (args.shapeFont == nullptr || args.shapeFont->loaded != 1) return false;
  const ShxFont& font = *args.shapeFont;
  const double k = KxShapeFontScale(font, args.height);
  if (k == 0.0) return false;
  const std::vector<std::uint16_t> codes = KxShapeFontCodes(font, args.text);
  if (codes.empty()) return false;
  ShxGlyphExtents extents;
  KxLayShapeFontGlyphs(font, codes, extents);
  // Codes that leave no extents give a rectangle without size, and the measurement still succeeds.
  const ShxPoint low = extents.empty() ? ShxPoint{} : extents.low();
  const ShxPoint high = extents.empty() ? ShxPoint{} : extents.high();
  // Justification uses the width of the extents, from the lowest to the highest x, so a gap before
  // the first stroke isn't counted.
  const KxMatrix m = KxShapeFontPlacement(args, font, k, high.x - low.x, false);
  box = KxPlaceBox(m, low.x, low.y, high.x, high.y);
  return true;
}

bool KxMeasureTrueTypeText(const KxTextDrawArgs& args, KxTextBox& box) {
  box = KxTextBox{};
  const KxMeasuringDc dc;
  if (dc.get() == nullptr) return false;
  const KxTextFontSetup setup(dc.get(), KxTextFontDescription(args));
  if (!setup.font.ok()) return false;
  const KxTextFontMetrics& metrics = setup.metrics;
  // The scale divides by the ascent, so this test must come first.
  if (metrics.ascent <= 0.0) return false;
  const double k = KxTrueTypeScale(args.height, metrics);
  const double width = KxMeasureTextWidth(dc.get(), args.text, metrics.ascent);
  const KxTextOffsets offsets =
      KxJustificationOffsets(args.horJust, args.verJust, width, metrics.ascent, metrics.descent);
  // The width factor stretches x only. Height 2, ascent 800, descent 200, width 2000 and factor
  // 0.8 give k 0.0025 and an unrotated, baseline-left box 4 wide, from 0.5 below the insertion
  // point to 2 above.
  const KxMatrix m =
      KxTextPlacement(args, offsets, KxMirroredScale(args.generation, k * KxWidthFactorOf(args), k, 1.0), false);
  box = KxPlaceBox(m, 0.0, -metrics.descent, width, metrics.ascent);
  return true;
}

bool KxMeasureText(const KxTextDrawArgs& args, KxTextBox& box) {
  if (args.shapeFont != nullptr && args.shapeFont->loaded == 1) return KxMeasureShapeFontText(args, box);
  return KxMeasureTrueTypeText(args, box);
}
