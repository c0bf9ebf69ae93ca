#pragma once

// Making pens and brushes.

#include "platform/gdi/GdiPen.h"

// Styles PS_SOLID ... PS_INSIDEFRAME. A width of 0 or 1 is a cosmetic pen of
// one pixel; a wider pen is geometric with round caps and joins and draws
// solid whatever its style. Null for another style.
HPEN CreatePen(int style, int width, COLORREF colour);
HPEN CreatePenIndirect(const LOGPEN* pen);

// A cosmetic pen (width 1, a solid brush) or a geometric one (any solid,
// hatched, null or pattern brush; caps and join from the style). PS_USERSTYLE
// takes 1 to 16 dash and gap lengths. Null for anything else.
HPEN ExtCreatePen(DWORD style, DWORD width, const LOGBRUSH* brush, DWORD styleCount, const DWORD* styles);

HBRUSH CreateSolidBrush(COLORREF colour);
// Styles HS_HORIZONTAL ... HS_DIAGCROSS; null for another.
HBRUSH CreateHatchBrush(int hatch, COLORREF colour);
HBRUSH CreateBrushIndirect(const LOGBRUSH* brush);
// A brush of the bitmap's pixels; a 1-bit bitmap paints in the DC's text and
// background colours. Null for a bitmap without pixels here.
HBRUSH CreatePatternBrush(HBITMAP bitmap);
// A brush of a packed DIB (header, colour table, bits); usage DIB_RGB_COLORS.
HBRUSH CreateDIBPatternBrushPt(const void* packedDib, UINT usage);

// The largest pattern a brush keeps; a bigger bitmap is refused.
inline constexpr LONG kKxMaxPatternSide = 4096;
