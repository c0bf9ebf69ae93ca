#pragma once

// Pixels and blits: single pixels, copies between device contexts with
// stretching and the ternary raster operations, and DIBs put on a device.
// Under GM_ADVANCED the destination rectangle goes through the world
// transform: each device pixel whose centre maps back inside it takes the
// source pixel there, so blits rotate and scale.

#include "platform/gdi/BlitCodes.h"
#include "platform/gdi/DcSettings.h"
#include "platform/gdi/DeviceContext.h"
#include "platform/gdi/dib/DibTypes.h"

// The colour at a logical point; CLR_INVALID outside the surface or the clip.
COLORREF GetPixel(HDC dc, int x, int y);
// Sets one pixel (the raster operation does not apply); FALSE outside the surface.
BOOL SetPixelV(HDC dc, int x, int y, COLORREF colour);

// A source of another depth takes the destination's depth by colour; a
// monochrome device bitmap's 0 and 1 become the destination's text and
// background colours, and a colour source blitted into one gives 1 where it
// has the source DC's background colour. FALSE when a DC is not alive, a
// needed source is missing or the DC has no surface.
BOOL BitBlt(HDC dc, int x, int y, int width, int height, HDC source, int sourceX, int sourceY, DWORD rop);
// Negative sizes mirror; shrinking follows the DC's stretch mode (SetStretchBltMode):
// BLACKONWHITE keeps black (the AND of the pixels merged), WHITEONBLACK white
// (OR), COLORONCOLOR and HALFTONE drop pixels.
BOOL StretchBlt(HDC dc, int x, int y, int width, int height, HDC source, int sourceX, int sourceY, int sourceWidth,
                int sourceHeight, DWORD rop);
// A blit of the DC's brush alone (no source).
BOOL PatBlt(HDC dc, int x, int y, int width, int height, DWORD rop);

// The DIB's rectangle (its y counted from the bottom row of a bottom-up DIB)
// stretched into the destination. The DIB's height in scan lines, or 0 on failure.
int StretchDIBits(HDC dc, int x, int y, int width, int height, int sourceX, int sourceY, int sourceWidth,
                  int sourceHeight, const void* bits, const BITMAPINFO* info, UINT usage, DWORD rop);
// An unstretched copy of the DIB's rectangle; bits hold `lines` scan lines
// from `startScan`. The scan lines set, or 0 on failure.
int SetDIBitsToDevice(HDC dc, int x, int y, DWORD width, DWORD height, int sourceX, int sourceY, UINT startScan,
                      UINT lines, const void* bits, const BITMAPINFO* info, UINT usage);
