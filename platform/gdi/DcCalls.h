#pragma once

// Creating, saving and asking about device contexts.

#include "platform/gdi/DeviceContext.h"

// GetDeviceCaps indices.
inline constexpr int DRIVERVERSION = 0;
inline constexpr int TECHNOLOGY = 2;
inline constexpr int HORZSIZE = 4;
inline constexpr int VERTSIZE = 6;
inline constexpr int HORZRES = 8;
inline constexpr int VERTRES = 10;
inline constexpr int BITSPIXEL = 12;
inline constexpr int PLANES = 14;
inline constexpr int NUMCOLORS = 24;
inline constexpr int ASPECTX = 40;
inline constexpr int ASPECTY = 42;
inline constexpr int ASPECTXY = 44;
inline constexpr int RASTERCAPS = 38;
inline constexpr int LOGPIXELSX = 88;
inline constexpr int LOGPIXELSY = 90;
inline constexpr int SIZEPALETTE = 104;
inline constexpr int NUMRESERVED = 106;
inline constexpr int COLORRES = 108;
inline constexpr int PHYSICALWIDTH = 110;
inline constexpr int PHYSICALHEIGHT = 111;
inline constexpr int PHYSICALOFFSETX = 112;
inline constexpr int PHYSICALOFFSETY = 113;

inline constexpr int DT_RASDISPLAY = 1;
inline constexpr int DT_RASPRINTER = 2;

inline constexpr int RC_BITBLT = 0x0001;
inline constexpr int RC_BANDING = 0x0002;
inline constexpr int RC_SCALING = 0x0004;
inline constexpr int RC_BITMAP64 = 0x0008;
inline constexpr int RC_DI_BITMAP = 0x0080;
inline constexpr int RC_PALETTE = 0x0100;
inline constexpr int RC_DIBTODEV = 0x0200;
inline constexpr int RC_STRETCHBLT = 0x0800;
inline constexpr int RC_STRETCHDIB = 0x2000;

// A memory DC like the given one (null: like the screen), with a 1 x 1
// monochrome bitmap selected. Null when the given DC is not alive.
HDC CreateCompatibleDC(HDC like);

BOOL DeleteDC(HDC dc);

// The screen's DC for a null window (96 DPI, 24 bits); windows have none here.
HDC GetDC(HWND window);
int ReleaseDC(HWND window, HDC dc);

// The new save level (1 for the first save); 0 on failure.
int SaveDC(HDC dc);
// A positive level restores that save, a negative one counts back from the latest.
BOOL RestoreDC(HDC dc, int level);

BOOL GdiFlush();

// No DC here records into a metafile, so a comment is accepted and dropped.
// FALSE for a handle that is no DC or a size without its data.
BOOL GdiComment(HDC dc, UINT size, const BYTE* data);

int GetDeviceCaps(HDC dc, int index);

// A printer as a test sees it: the page, what of it can be printed, and the
// resolution. It keeps no page: what is drawn on it is clipped away, as on
// the screen DC; draw into a memory DC like it to see pixels.
struct KxTestPrinter {
  LONG dpiX = 300;
  LONG dpiY = 300;
  LONG paperWidthPixels = 2480;  // A4 at 300 DPI
  LONG paperHeightPixels = 3508;
  LONG offsetX = 50;  // the unprintable margin at the left and top
  LONG offsetY = 50;
  LONG printableWidthPixels = 2380;
  LONG printableHeightPixels = 3408;
};

HDC KxCreateTestPrinterDC(const KxTestPrinter& printer);
