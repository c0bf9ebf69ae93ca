#include "core/util/NumberText.h"

#include <locale.h>
#include <cstdlib>
#include <string>

namespace {

bool IsSignOrDigit(char16_t ch) { return ch == u'+' || ch == u'-' || (ch >= u'0' && ch <= u'9'); }
bool IsDecimalMark(char16_t ch) { return ch == u'.' || ch == u','; }
bool IsBlank(char16_t ch) { return ch == u' ' || (ch >= u'\t' && ch <= u'\r'); }

locale_t CLocale() {
  static const locale_t locale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
  return locale;
}

}  // namespace

BOOL KxIsNumberChar(const CString& text) {
  if (text.IsEmpty()) return FALSE;
  for (const char16_t ch : text.View()) {
    if (!IsSignOrDigit(ch)) return FALSE;
  }
  return TRUE;
}

BOOL KxIsNumeric(const CString& text) {
  int marks = 0;
  for (const char16_t ch : text.View()) {
    if (IsDecimalMark(ch)) {
      ++marks;
    } else if (!IsSignOrDigit(ch)) {
      return FALSE;
    }
  }
  return marks == 1 ? TRUE : FALSE;
}

BOOL KxIsNumericText(const CString& text) { return KxIsNumeric(text) || KxIsNumberChar(text) ? TRUE : FALSE; }

double KxStrToDouble(const CString& text) {
  // A number is ASCII, so the leading ASCII run holds all strtod can read.
  std::string ascii;
  std::size_t index = 0;
  const std::u16string_view view = text.View();
  while (index < view.size() && IsBlank(view[index])) ++index;
  for (; index < view.size() && view[index] > 0 && view[index] < 0x80; ++index) {
    ascii.push_back(static_cast<char>(view[index]));
  }
  const locale_t locale = CLocale();
  return locale != static_cast<locale_t>(nullptr) ? strtod_l(ascii.c_str(), nullptr, locale)
                                                  : std::strtod(ascii.c_str(), nullptr);
}
