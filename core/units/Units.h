#pragma once

// Unit codes of the drawing's length and angle settings (KxConstLunits,
// KxConstAunits, KxConstAngDir). Routines take them as plain ints: values
// outside the lists have their own meaning (lu_windesk and above take the
// user's locale).

#include "typelib/generated/units_constants.h"

// Radians to degrees in typed input: 180 over the system's rounded pi.
inline constexpr double KX_TYPED_RAD2DEG = 57.295779513082195;

// The unit settings typed input is read in.
struct KxUnitSettings {
  int lunits = lu_Decimal;
  int aunits = au_Decdegrees;
  int angdir = COUNTER_CLOCKWISE;
  double angbase = 0.0;  // radians
};
