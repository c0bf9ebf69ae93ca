#pragma once

// Re-packs typed arrays as arrays of VARIANTs, the only arrays script clients
// can index: the body of the utility object's ArrayToVariant.

#include "platform/com/Variant.h"

// A new VARIANT for the caller: a one-dimensional typed array becomes a
// VARIANT array of the same elements (I2, I4, R8, BSTR, I1 and UI1; others
// empty); an array of two or more dimensions read as a point list becomes a
// VARIANT array of three-element VARIANT arrays; a VARIANT array or a
// non-array is copied. By-reference VARIANTs are followed. An array whose
// descriptor disagrees with the VARIANT gives an empty VARIANT.
VARIANT KxArrayToVariant(const VARIANT& value);
