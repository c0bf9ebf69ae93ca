#pragma once

// Single values out of client VARIANTs: numbers and strings, following
// by-reference VARIANTs.

#include "platform/com/Variant.h"
#include "platform/mfc/String.h"

// out := 0 first; VT_I2, VT_I4, VT_R4, VT_R8 and VT_CY are numbers, anything
// else is false.
bool VariantToDouble(const VARIANT& value, double& out);

// VT_BSTR, or a by-reference VARIANT pointing at one (one level).
bool IsVariantString(const VARIANT& value);
// The string of a string VARIANT (no copy), else null.
BSTR VariantGetBSTR(const VARIANT& value);
// The string of a string VARIANT; empty for any other.
CString VariantToString(const VARIANT& value);
// A string VARIANT equal to text without regard to case.
bool VariantEqualsNoCase(const VARIANT& value, const char16_t* text);
