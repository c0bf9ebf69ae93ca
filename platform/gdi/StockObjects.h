#pragma once

// The stock objects every process shares.

#include "platform/gdi/GdiObjects.h"

inline constexpr int WHITE_BRUSH = 0;
inline constexpr int LTGRAY_BRUSH = 1;
inline constexpr int GRAY_BRUSH = 2;
inline constexpr int DKGRAY_BRUSH = 3;
inline constexpr int BLACK_BRUSH = 4;
inline constexpr int NULL_BRUSH = 5;
inline constexpr int HOLLOW_BRUSH = NULL_BRUSH;
inline constexpr int WHITE_PEN = 6;
inline constexpr int BLACK_PEN = 7;
inline constexpr int NULL_PEN = 8;

// Null for an index that names no stock object kept here.
HGDIOBJ GetStockObject(int index);

// The 1 x 1 monochrome bitmap a new memory DC holds selected.
HGDIOBJ KxStockBitmap();
