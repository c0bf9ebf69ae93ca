#pragma once

// The line families of the predefined fill styles, and the continuous family
// the renderer draws a fixed device spacing with.

#include <optional>
#include <vector>

#include "document/tables/HatchFamily.h"
#include "platform/win32/Types.h"

// The families of fill style 2-7 (fixed angles, spacing unit * styleFactor *
// 0.084, both factors 1), 9 (one family at angle, lines spacing * firstFactor
// apart) or 10 (that one and a second at angle + pi/2, spacing *
// secondFactor apart), continuous lines through (0, 0), replacing data and
// familyCount. False, touching nothing, for any other style and for a
// spacing or unit within 1e-8 of 0 (the spacing is tested for every style).
bool BuildPredefinedHatch(double unit, SHORT style, double spacing, double angle, double secondFactor,
                          double firstFactor, double styleFactor, WORD& familyCount, std::vector<BYTE>& data);

// The family of continuous lines that lie spacing apart on the device, for a
// view whose drawing-to-device transform scales by xScale and yScale and turns
// by rotation. None when spacing, xScale or yScale is 0 or the result is not
// finite: lines 0 apart cannot be drawn.
std::optional<KxHatchLineFamily> MakeHatchLineFamily(double spacing, double xScale, double yScale, double rotation);
