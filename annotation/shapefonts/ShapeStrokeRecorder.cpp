#include "annotation/shapefonts/ShapeStrokeRecorder.h"

void ShxStrokeRecorder::MoveTo(ShxPoint to) {
  // Successive moves overwrite a run that still holds one point; only a drawn run makes a new one
  // start.
  if (runs_.empty() || runs_.back().size() >= 2) runs_.emplace_back();
  runs_.back().assign(1, {to.x, to.y, 0.0});
}

void ShxStrokeRecorder::LineTo(ShxPoint to, double bulge) {
  if (runs_.empty()) runs_.emplace_back(1, ShxVertex{});
  // The last vertex is where this segment leaves from, so its bulge is set before the end is
  // appended.
  runs_.back().back().bulge = bulge;
  runs_.back().push_back({to.x, to.y, 0.0});
}

std::vector<ShxPolyline> ShxStrokeRecorder::Polylines() const {
  std::vector<ShxPolyline> drawn;
  for (const ShxPolyline& run : runs_) {
    if (run.size() >= 2) drawn.push_back(run);
  }
  return drawn;
}
