#pragma once

// Measures glyph strokes: the box of what the pen draws, arcs taken by the
// chords they are drawn with. Pen-up moves add nothing.

#include "annotation/shapefonts/ShapeGlyphEngine.h"

class ShxGlyphExtents : public ShxStrokeSink {
 public:
  void MoveTo(ShxPoint to) override { current_ = to; }
  void LineTo(ShxPoint to, double bulge) override;

  bool empty() const { return empty_; }
  ShxPoint low() const { return low_; }
  ShxPoint high() const { return high_; }

 private:
  void Add(ShxPoint point);

  ShxPoint current_;
  bool empty_ = true;
  ShxPoint low_;
  ShxPoint high_;
};
