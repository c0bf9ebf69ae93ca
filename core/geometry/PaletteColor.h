#pragma once

#include "platform/win32/Types.h"

// Colours are packed 0x00BBGGRR (red in the low byte).

double KxRgbDistance(int r1, int g1, int b1, int r2, int g2, int b2);
double KxColorDistance(DWORD c1, DWORD c2);

// Index of the palette entry nearest to (r, g, b). Index 7 is the starting
// candidate and wins ties; index 0 is never chosen. A null palette or fewer than
// two entries give 7.
int KxNearestPaletteColor(const DWORD* palette, int count, int r, int g, int b);
