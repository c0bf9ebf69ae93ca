#pragma once

// The drawing settings of a device context. Each setter returns the old
// value, or the call's failure value (0, CLR_INVALID) for a handle that is no
// DC or a value out of range.

#include "platform/gdi/DeviceContext.h"
#include "platform/gdi/RasterOps.h"

int SetROP2(HDC dc, int rop);
int GetROP2(HDC dc);

int SetBkMode(HDC dc, int mode);  // TRANSPARENT or OPAQUE
int GetBkMode(HDC dc);
COLORREF SetBkColor(HDC dc, COLORREF colour);
COLORREF GetBkColor(HDC dc);
COLORREF SetTextColor(HDC dc, COLORREF colour);
COLORREF GetTextColor(HDC dc);

int SetPolyFillMode(HDC dc, int mode);  // ALTERNATE or WINDING
int GetPolyFillMode(HDC dc);

int SetStretchBltMode(HDC dc, int mode);  // BLACKONWHITE ... HALFTONE
int GetStretchBltMode(HDC dc);

// The hatch and pattern brushes' origin, in device pixels.
BOOL SetBrushOrgEx(HDC dc, int x, int y, LPPOINT old);
BOOL GetBrushOrgEx(HDC dc, LPPOINT origin);

BOOL SetMiterLimit(HDC dc, float limit, float* old);
BOOL GetMiterLimit(HDC dc, float* limit);

// The current position, in logical (world) coordinates.
BOOL MoveToEx(HDC dc, int x, int y, LPPOINT old);
// MoveToEx without the old position, for a context already found.
void KxMoveTo(KxDeviceContext& context, POINT to);
BOOL GetCurrentPositionEx(HDC dc, LPPOINT position);
