#pragma once

// Filling device pixels with a brush, each pixel once.

#include "platform/gdi/DeviceContext.h"
#include "platform/gdi/GdiPen.h"
#include "platform/gdi/region/RegionBands.h"

#include <optional>
#include <span>

// Paints the region's pixels with paint, under the DC's raster operation
// unless rop says otherwise.
void KxFillRegion(KxDeviceContext& dc, const KxRegionBands& region, const KxBrushPaint& paint,
                  std::optional<int> rop = std::nullopt);

// The brush selected into the DC, or null.
const KxBrushPaint* KxSelectedBrush(const KxDeviceContext& dc);

// The device region of polygons given in logical points; nullopt when their
// sizes overflow.
std::optional<KxRegionBands> KxPolygonRegion(const KxDeviceContext& dc, std::span<const POINT> logical,
                                             std::span<const INT> counts);
