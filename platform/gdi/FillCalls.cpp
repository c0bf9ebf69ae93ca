/*
 * Draws filled figures by turning each into polygons of logical points. Polygon, PolyPolygon,
 * Rectangle and Ellipse check their input and go through FillAndFrame, which either adds the
 * figure to the path being recorded or fills it with the selected brush and strokes it with the
 * selected pen. FillRect calls KxFillPolygons directly, so it neither joins a path nor draws an
 * outline.
 */
#include "platform/gdi/FillCalls.h"

#include "platform/gdi/Fill.h"
#include "platform/gdi/LineCalls.h"
#include "platform/gdi/PathRecording.h"
#include "platform/gdi/Stroke.h"
#include "platform/gdi/TransformCalls.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace {

// Fills the polygons, then strokes each as a closed outline.
BOOL FillAndFrame(KxDeviceContext& dc, std::span<const POINT> logical, std::span<const INT> counts) {
  if (KxRecordingPath(dc)) {
    size_t at = 0;
    for (const INT n : counts) {
      KxRecordPolygon(dc, logical.subspan(at, static_cast<size_t>(n)));
      at += static_cast<size_t>(n);
    }
    return TRUE;
  }
  // Under no transform the caller's points are the device's, as they stand.
  const bool identity = KxIsIdentity(dc.state.world);
  // device and the figures below only view their points, so this vector has to live until the
  // stroke is done.
  std::vector<POINT> converted;
  if (!identity) converted = KxDevicePoints(dc, logical);
  const std::span<const POINT> device = identity ? logical : std::span<const POINT>(converted);
  // The fill comes first so that the outline lands on top of it. A refused fill returns before any
  // outline is drawn; without a brush the polygons are still checked but nothing is painted.
  if (!KxFillPolygons(dc, device, counts, KxSelectedBrush(dc))) return FALSE;
  const KxGdiPen* pen = dc.Pen();
  if (pen == nullptr || pen->LineStyle() == PS_NULL) return TRUE;
  std::vector<KxFigure> figures;
  size_t at = 0;
  for (const INT n : counts) {
    figures.push_back(KxFigure{device.subspan(at, static_cast<size_t>(n)), true});
    at += static_cast<size_t>(n);
  }
  return KxStroke(dc, figures, false) ? TRUE : FALSE;
}

}  // namespace

BOOL Polygon(HDC dc, const POINT* points, int count) {
  KxDeviceContext* context = KxFindDc(dc);
  if (context == nullptr || points == nullptr || count < 2 || static_cast<DWORD>(count) > kKxMaxCallPoints)
    return FALSE;
  const INT counts[1] = {count};
  return FillAndFrame(*context, std::span(points, static_cast<size_t>(count)), counts);
}

BOOL PolyPolygon(HDC dc, const POINT* points, const INT* counts, int polygons) {
  KxDeviceContext* context = KxFindDc(dc);
  if (context == nullptr || points == nullptr || counts == nullptr || polygons <= 0 ||
      static_cast<DWORD>(polygons) > kKxMaxCallPoints)
    return FALSE;
  size_t total = 0;
  for (int i = 0; i < polygons; ++i) {
    // total never passes kKxMaxCallPoints, so the subtraction can't wrap and the sum can't
    // overflow, whatever the counts.
    if (counts[i] < 2 || static_cast<size_t>(counts[i]) > kKxMaxCallPoints - total) return FALSE;
    total += static_cast<size_t>(counts[i]);
  }
  return FillAndFrame(*context, std::span(points, total), std::span(counts, static_cast<size_t>(polygons)));
}

BOOL Rectangle(HDC dc, int left, int top, int right, int bottom) {
  KxDeviceContext* context = KxFindDc(dc);
  if (context == nullptr) return FALSE;
  if (left > right) std::swap(left, right);
  if (top > bottom) std::swap(top, bottom);
  if (right - left < 2 || bottom - top < 2) return TRUE;  // nothing inside the excluded edges
  // The corners are the last pixels covered: for 0 to 10 they lie at 0 and 9, so the outline runs
  // on column 9 and the fill stops at 8.
  const POINT corners[4] = {{left, top}, {right - 1, top}, {right - 1, bottom - 1}, {left, bottom - 1}};
  const INT counts[1] = {4};
  return FillAndFrame(*context, corners, counts);
}

BOOL Ellipse(HDC dc, int left, int top, int right, int bottom) {
  KxDeviceContext* context = KxFindDc(dc);
  if (context == nullptr) return FALSE;
  if (left > right) std::swap(left, right);
  if (top > bottom) std::swap(top, bottom);
  if (right - left < 2 || bottom - top < 2) return TRUE;
  // Centre and radii are measured between pixel positions: a box from 0 to 11 covers columns 0 to
  // 10, so cx and rx are both 5, and with ry no larger, sides is ceil(31.4) = 32. Widening to
  // double first keeps sums of large coordinates from overflowing.
  const double cx = (static_cast<double>(left) + right - 1) / 2.0;
  const double cy = (static_cast<double>(top) + bottom - 1) / 2.0;
  const double rx = (static_cast<double>(right) - left - 1) / 2.0;
  const double ry = (static_cast<double>(bottom) - top - 1) / 2.0;
  // One vertex per pixel or so of the circumference keeps the outline 8-connected.
  const int sides = std::clamp(static_cast<int>(std::ceil(2.0 * std::numbers::pi * std::max(rx, ry))), 8, 4096);
  std::vector<POINT> points;
  for (int i = 0; i < sides; ++i) {
    const double a = 2.0 * std::numbers::pi * i / sides;
    points.push_back(POINT{static_cast<LONG>(std::floor(cx + rx * std::cos(a) + 0.5)),
                           static_cast<LONG>(std::floor(cy + ry * std::sin(a) + 0.5))});
  }
  // Rounding can put neighbouring vertices on one pixel. unique drops those repeats but doesn't
  // compare the last point with the first, hence the separate test.
  points.erase(std::unique(points.begin(), points.end()), points.end());
  if (points.size() > 1 && points.front() == points.back()) points.pop_back();
  const INT counts[1] = {static_cast<INT>(points.size())};
  return FillAndFrame(*context, points, counts);
}

int FillRect(HDC dc, const RECT* rect, HBRUSH brush) {
  KxDeviceContext* context = KxFindDc(dc);
  const auto* object = KxFindGdiObject<KxGdiBrush>(brush);
  if (context == nullptr || rect == nullptr || object == nullptr) return 0;
  // Edges in reverse order aren't swapped as in Rectangle: they count as empty, which is a
  // success.
  if (rect->left >= rect->right || rect->top >= rect->bottom) return 1;
  const POINT corners[4] = {
      {rect->left, rect->top}, {rect->right, rect->top}, {rect->right, rect->bottom}, {rect->left, rect->bottom}};
  const INT counts[1] = {4};
  return KxFillPolygons(*context, KxDevicePoints(*context, corners), counts, &object->paint, R2_COPYPEN) ? 1 : 0;
}
