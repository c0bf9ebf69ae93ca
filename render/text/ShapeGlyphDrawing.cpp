/*
 * Passes the strokes of a glyph on to the render at z = 0. The glyph interpreter calls MoveTo and
 * LineTo in turn, and both keep the last point, from which the next arc is cut into chords.
 */
#include "render/text/ShapeGlyphDrawing.h"

#include "annotation/shapefonts/ShapeArcChords.h"
#include "render/core/Render.h"
#include "render/draw/DrawHelpers.h"

void KxShapeGlyphDrawing::MoveTo(ShxPoint to) {
  render_.MoveTo(KxPoint3d{to.x, to.y, 0.0});
  current_ = to;
}

void KxShapeGlyphDrawing::LineTo(ShxPoint to, double bulge) {
  ShxForEachChordEnd(current_, to, bulge, [&](ShxPoint end) {
    KxDraw::LineToExtruded(render_, KxPoint3d{end.x, end.y, 0.0}, thickness_);
  });
  current_ = to;
}

// A glyph's own scale multiplies the factor only when it is above 0.
void KxDrawShapeGlyph(KxgeoRender& render, const ShxFont& font, std::uint16_t code, ShxPoint& origin, double factor) {
  const ShxGlyph* glyph = ShxFindGlyph(&font, code);
  if (glyph == nullptr) return;
  KxShapeGlyphDrawing drawing(render);
  ShxPenState pen;
  ShxInterpretGlyph(&font, *glyph, pen, origin, glyph->scale > 0.0 ? factor * glyph->scale : factor, drawing);
}
