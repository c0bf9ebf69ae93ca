/*
 * Draws lines and Bézier curves in one of two ways, chosen per call by whether the DC is recording
 * a path. A recording DC gets the points as the caller gave them; otherwise they go through the
 * world transform, curves are flattened, and KxStroke paints the figures. The calls that start at
 * the current position pass continueStyle as true and move the position to their last point on
 * success; the others pass false and start at their own first point. Arguments are checked before
 * anything is recorded or drawn.
 */
#include "platform/gdi/LineCalls.h"

#include "platform/gdi/PathRecording.h"
#include "platform/gdi/Stroke.h"
#include "platform/gdi/TransformCalls.h"
#include "platform/gdi/path/PathRecord.h"

#include <vector>

namespace {

std::vector<POINT> Device(const KxDeviceContext& dc, std::span<const POINT> logical) {
  std::vector<POINT> device;
  device.reserve(logical.size());
  for (const POINT& p : logical) device.push_back(KxToDevice(dc.state.world, p));
  return device;
}

bool StrokeOpen(KxDeviceContext& dc, std::span<const POINT> logical, bool continueStyle) {
  if (logical.size() == 2) {  // LineTo: no allocation on the busiest road
    const POINT device[2] = {KxToDevice(dc.state.world, logical[0]), KxToDevice(dc.state.world, logical[1])};
    const KxFigure figure{device, false};
    return KxStroke(dc, std::span(&figure, 1), continueStyle);
  }
  // Kept in a local because the figure refers to these points while KxStroke runs.
  const std::vector<POINT> device = Device(dc, logical);
  const KxFigure figure{device, false};
  return KxStroke(dc, std::span(&figure, 1), continueStyle);
}

// Strokes the flattened curves of a path recorded on the side.
bool StrokeCurves(KxDeviceContext& dc, const KxPathRecord& curves, bool continueStyle) {
  // Two passes: the points are copied out of the callback first, then the figures are made once
  // the vectors have stopped moving. The callback's flag is dropped, as these figures are stroked
  // open.
  std::vector<std::vector<POINT>> figures;
  curves.ForEachFlattenedFigure(
      [&](std::span<const POINT> points, bool) { figures.emplace_back(points.begin(), points.end()); });
  std::vector<KxFigure> spans;
  for (const auto& f : figures) spans.push_back(KxFigure{f, false});
  return KxStroke(dc, spans, continueStyle);
}

}  // namespace

bool KxLineTo(KxDeviceContext& context, POINT to) {
  if (KxRecordingPath(context)) {
    KxRecordLinesTo(context, std::span(&to, 1));
  } else {
    const POINT line[2] = {context.state.position, to};
    if (!StrokeOpen(context, line, true)) return false;
  }
  // Kept in logical units, and reached only when the recording or stroke is done, so a failed
  // stroke leaves the position alone.
  context.state.position = to;
  return true;
}

BOOL LineTo(HDC dc, int x, int y) {
  KxDeviceContext* context = KxFindDc(dc);
  return context != nullptr && KxLineTo(*context, POINT{x, y}) ? TRUE : FALSE;
}

BOOL Polyline(HDC dc, const POINT* points, int count) {
  KxDeviceContext* context = KxFindDc(dc);
  // A negative count fails count < 2, so the cast to DWORD never sees one.
  if (context == nullptr || points == nullptr || count < 2 || static_cast<DWORD>(count) > kKxMaxCallPoints)
    return FALSE;
  const std::span<const POINT> all(points, static_cast<size_t>(count));
  if (KxRecordingPath(*context)) {
    KxRecordMoveTo(*context, all[0]);
    KxRecordLinesTo(*context, all.subspan(1));
    return TRUE;
  }
  return StrokeOpen(*context, all, false) ? TRUE : FALSE;
}

