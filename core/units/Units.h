#pragma once

// Unit codes of the drawing's length and angle settings (Lunits, Aunits, Angdir).
// Routines take them as plain ints: values outside the lists have their own meaning.

enum KxConstLunits : int {
  lu_Scientific = 1,
  lu_Decimal = 2,
  lu_Engineering = 3,
  lu_Architectural = 4,
  lu_Fractional = 5,
  lu_windesk = 6,  // and every value above: taken from the user's locale
};

enum KxConstAunits : int {
  au_Decdegrees = 0,
  au_Degrees = 1,  // degrees, minutes, seconds
  au_Gradians = 2,
  au_Radians = 3,
  au_Surveyor = 4,  // shown and read as gradians
};

enum KxConstAngDir : int {
  COUNTER_CLOCKWISE = 0,
  CLOCKWISE = 1,
};

// Radians to degrees in typed input: 180 over the system's rounded pi.
inline constexpr double KX_TYPED_RAD2DEG = 57.295779513082195;

// The unit settings typed input is read in.
struct KxUnitSettings {
  int lunits = lu_Decimal;
  int aunits = au_Decdegrees;
  int angdir = COUNTER_CLOCKWISE;
  double angbase = 0.0;  // radians
};
