#include "platform/gdi/Fill.h"

#include "platform/gdi/TransformCalls.h"
#include "platform/gdi/raster/BrushPainter.h"
#include "platform/gdi/raster/ThreeBytePattern.h"
#include "platform/gdi/region/PolygonSpans.h"

#include <algorithm>

namespace {

// Paints the scanner's rows as they come, within the writer's limit.
class PaintRows final : public KxPolygonRowsSink {
 public:
  PaintRows(const KxBrushPainter& painter, KxPixelWriter& writer)
      : painter_(painter),
        writer_(writer),
        limit_(writer.Limit()),
        solidThreeBytes_(painter.Uniform() && writer.DirectCopy() && writer.BytesPerPixel() == 3 &&
                         writer.ClipIsLimit()),
        solid_(painter.UniformValue()) {}

  bool Rows(LONG top, LONG bottom, std::span<const LONG> xs) override {
    if (top >= limit_.bottom) return false;
    const LONG from = std::max(top, limit_.top);
    const LONG to = std::min(bottom, limit_.bottom);
    if (solidThreeBytes_) {
      SolidRows(from, to, xs);
      return true;
    }
    for (LONG y = from; y < to; ++y) {
      for (std::size_t i = 0; i < xs.size(); i += 2) {
        const LONG x0 = std::max(xs[i], limit_.left);
        const LONG x1 = std::min(xs[i + 1], limit_.right);
        if (x0 < x1) painter_.Span(writer_, y, x0, x1);
      }
    }
    return true;
  }

 private:
  // The most common fill, a solid brush copied onto a 24-bit surface clipped
  // to a rectangle at most, written straight into the rows.
  // The scan goes down, and a polygon's next rows mostly cover the same
  // columns, so the lines a few rows below are asked for while this row is
  // written: on a large surface they are seldom in the cache.
  void SolidRows(LONG from, LONG to, std::span<const LONG> xs) const {
    constexpr LONG kAhead = 2;
    for (LONG y = from; y < to; ++y) {
      BYTE* const row = writer_.Address(0, y);
      const BYTE* const ahead = y + kAhead < limit_.bottom ? writer_.Address(0, y + kAhead) : row;
      for (std::size_t i = 0; i < xs.size(); i += 2) {
        const LONG x0 = std::max(xs[i], limit_.left);
        const LONG x1 = std::min(xs[i + 1], limit_.right);
        __builtin_prefetch(ahead + static_cast<std::ptrdiff_t>(x0) * 3, 1);
        solid_.Fill(row + static_cast<std::ptrdiff_t>(x0) * 3, x1 - x0);
      }
    }
  }

  const KxBrushPainter& painter_;
  KxPixelWriter& writer_;
  const RECT limit_;
  const bool solidThreeBytes_;
  const KxThreeBytePattern solid_;
};

// Polygons whose region cannot reach the region's bounds (nor the scan's)
// whatever their shape: a run of rows per row at most, half as many spans
// in a row as points, a visit of each edge per row.
bool WithinRegionBounds(std::span<const POINT> device) {
  return KxPolygonScanner::SmallEnough(
      device, KxRegionBands::kMaxBands,
      std::min<std::uint64_t>(KxPolygonScanner::kMaxWork, 2 * KxRegionBands::kMaxSpans));
}

// One scanner a thread, so that a fill allocates nothing once warm; painting
// never scans, so no fill reenters it.
KxPolygonScanner& FillScanner() {
  thread_local KxPolygonScanner scanner;
  return scanner;
}

}  // namespace

void KxFillRegion(KxDeviceContext& dc, const KxRegionBands& region, const KxBrushPaint& paint, std::optional<int> rop) {
  KxPixelWriter writer(dc, rop);
  if (!writer.CanDraw()) return;
  const KxBrushPainter painter(paint, dc.state, writer);
  if (painter.PaintsNothing()) return;
  region.ForEachSpanIn(writer.Limit(), [&](LONG y, LONG x0, LONG x1) { painter.Span(writer, y, x0, x1); });
}

bool KxFillPolygons(KxDeviceContext& dc, std::span<const POINT> device, std::span<const INT> counts,
                    const KxBrushPaint* paint, std::optional<int> rop) {
  const int fillMode = dc.state.polyFillMode;
  // Large polygons take the region's road, which refuses them whole when the
  // region would be too large; the rest are painted straight from the scan.
  if (!KxPolygonScanner::ValidInput(device, counts, fillMode) || !WithinRegionBounds(device)) {
    const auto region = KxRegionBands::FromPolygons(device, counts, fillMode);
    if (!region) return false;
    if (paint != nullptr) KxFillRegion(dc, *region, *paint, rop);
    return true;
  }
  if (paint == nullptr) return true;
  KxPixelWriter writer(dc, rop);
  if (!writer.CanDraw()) return true;
  const KxBrushPainter painter(*paint, dc.state, writer);
  if (painter.PaintsNothing()) return true;
  PaintRows rows(painter, writer);
  return FillScanner().Scan(device, counts, fillMode, rows);
}

const KxBrushPaint* KxSelectedBrush(const KxDeviceContext& dc) {
  const auto* brush = KxFindGdiObject<KxGdiBrush>(dc.state.brush);
  return brush == nullptr ? nullptr : &brush->paint;
}

std::vector<POINT> KxDevicePoints(const KxDeviceContext& dc, std::span<const POINT> logical) {
  std::vector<POINT> device;
  device.reserve(logical.size());
  for (const POINT& p : logical) device.push_back(KxToDevice(dc.state.world, p));
  return device;
}
