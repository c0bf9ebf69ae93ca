#pragma once

#include <cmath>

// The one floating comparison of the system: equal when identical, or when the
// difference is strictly below the magnitude of the tolerance. Each caller passes
// the tolerance its routine states; there is deliberately no global epsilon.
// A NaN operand is never equal to anything.
inline bool KxIsEqual(double a, double b, double tol) { return a == b || std::fabs(a - b) < std::fabs(tol); }
