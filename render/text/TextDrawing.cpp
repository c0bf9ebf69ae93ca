/*
 * Chooses how a text is drawn and carries out the shape-font road. Glyphs are laid out in font
 * units under a pushed placement matrix, while the box stays in the caller's coordinates.
 */
#include "render/text/TextDrawing.h"

#include "annotation/textlayout/ShapeFontText.h"
#include "annotation/textlayout/TextMeasure.h"
#include "annotation/textstyles/TextStyle.h"
#include "render/core/Render.h"
#include "render/text/ShapeGlyphDrawing.h"
#include "render/text/SmallText.h"
#include "render/text/TrueTypeDrawing.h"

bool KxDraw::DrawShapeFontText(const KxTextDrawArgs& args, KxTextBox& box) {
  // Comes before the render check, because measuring needs no render.
  if (args.mode == kKxTextMeasure) return KxMeasureShapeFontText(args, box);
  if (args.render == nullptr || args.shapeFont == nullptr || args.shapeFont->loaded != 1) return false;
  const ShxFont& font = *args.shapeFont;
  const double k = KxShapeFontScale(font, args.height);
  if (k == 0.0) return false;
  const std::vector<std::uint16_t> codes = KxShapeFontCodes(font, args.text);
  if (codes.empty()) return false;
  KxgeoRender& render = *args.render;
  // Turns the box's width back into font units: 12 wide with k = 0.5 and a width factor of 0.8 is
  // 30. The box must have been measured before.
  const double width = KxDistance3d(box[0], box[1]) / (k * KxWidthFactorOf(args));
  render.PushObjectMatrix(KxShapeFontPlacement(args, font, k, width, true));
  render.MoveTo(KxPoint3d{});
  KxShapeGlyphDrawing drawing(render, args.thickness);
  KxLayShapeFontGlyphs(font, codes, drawing);
  render.PopMatrix();
  return true;
}

bool KxDrawTextRoads(const KxTextDrawArgs& args, KxTextBox& box) {
  if (args.render == nullptr) return false;
  KxgeoRender& render = *args.render;
  if (args.shapeFont != nullptr && args.shapeFont->loaded == 1) {
    const bool drawn = KxDraw::DrawShapeFontText(args, box);
    if (drawn && (args.extra & kKxTextStyleUnderLine) != 0) {
      // The placement matrix is popped by now, as the box's corners require.
      render.MoveTo(box[0]);
      render.LineTo(box[1]);
    }
    return drawn;
  }
  if (KxIsSmallText(render, args.height)) {
    KxDrawSmallText(render, args, box);
    return true;
  }
  return KxDrawTrueTypeText(render, args, box);
}
