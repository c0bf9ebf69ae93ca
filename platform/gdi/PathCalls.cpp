#include "platform/gdi/PathCalls.h"

#include "platform/gdi/ClipCalls.h"
#include "platform/gdi/Fill.h"
#include "platform/gdi/RegionCalls.h"
#include "platform/gdi/Stroke.h"

#include <algorithm>
#include <limits>
#include <vector>

namespace {

// The DC with an ended path, or null.
KxDeviceContext* EndedPath(HDC dc) {
  KxDeviceContext* context = KxFindDc(dc);
  if (context == nullptr || context->pathState != KxPathState::kClosed || context->path == nullptr) return nullptr;
  return context;
}

void Discard(KxDeviceContext& dc) {
  dc.path.reset();
  dc.pathState = KxPathState::kNone;
}

void Fill(KxDeviceContext& dc) {
  const auto region = KxRegionOfPath(dc);
  const KxBrushPaint* brush = KxSelectedBrush(dc);
  if (region && brush != nullptr) KxFillRegion(dc, *region, *brush);
}

bool Stroke(KxDeviceContext& dc) {
  std::vector<std::vector<POINT>> points;
  std::vector<bool> closed;
  dc.path->ForEachFlattenedFigure([&](std::span<const POINT> figure, bool isClosed) {
    points.emplace_back(figure.begin(), figure.end());
    closed.push_back(isClosed);
  });
  std::vector<KxFigure> figures;
  for (size_t i = 0; i < points.size(); ++i) figures.push_back(KxFigure{points[i], closed[i]});
  return KxStroke(dc, figures, false);
}

// Fills the ended path, strokes it, or both (the fill first), and discards
// it; FALSE without an ended path or when the stroke fails.
BOOL PaintPath(HDC dc, bool fill, bool stroke) {
  KxDeviceContext* context = EndedPath(dc);
  if (context == nullptr) return FALSE;
  if (fill) Fill(*context);
  const bool stroked = !stroke || Stroke(*context);
  Discard(*context);
  return stroked ? TRUE : FALSE;
}

}  // namespace

BOOL BeginPath(HDC dc) {
  KxDeviceContext* context = KxFindDc(dc);
  if (context == nullptr) return FALSE;
  context->path = std::make_shared<KxPathRecord>();
  context->pathState = KxPathState::kOpen;
  return TRUE;
}

BOOL EndPath(HDC dc) {
  KxDeviceContext* context = KxFindDc(dc);
  if (context == nullptr || context->pathState != KxPathState::kOpen) return FALSE;
  context->pathState = KxPathState::kClosed;
  return TRUE;
}

BOOL AbortPath(HDC dc) {
  KxDeviceContext* context = KxFindDc(dc);
  if (context == nullptr) return FALSE;
  Discard(*context);
  return TRUE;
}

BOOL CloseFigure(HDC dc) {
  KxDeviceContext* context = KxFindDc(dc);
  if (context == nullptr || context->pathState != KxPathState::kOpen || context->path->IsEmpty()) return FALSE;
  context->path->CloseFigure();
  return TRUE;
}

BOOL StrokePath(HDC dc) { return PaintPath(dc, false, true); }

BOOL FillPath(HDC dc) { return PaintPath(dc, true, false); }

BOOL StrokeAndFillPath(HDC dc) { return PaintPath(dc, true, true); }

HRGN PathToRegion(HDC dc) {
  KxDeviceContext* context = EndedPath(dc);
  if (context == nullptr) return nullptr;
  auto region = KxRegionOfPath(*context);
  Discard(*context);
  return region ? KxCreateRegion(std::move(*region)) : nullptr;
}

BOOL FlattenPath(HDC dc) {
  KxDeviceContext* context = EndedPath(dc);
  if (context == nullptr) return FALSE;
  auto flat = context->path->TryFlattened();
  if (!flat) return FALSE;
  *context->path = std::move(*flat);
  return TRUE;
}

int GetPath(HDC dc, LPPOINT points, BYTE* types, int size) {
  const KxDeviceContext* context = EndedPath(dc);
  if (context == nullptr || size < 0) return -1;
  const auto recorded = context->path->Points();
  const auto kinds = context->path->Types();
  if (recorded.size() > static_cast<size_t>(std::numeric_limits<int>::max())) return -1;
  const int count = static_cast<int>(recorded.size());
  if (size == 0) return count;
  if (size < count || points == nullptr || types == nullptr) return -1;
  std::copy(recorded.begin(), recorded.end(), points);
  std::copy(kinds.begin(), kinds.end(), types);
  return count;
}
