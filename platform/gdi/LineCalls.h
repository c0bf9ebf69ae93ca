#pragma once

// Lines and curves with the DC's pen (or, while a path is open, into the path).

#include "platform/gdi/DcSettings.h"

// From the current position to (x, y), leaving out the end pixel; (x, y)
// becomes the current position.
BOOL LineTo(HDC dc, int x, int y);
// LineTo for a context already found.
bool KxLineTo(KxDeviceContext& context, POINT to);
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

// MoveToEx and LineTo into one DC for a caller that draws many lines in a
// row: the context is found once, when the holder is made, instead of by
// each call. A holder serves only while its DC lives, so it is kept no
// longer than a walk that nothing can delete the DC in.
class KxHeldDcLines {
 public:
  explicit KxHeldDcLines(HDC dc) : m_context(KxFindDc(dc)) {}
  // False for a handle that is no DC; the calls below are then not made.
  bool IsHeld() const { return m_context != nullptr; }
  void MoveTo(int x, int y) { KxMoveTo(*m_context, POINT{x, y}); }
  // LineTo's result.
  bool LineTo(int x, int y) { return KxLineTo(*m_context, POINT{x, y}); }

 private:
  KxDeviceContext* m_context;
};
