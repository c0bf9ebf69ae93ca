#pragma once

// Selecting, deleting and asking about drawing objects.

#include "platform/gdi/GdiObjects.h"
#include "platform/gdi/StockObjects.h"

// The platform's failure result of SelectObject with a region.
inline const HGDIOBJ HGDI_ERROR = reinterpret_cast<HGDIOBJ>(static_cast<ULONG_PTR>(-1));

// The previously selected object of that kind; null when the DC or the object
// is not alive, or the object cannot be selected into this DC (a bitmap into
// a DC that is no memory DC, or a bitmap already selected elsewhere). A region
// is copied into the clip and the region's complexity returned as a handle
// value (HGDI_ERROR on failure).
HGDIOBJ SelectObject(HDC dc, HGDIOBJ object);

// FALSE for a handle not alive, an object selected into a DC, or a DC (those
// go with DeleteDC); TRUE, without effect, for a stock object.
BOOL DeleteObject(HGDIOBJ object);

// OBJ_PEN ... OBJ_EXTPEN; 0 for a handle not alive.
DWORD GetObjectType(HGDIOBJ object);

// The object's description (LOGPEN, EXTLOGPEN, LOGBRUSH, BITMAP or DIBSECTION):
// with null out, the bytes it takes; else the bytes written, 0 on failure.
int GetObject(HGDIOBJ object, int bytes, LPVOID out);

// The handle selected into the DC of that type (OBJ_PEN, OBJ_BRUSH, OBJ_BITMAP,
// OBJ_PAL, OBJ_FONT); null otherwise.
HGDIOBJ GetCurrentObject(HDC dc, UINT type);
