#pragma once

// Collects the strokes of glyphs as polylines with bulges: each pen-down run
// is one polyline whose vertex bulge applies to the segment that leaves it.

#include <vector>

#include "annotation/shapefonts/ShapeGlyphEngine.h"

struct ShxVertex {
  double x = 0.0;
  double y = 0.0;
  double bulge = 0.0;
};

using ShxPolyline = std::vector<ShxVertex>;

class ShxStrokeRecorder : public ShxStrokeSink {
 public:
  void MoveTo(ShxPoint to) override;
  void LineTo(ShxPoint to, double bulge) override;

  // The runs that drew something (a lone pen-up point is dropped).
  std::vector<ShxPolyline> Polylines() const;

 private:
  std::vector<ShxPolyline> runs_;
};
