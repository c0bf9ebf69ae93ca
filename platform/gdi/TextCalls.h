#pragma once

// Text output in the DC's font, text colour and alignment.

#include "platform/gdi/font/FontTypes.h"

// The previous alignment; GDI_ERROR for a DC not alive.
UINT SetTextAlign(HDC dc, UINT align);
UINT GetTextAlign(HDC dc);

// The text at (x, y) placed by the DC's alignment (or at the current position
// with TA_UPDATECP, which then moves past it), on a cell of the background
// colour when the background mode is opaque. While a path is open the glyph
// outlines are added to it instead.
BOOL TextOutW(HDC dc, int x, int y, LPCWSTR text, int count);
// TextOutW with ETO_OPAQUE (rect filled in the background colour first),
// ETO_CLIPPED (nothing drawn outside rect) and the advances dx when given.
BOOL ExtTextOutW(HDC dc, int x, int y, UINT options, const RECT* rect, LPCWSTR text, UINT count, const INT* dx);

// Lines of text (at "\n", unless DT_SINGLELINE) laid out in rect: DT_CENTER,
// DT_RIGHT, DT_VCENTER and DT_BOTTOM place them, "&" marks no prefix unless
// DT_NOPREFIX, DT_NOCLIP draws outside rect. DT_CALCRECT only measures,
// widening or narrowing rect to the text. The text's height; 0 on failure.
int DrawTextW(HDC dc, LPCWSTR text, int count, RECT* rect, UINT format);
