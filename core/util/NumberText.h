#pragma once

// Tests of whether a text is a number, and the reading of its leading number.

#include "platform/mfc/String.h"
#include "platform/win32/Types.h"

// Not empty and made only of "+-0123456789": an integer in form.
BOOL KxIsNumberChar(const CString& text);

// Made only of "+-0123456789" and the decimal marks "." and ",", with exactly one
// decimal mark.
BOOL KxIsNumeric(const CString& text);

// KxIsNumeric or KxIsNumberChar.
BOOL KxIsNumericText(const CString& text);

// The leading number of text (leading blanks skipped, as wcstod reads it, always
// with '.' as the decimal point); 0 when there is none.
double KxStrToDouble(const CString& text);
