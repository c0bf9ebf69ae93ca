#pragma once

// While a DC's path is open, the drawing calls add their points to it instead
// of drawing.

#include "platform/gdi/DeviceContext.h"

#include <span>

bool KxRecordingPath(const KxDeviceContext& dc);

// Each takes logical points and records their device points.
void KxRecordMoveTo(KxDeviceContext& dc, POINT p);
void KxRecordLinesTo(KxDeviceContext& dc, std::span<const POINT> points);
// A polygon: a figure of its own, closed.
void KxRecordPolygon(KxDeviceContext& dc, std::span<const POINT> points);
// Control, control, end for each curve, from the current position.
void KxRecordBeziersTo(KxDeviceContext& dc, std::span<const POINT> points);