BOOL PolylineTo(HDC dc, const POINT* points, DWORD count) {
  KxDeviceContext* context = KxFindDc(dc);
  if (context == nullptr || points == nullptr || count < 1 || count > kKxMaxCallPoints) return FALSE;
  const std::span<const POINT> all(points, count);
  if (KxRecordingPath(*context)) {
    KxRecordLinesTo(*context, all);
  } else {
    // The position is put in front because the stroke needs the start point, which the caller does
    // not pass.
    std::vector<POINT> line{context->state.position};
    line.insert(line.end(), all.begin(), all.end());
    if (!StrokeOpen(*context, line, true)) return FALSE;
  }
  context->state.position = all.back();
  return TRUE;
}

BOOL PolyPolyline(HDC dc, const POINT* points, const DWORD* counts, DWORD polylines) {
  KxDeviceContext* context = KxFindDc(dc);
  if (context == nullptr || points == nullptr || counts == nullptr || polylines == 0 || polylines > kKxMaxCallPoints)
    return FALSE;
  size_t total = 0;
  for (DWORD i = 0; i < polylines; ++i) {
    // Comparing with the room left keeps the sum from overflowing: total never exceeds the limit,
    // so the subtraction cannot wrap. With total 10 short of the limit, a count of 11 is refused.
    if (counts[i] < 2 || counts[i] > kKxMaxCallPoints - total) return FALSE;
    total += counts[i];
  }
  if (KxRecordingPath(*context)) {
    size_t at = 0;
    for (DWORD i = 0; i < polylines; ++i) {
      KxRecordMoveTo(*context, points[at]);
      KxRecordLinesTo(*context, std::span(points + at + 1, counts[i] - 1));
      at += counts[i];
    }
    return TRUE;
  }
  const std::vector<POINT> device = Device(*context, std::span(points, total));
  std::vector<KxFigure> figures;
  size_t at = 0;
  for (DWORD i = 0; i < polylines; ++i) {
    // Counts of 3 and 2 give figures over points 0-2 and 3-4 of the one converted array.
    figures.push_back(KxFigure{std::span(device).subspan(at, counts[i]), false});
    at += counts[i];
  }
  return KxStroke(*context, figures, false) ? TRUE : FALSE;
}

BOOL PolyBezier(HDC dc, const POINT* points, DWORD count) {
  KxDeviceContext* context = KxFindDc(dc);
  if (context == nullptr || points == nullptr || count < 4 || count > kKxMaxCallPoints || (count - 1) % 3 != 0)
    return FALSE;
  if (KxRecordingPath(*context)) {
    KxRecordMoveTo(*context, points[0]);
    KxRecordBeziersTo(*context, std::span(points + 1, count - 1));
    return TRUE;
  }
  KxPathRecord curves;
  const XFORM& w = context->state.world;
  curves.MoveTo(KxToDevice(w, points[0]));
  // Seven points make two curves, at i = 1 and i = 4, the second starting where the first ended.
  // The control points are transformed first, so flattening works in device units.
  for (DWORD i = 1; i + 2 < count; i += 3)
    curves.BezierTo(KxToDevice(w, points[i]), KxToDevice(w, points[i + 1]), KxToDevice(w, points[i + 2]));
  return StrokeCurves(*context, curves, false) ? TRUE : FALSE;
}

BOOL PolyBezierTo(HDC dc, const POINT* points, DWORD count) {
  KxDeviceContext* context = KxFindDc(dc);
  if (context == nullptr || points == nullptr || count < 3 || count > kKxMaxCallPoints || count % 3 != 0) return FALSE;
  if (KxRecordingPath(*context)) {
    KxRecordBeziersTo(*context, std::span(points, count));
  } else {
    KxPathRecord curves;
    const XFORM& w = context->state.world;
    curves.MoveTo(KxToDevice(w, context->state.position));
    for (DWORD i = 0; i + 2 < count; i += 3)
      curves.BezierTo(KxToDevice(w, points[i]), KxToDevice(w, points[i + 1]), KxToDevice(w, points[i + 2]));
    if (!StrokeCurves(*context, curves, true)) return FALSE;
  }
  context->state.position = points[count - 1];
  return TRUE;
}
