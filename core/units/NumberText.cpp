#include "core/units/NumberText.h"

#include <locale.h>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>

namespace {

// Widest precision we format: beyond it a double carries no more digits anyway,
// and it bounds the buffer below.
constexpr int kMaxPrecision = 40;

std::u16string Widen(const char* first, const char* last) { return std::u16string(first, last); }

template <typename... Format>
std::u16string FormatDouble(double value, Format... format) {
  // DBL_MAX in fixed notation takes 309 digits; sign, point and decimals fit the rest.
  char buffer[400];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, format...);
  if (result.ec != std::errc{}) return u"?";
  return Widen(buffer, result.ptr);
}

int ClampPrecision(int precision) { return std::clamp(precision, 0, kMaxPrecision); }

// The "C" locale for strtod_l, made once for the whole process.
locale_t CLocale() {
  static const locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
  return c;
}

bool IsBlank(char16_t c) { return c == u' ' || (c >= u'\t' && c <= u'\r'); }

}  // namespace

std::u16string KxFormatFixed(double value, int precision) {
  return FormatDouble(value, std::chars_format::fixed, ClampPrecision(precision));
}

std::u16string KxFormatScientific(double value, int precision) {
  return FormatDouble(value, std::chars_format::scientific, ClampPrecision(precision));
}

std::u16string KxFormatInteger(long long value) {
  char buffer[32];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return Widen(buffer, result.ptr);
}

KxLeadingNumber KxReadLeadingNumber(std::u16string_view text) {
  // A number is ASCII only; the first other character ends it, so a narrow copy
  // of the ASCII prefix reads the same as the wide text would.
  std::string narrow;
  narrow.reserve(text.size());
  for (const char16_t c : text) {
    if (c == 0 || c > 0x7F) break;
    narrow.push_back(static_cast<char>(c));
  }
  const locale_t c = CLocale();
  if (c == static_cast<locale_t>(nullptr)) return {};
  char* end = nullptr;
  const double value = strtod_l(narrow.c_str(), &end, c);
  const auto length = static_cast<std::size_t>(end - narrow.c_str());
  if (length == 0) return {};
  return {value, length};
}

long long KxTruncToInteger(double value) {
  constexpr double kLimit = 1e15;
  if (std::isnan(value)) return 0;
  return static_cast<long long>(std::clamp(value, -kLimit, kLimit));
}

std::u16string_view KxTrimBlanks(std::u16string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}
