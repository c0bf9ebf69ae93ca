#pragma once

// Drawing outlines with the DC's pen: cosmetic pens one pixel wide through
// Bresenham, geometric pens as one filled outline per call so that no pixel
// is written twice.

#include "platform/gdi/DeviceContext.h"

#include <span>

struct KxFigure {
  std::span<const POINT> points;  // device pixels
  bool closed;
};

// continueStyle: a cosmetic pen's dash pattern runs on from where the last
// line of this pen stopped (consecutive LineTo calls); else it starts over.
// False, with nothing drawn, for a wide stroke whose outline is too large.
bool KxStroke(KxDeviceContext& dc, std::span<const KxFigure> figures, bool continueStyle);

// The pen's width in device pixels under the DC's world transform; 0 for a
// cosmetic pen.
double KxDeviceWidth(const KxDeviceContext& dc);
