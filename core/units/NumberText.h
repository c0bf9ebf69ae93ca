#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Number <-> text conversions for unit strings. Always in the "C" locale: the
// decimal point is '.' whatever the process locale says.

// printf "%.*f" of value.
std::u16string KxFormatFixed(double value, int precision);
// printf "%.*e" of value.
std::u16string KxFormatScientific(double value, int precision);
// printf "%i" of value.
std::u16string KxFormatInteger(long long value);

struct KxLeadingNumber {
  double value = 0.0;      // 0 when nothing was read
  std::size_t length = 0;  // characters consumed, 0 when no number starts the text
};

// wcstod-style: skips leading white space and reads the longest number that
// starts the text (sign, digits, point, exponent, inf, nan).
KxLeadingNumber KxReadLeadingNumber(std::u16string_view text);

// Just the value of KxReadLeadingNumber.
inline double KxLeadingValue(std::u16string_view text) { return KxReadLeadingNumber(text).value; }

// Integer truncation toward zero that never overflows: NaN gives 0 and values
// beyond +-1e15 are clamped, so absurd inputs give absurd text, not undefined behaviour.
long long KxTruncToInteger(double value);

// The text without white space at either end.
std::u16string_view KxTrimBlanks(std::u16string_view text);
