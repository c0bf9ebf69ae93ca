#pragma once

// Filling device pixels with a brush, each pixel once.

#include "platform/gdi/DeviceContext.h"
#include "platform/gdi/GdiPen.h"
#include "platform/gdi/region/RegionBands.h"

#include <optional>
#include <span>
#include <vector>

// Paints the region's pixels with paint, under the DC's raster operation
// unless rop says otherwise.
void KxFillRegion(KxDeviceContext& dc, const KxRegionBands& region, const KxBrushPaint& paint,
                  std::optional<int> rop = std::nullopt);

// The brush selected into the DC, or null.
const KxBrushPaint* KxSelectedBrush(const KxDeviceContext& dc);

// Paints the pixels of the polygons' region (device points, the DC's fill
// mode) with paint, or with nothing when paint is null; false, with nothing
// painted, when that region would be refused.
bool KxFillPolygons(KxDeviceContext& dc, std::span<const POINT> device, std::span<const INT> counts,
                    const KxBrushPaint* paint, std::optional<int> rop = std::nullopt);

// The device points of logical ones under the DC's world transform.
std::vector<POINT> KxDevicePoints(const KxDeviceContext& dc, std::span<const POINT> logical);
