#pragma once

// Lines and curves with the DC's pen (or, while a path is open, into the path).

#include "platform/gdi/DcSettings.h"

// From the current position to (x, y), leaving out the end pixel; (x, y)
// becomes the current position.
BOOL LineTo(HDC dc, int x, int y);
// count >= 2 points; the current position is neither used nor changed.
BOOL Polyline(HDC dc, const POINT* points, int count);
// From the current position through count >= 1 points; ends at the last.
BOOL PolylineTo(HDC dc, const POINT* points, DWORD count);
// Several polylines, counts[i] >= 2 points each.
BOOL PolyPolyline(HDC dc, const POINT* points, const DWORD* counts, DWORD polylines);
// A start point then three points (control, control, end) per curve.
BOOL PolyBezier(HDC dc, const POINT* points, DWORD count);
// Three points per curve from the current position; ends at the last.
BOOL PolyBezierTo(HDC dc, const POINT* points, DWORD count);

// The most points one call takes; the platform's own limit is lower.
inline constexpr DWORD kKxMaxCallPoints = 1u << 24;
