#pragma once

// Definition lines: "angle, x0, y0, dx, dy[, dash...]" in 8-bit text, the
// angle in degrees, the offset (dx, dy) in the line's own frame (along the
// line, across it).

#include <vector>

#include "platform/win32/Types.h"

// Reads a number as atof does in the "C" locale, whatever the process locale:
// leading blanks skipped, the rest after the number ignored, 0 when none.
double KxAtofClassic(const char* text);

// Appends the line's family to data (the caller counts the families). At most
// 64 numbers are read: the first from the start, each further one after the
// next comma, searched from the second character on; missing ones are 0 and
// numbers after the fifth are dashes, at most 58. With rotateOffset the offset
// is turned by the line's angle before it is stored, as every caller wants.
// A null line reads as an empty one.
void ParseHatchPatternLine(const char* line, std::vector<BYTE>& data, bool rotateOffset);
