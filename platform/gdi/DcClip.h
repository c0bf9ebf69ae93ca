#pragma once

// Changing a DC's clip: every clipping call ends here.

#include "platform/gdi/DeviceContext.h"
#include "platform/gdi/region/RegionBands.h"

// Combines the DC's clip with region (device pixels) by mode (RGN_AND,
// RGN_OR, RGN_XOR, RGN_DIFF, RGN_COPY); no clip counts as the whole surface.
// A null region with RGN_COPY removes the clip. The new clip's complexity,
// or ERROR (and the clip unchanged) for a null region with another mode or
// an unknown mode or a combination beyond the region bounds.
int KxCombineClip(KxDeviceContext& dc, const KxRegionBands* region, int mode);

// The rectangle of everything a DC can draw on, in device pixels.
RECT KxSurfaceRect(const KxDeviceContext& dc);
