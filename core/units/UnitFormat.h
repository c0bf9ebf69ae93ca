#pragma once

#include "platform/mfc/String.h"

// Lengths and angles as the user sees them, in the drawing's unit settings.
// Numbers are always written with '.' as the decimal point.

// |value| in the linear unit (KxConstLunits) with its precision (decimal places for
// units 1-3, power of two of the fraction's denominator for 4 and 5), prefixed by
// "-" when value < 0. Unit 0 and other values up to 5 show decimals; units above 5
// follow the user's locale. out is always set.
void KxLengthToString(double value, int unit, int precision, CString& out);

// The angle (radians), measured from base (radians) in the given direction, in the
// angular unit (KxConstAunits). An unknown unit leaves out as it was and returns
// false.
bool KxAngleToString(double angle, int unit, int precision, double base, bool clockwise, CString& out);
