#include "platform/gdi/PathRecording.h"

#include "platform/gdi/TransformCalls.h"
#include "platform/gdi/path/PathRecord.h"

namespace {

POINT Device(const KxDeviceContext& dc, POINT p) { return KxToDevice(dc.state.world, p); }

// A figure begins at the current position when the path has none open.
void StartFigure(KxDeviceContext& dc) {
  KxPathRecord& path = *dc.path;
  const auto types = path.Types();
  if (types.empty() || (types.back() & PT_CLOSEFIGURE) != 0) path.MoveTo(Device(dc, dc.state.position));
}

}  // namespace

bool KxRecordingPath(const KxDeviceContext& dc) { return dc.pathState == KxPathState::kOpen && dc.path != nullptr; }

void KxRecordMoveTo(KxDeviceContext& dc, POINT p) { dc.path->MoveTo(Device(dc, p)); }

void KxRecordLinesTo(KxDeviceContext& dc, std::span<const POINT> points) {
  StartFigure(dc);
  for (const POINT& p : points) dc.path->LineTo(Device(dc, p));
}

void KxRecordPolygon(KxDeviceContext& dc, std::span<const POINT> points) {
  if (points.empty()) return;
  dc.path->MoveTo(Device(dc, points[0]));
  for (size_t i = 1; i < points.size(); ++i) dc.path->LineTo(Device(dc, points[i]));
  dc.path->CloseFigure();
}

void KxRecordBeziersTo(KxDeviceContext& dc, std::span<const POINT> points) {
  StartFigure(dc);
  for (size_t i = 0; i + 2 < points.size(); i += 3)
    dc.path->BezierTo(Device(dc, points[i]), Device(dc, points[i + 1]), Device(dc, points[i + 2]));
}
