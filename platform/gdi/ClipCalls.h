#pragma once

// A DC's clip region: selecting and combining regions into it, reading it
// back, and cutting it by rectangles and paths. The clip is kept in device
// pixels; regions given to these calls are device pixels too, while the
// rectangles of IntersectClipRect and ExcludeClipRect and the box of
// GetClipBox are logical (through the world transform).

#include "platform/gdi/DeviceContext.h"
#include "platform/gdi/region/RegionBands.h"
#include "platform/gdi/region/RegionCodes.h"

#include <optional>

// The clip becomes a copy of region; a null region removes the clip. The new
// clip's kind (SIMPLEREGION for no clip), ERROR for a bad DC or region handle.
int SelectClipRgn(HDC dc, HRGN region);
// The clip combined with region by mode (RGN_AND, RGN_OR, RGN_XOR, RGN_DIFF,
// RGN_COPY); no clip counts as the whole surface. A null region is allowed
// with RGN_COPY only. The new clip's kind, or ERROR with the clip unchanged.
int ExtSelectClipRgn(HDC dc, HRGN region, int mode);
// Copies the clip into the existing region: 1, or 0 (region unchanged) when
// the DC has no clip; -1 for a bad DC or region handle.
int GetClipRgn(HDC dc, HRGN region);
// The logical rectangle bounding what can be drawn (the clip within the
// surface) and that area's kind; ERROR for a bad DC or a null rect.
int GetClipBox(HDC dc, LPRECT rect);
// The clip cut to, or cut by, a logical rectangle; the new clip's kind or ERROR.
int IntersectClipRect(HDC dc, int left, int top, int right, int bottom);
int ExcludeClipRect(HDC dc, int left, int top, int right, int bottom);
// The DC's ended path, filled by its poly-fill mode, combined into the clip by
// mode; the path is used up. FALSE when the DC has no ended path.
BOOL SelectClipPath(HDC dc, int mode);

// The pixels a DC's ended path fills under its poly-fill mode; nullopt when
// there is no ended path or the region would be too large.
std::optional<KxRegionBands> KxRegionOfPath(const KxDeviceContext& dc);
