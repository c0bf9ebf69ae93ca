#pragma once

#include "platform/mfc/String.h"

// Reading lengths and angles typed in the drawing's unit settings. Numbers are
// read with '.' as the decimal point whatever the process locale.

// The length the text shows in the linear unit (KxConstLunits); the precision is
// not used. White space around the text is ignored; an empty text reads 0, and so
// does any text in an unknown unit. Unit 0 and below read as decimals, the same as
// KxLengthToString shows them; units above 5 follow the user's locale.
void KxStringToLength(const CString& text, int unit, int precision, double& out);

// The angle (radians) the text shows in the angular unit (KxConstAunits), measured
// from base (radians) in the given direction: base + a, or base - a when clockwise.
// The precision is not used. An unknown unit reads nothing: out is left as it was
// and the result is false.
bool KxStringToAngle(const CString& text, int unit, int precision, double base, bool clockwise, double& out);
