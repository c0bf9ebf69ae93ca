#pragma once

// Integer and string lists out of client VARIANTs and back. Readers empty
// their array first and take one-dimensional arrays only.

#include "platform/com/Variant.h"
#include "platform/mfc/Array.h"
#include "platform/mfc/StringArray.h"

// VT_I2 (widened with its sign) or VT_I4 elements; of a VARIANT array only
// the VT_I2 and VT_I4 elements.
bool VariantToLongArray(const VARIANT& value, CArray<LONG>& out);
// VT_BSTR elements; of a VARIANT array only the string elements.
bool VariantToStringArray(const VARIANT& value, CStringArray& out);

// value is cleared; false and an empty VARIANT for an empty array, else a
// one-dimensional VT_I4 (VT_BSTR) array from 0.
bool LongArrayToVariant(const CArray<LONG>& values, VARIANT& out);
bool StringArrayToVariant(const CStringArray& values, VARIANT& out);
