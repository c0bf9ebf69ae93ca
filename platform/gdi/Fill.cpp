#include "platform/gdi/Fill.h"

#include "platform/gdi/TransformCalls.h"
#include "platform/gdi/raster/BrushPainter.h"

#include <vector>

void KxFillRegion(KxDeviceContext& dc, const KxRegionBands& region, const KxBrushPaint& paint, std::optional<int> rop) {
  KxPixelWriter writer(dc, rop);
  if (!writer.CanDraw()) return;
  const KxBrushPainter painter(paint, dc.state, writer);
  if (painter.PaintsNothing()) return;
  region.ForEachSpanIn(writer.Limit(), [&](LONG y, LONG x0, LONG x1) { painter.Span(writer, y, x0, x1); });
}

const KxBrushPaint* KxSelectedBrush(const KxDeviceContext& dc) {
  const auto* brush = KxFindGdiObject<KxGdiBrush>(dc.state.brush);
  return brush == nullptr ? nullptr : &brush->paint;
}

std::optional<KxRegionBands> KxPolygonRegion(const KxDeviceContext& dc, std::span<const POINT> logical,
                                             std::span<const INT> counts) {
  std::vector<POINT> device;
  device.reserve(logical.size());
  for (const POINT& p : logical) device.push_back(KxToDevice(dc.state.world, p));
  return KxRegionBands::FromPolygons(device, counts, dc.state.polyFillMode);
}
