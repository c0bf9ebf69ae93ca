#pragma once

// Turning and scaling a pattern's families in place, as an entity does with
// its own copy for its hatch angle and scale.

#include <span>

#include "platform/win32/Types.h"

// Each family's angle grows by angle (normalised into [0, 2pi)); origin and
// offset turn about (0, 0) by angle; origin, offset and dashes are multiplied
// by scale (0 counts as 1). Nothing happens for angle 0 and scale 1 (within
// 1e-6) or for empty data or no lines. The walk stops at the first family that
// does not fit the data, so damaged data is never overrun.
void RotateScaleHatchPattern(double angle, double scale, std::span<BYTE> data, int lineCount);
