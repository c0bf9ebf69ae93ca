#pragma once

// Draws shape-font glyph strokes through the render object: pen-up moves
// with MoveTo, pen-down segments with LineTo (and, for a thickness, their
// lifted copies and vertical edges), arcs as 16 equal chords whatever their
// size. Points are in the render's current coordinates.

#include "annotation/shapefonts/ShapeGlyphEngine.h"
#include "core/geometry/Point3d.h"

class KxgeoRender;

class KxShapeGlyphDrawing : public ShxStrokeSink {
 public:
  explicit KxShapeGlyphDrawing(KxgeoRender& render, double thickness = 0.0) : render_(render), thickness_(thickness) {}

  void MoveTo(ShxPoint to) override;
  void LineTo(ShxPoint to, double bulge) override;

 private:
  KxgeoRender& render_;
  double thickness_;
  ShxPoint current_;
};

// Draws one character: the glyph of the code (nothing when the font has
// none) from origin at factor output units per glyph unit; the origin
// advances past the glyph.
void KxDrawShapeGlyph(KxgeoRender& render, const ShxFont& font, std::uint16_t code, ShxPoint& origin, double factor);
