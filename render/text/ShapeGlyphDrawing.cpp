#include "render/text/ShapeGlyphDrawing.h"

#include <cmath>

#include "render/core/Render.h"

namespace {

constexpr int kArcChords = 16;

}  // namespace

void KxShapeGlyphDrawing::MoveTo(ShxPoint to) {
  render_.MoveTo(KxPoint3d{to.x, to.y, 0.0});
  current_ = to;
}

void KxShapeGlyphDrawing::LineTo(ShxPoint to, double bulge) {
  const ShxPoint from = current_;
  current_ = to;
  if (bulge == 0.0) {
    render_.LineTo(KxPoint3d{to.x, to.y, 0.0});
    return;
  }
  // The circle through both ends whose arc between them subtends 4 atan(bulge).
  const double dx = to.x - from.x;
  const double dy = to.y - from.y;
  const double sweep = 4.0 * std::atan(bulge);
  const double offset = (1.0 - bulge * bulge) / (4.0 * bulge);
  const double cx = from.x + dx / 2.0 - offset * dy;
  const double cy = from.y + dy / 2.0 + offset * dx;
  const double radius = std::hypot(from.x - cx, from.y - cy);
  const double start = std::atan2(from.y - cy, from.x - cx);
  for (int k = 1; k < kArcChords; ++k) {
    const double angle = start + sweep * k / kArcChords;
    render_.LineTo(KxPoint3d{cx + radius * std::cos(angle), cy + radius * std::sin(angle), 0.0});
  }
  render_.LineTo(KxPoint3d{to.x, to.y, 0.0});
}

void KxDrawShapeGlyph(KxgeoRender& render, const ShxFont& font, std::uint16_t code, ShxPoint& origin, double factor) {
  const ShxGlyph* glyph = ShxFindGlyph(&font, code);
  if (glyph == nullptr) return;
  KxShapeGlyphDrawing drawing(render);
  ShxPenState pen;
  ShxInterpretGlyph(&font, *glyph, pen, origin, glyph->scale > 0.0 ? factor * glyph->scale : factor, drawing);
}
