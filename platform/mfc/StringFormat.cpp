// printf-style formatting of CString. Numbers go through the C library in the
// "C" locale of this thread only, so a process locale with a decimal comma
// never reaches the drawing's text; strings are padded here in UTF-16 units.

#include <locale.h>
#include <clocale>
#include <cstdint>
#include <cstdio>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string>

#include "platform/mfc/Exception.h"
#include "platform/mfc/String.h"
#include "platform/win32/Utf.h"

namespace {

locale_t ClassicLocale() {
  static const locale_t locale = newlocale(LC_ALL_MASK, "C", locale_t{});
  return locale;
}

// Switches this thread to the "C" locale for as long as it lives.
class ClassicLocaleScope {
 public:
  ClassicLocaleScope() : m_previous(ClassicLocale() ? uselocale(ClassicLocale()) : locale_t{}) {}
  ~ClassicLocaleScope() {
    if (m_previous) uselocale(m_previous);
  }
  ClassicLocaleScope(const ClassicLocaleScope&) = delete;
  ClassicLocaleScope& operator=(const ClassicLocaleScope&) = delete;

 private:
  locale_t m_previous;
};

enum class Size { Default, Char, Short, Long, LongLong, Pointer, LongDouble, Wide };

struct Directive {
  std::string flags;
  int width = -1;
  int precision = -1;
  Size size = Size::Default;
  char16_t conversion = 0;
};

[[noreturn]] void BadFormat() { AfxThrowInvalidArgException(); }

class Formatter {
 public:
  Formatter(std::u16string_view format, va_list args) : m_format(format) { va_copy(m_args, args); }
  ~Formatter() { va_end(m_args); }
  Formatter(const Formatter&) = delete;
  Formatter& operator=(const Formatter&) = delete;

  std::u16string Run() {
    const ClassicLocaleScope classic;
    while (m_pos < m_format.size()) {
      const char16_t c = m_format[m_pos++];
      if (c != u'%') {
        m_out.push_back(c);
      } else if (m_pos < m_format.size() && m_format[m_pos] == u'%') {
        m_out.push_back(u'%');
        ++m_pos;
      } else {
        Convert(ParseDirective());
      }
    }
    return std::move(m_out);
  }

 private:
  bool At(char16_t c) const { return m_pos < m_format.size() && m_format[m_pos] == c; }
  bool AtText(std::u16string_view text) const { return m_format.substr(m_pos).starts_with(text); }

  // Absent, a number, or '*' taking the next int argument.
  std::optional<int> ParseCount() {
    if (At(u'*')) {
      ++m_pos;
      return va_arg(m_args, int);
    }
    if (m_pos >= m_format.size() || m_format[m_pos] < u'0' || m_format[m_pos] > u'9') return std::nullopt;
    long long value = 0;
    while (m_pos < m_format.size() && m_format[m_pos] >= u'0' && m_format[m_pos] <= u'9') {
      value = value * 10 + (m_format[m_pos++] - u'0');
      if (value > INT32_MAX) BadFormat();
    }
    return static_cast<int>(value);
  }

  Directive ParseDirective() {
    Directive directive;
    while (m_pos < m_format.size() &&
           std::u16string_view(u"-+ #0").find(m_format[m_pos]) != std::u16string_view::npos) {
      directive.flags.push_back(static_cast<char>(m_format[m_pos++]));
    }
    if (const std::optional<int> width = ParseCount()) {
      // A negative width through '*' means left-justified.
      if (*width < 0) directive.flags.push_back('-');
      directive.width = *width == INT32_MIN ? INT32_MAX : std::abs(*width);
    }
    if (At(u'.')) {
      ++m_pos;
      // "%.f" is precision 0; a negative '*' precision counts as none.
      const std::optional<int> precision = ParseCount();
      directive.precision = precision ? std::max(*precision, -1) : 0;
    }
    directive.size = ParseSize();
    if (m_pos >= m_format.size()) BadFormat();
    directive.conversion = m_format[m_pos++];
    return directive;
  }

  Size ParseSize() {
    struct Modifier {
      std::u16string_view text;
      Size size;
    };
    static constexpr Modifier kModifiers[] = {
        {u"I64", Size::LongLong}, {u"I32", Size::Default}, {u"ll", Size::LongLong},  {u"hh", Size::Char},
        {u"h", Size::Short},      {u"l", Size::Long},      {u"L", Size::LongDouble}, {u"w", Size::Wide},
        {u"I", Size::Pointer},    {u"z", Size::Pointer},   {u"t", Size::Pointer},    {u"j", Size::LongLong},
    };
    for (const Modifier& modifier : kModifiers) {
      if (AtText(modifier.text)) {
        m_pos += modifier.text.size();
        return modifier.size;
      }
    }
    return Size::Default;
  }

  void Convert(const Directive& directive) {
    switch (directive.conversion) {
      case u'd':
      case u'i':
        return Number(directive, SignedArg(directive.size));
      case u'u':
      case u'x':
      case u'X':
      case u'o':
        return Number(directive, UnsignedArg(directive.size));
      case u'e':
      case u'E':
      case u'f':
      case u'F':
      case u'g':
      case u'G':
      case u'a':
      case u'A':
        return Floating(directive);
      case u'c':
        return Pad(directive, Char(directive.size == Size::Short || directive.size == Size::Char));
      case u'C':
        return Pad(directive, Char(directive.size != Size::Long && directive.size != Size::Wide));
      case u's':
        return Text(directive, directive.size == Size::Short || directive.size == Size::Char);
      case u'S':
        return Text(directive, directive.size != Size::Long && directive.size != Size::Wide);
      case u'p':
        return Pointer(directive);
      case u'%':  // "%5%" and the like print one '%'
        m_out.push_back(u'%');
        return;
      default:
        // %n included: writing through an argument is never wanted here.
        BadFormat();
    }
  }

  long long SignedArg(Size size) {
    switch (size) {
      case Size::Char:
        return static_cast<signed char>(va_arg(m_args, int));
      case Size::Short:
        return static_cast<short>(va_arg(m_args, int));
      case Size::LongLong:
        return va_arg(m_args, long long);
      case Size::Pointer:
        return va_arg(m_args, std::intptr_t);
      default:
        // 'l' is 32 bits, as the original platform's long.
        return va_arg(m_args, int);
    }
  }

  unsigned long long UnsignedArg(Size size) {
    switch (size) {
      case Size::Char:
        return static_cast<unsigned char>(va_arg(m_args, unsigned));
      case Size::Short:
        return static_cast<unsigned short>(va_arg(m_args, unsigned));
      case Size::LongLong:
        return va_arg(m_args, unsigned long long);
      case Size::Pointer:
        return va_arg(m_args, std::uintptr_t);
      default:
        return va_arg(m_args, unsigned);
    }
  }

  std::string NarrowDirective(const Directive& directive, const char* length) const {
    std::string text(1, '%');
    text += directive.flags;
    if (directive.width >= 0) text += std::to_string(directive.width);
    if (directive.precision >= 0) {
      text.push_back('.');
      text += std::to_string(directive.precision);
    }
    text += length;
    text.push_back(static_cast<char>(directive.conversion));
    return text;
  }

  template <typename T>
  void Print(const std::string& narrowFormat, T value) {
    const int length = std::snprintf(nullptr, 0, narrowFormat.c_str(), value);
    if (length < 0) BadFormat();
    std::string text(static_cast<std::size_t>(length), '\0');
    std::snprintf(text.data(), text.size() + 1, narrowFormat.c_str(), value);
    m_out.append(text.begin(), text.end());
  }

  template <typename T>
  void Number(const Directive& directive, T value) {
    Print(NarrowDirective(directive, "ll"), value);
  }

  void Floating(const Directive& directive) {
    if (directive.size == Size::LongDouble) {
      Print(NarrowDirective(directive, "L"), va_arg(m_args, long double));
    } else {
      Print(NarrowDirective(directive, ""), va_arg(m_args, double));
    }
  }

  void Pointer(const Directive& directive) {
    Directive hex = directive;
    hex.conversion = u'X';
    hex.flags += '0';
    if (hex.width < 0) hex.width = static_cast<int>(2 * sizeof(void*));
    Print(NarrowDirective(hex, "ll"),
          static_cast<unsigned long long>(reinterpret_cast<std::uintptr_t>(va_arg(m_args, void*))));
  }

  std::u16string Char(bool narrow) {
    const int value = va_arg(m_args, int);
    // A narrow character stands for itself in Latin-1.
    return std::u16string(
        1, narrow ? static_cast<char16_t>(static_cast<unsigned char>(value)) : static_cast<char16_t>(value));
  }

  void Text(const Directive& directive, bool narrow) {
    std::u16string text;
    if (narrow) {
      const char* value = va_arg(m_args, const char*);
      text = value ? quarn::utf::ToUtf16(value) : u"(null)";
    } else {
      const char16_t* value = va_arg(m_args, const char16_t*);
      text = value ? std::u16string(value) : u"(null)";
    }
    if (directive.precision >= 0 && static_cast<std::size_t>(directive.precision) < text.size()) {
      text.resize(static_cast<std::size_t>(directive.precision));
    }
    Pad(directive, text);
  }

  void Pad(const Directive& directive, const std::u16string& text) {
    const std::size_t width = directive.width > 0 ? static_cast<std::size_t>(directive.width) : 0;
    const std::size_t fill = width > text.size() ? width - text.size() : 0;
    const bool left = directive.flags.find('-') != std::string::npos;
    if (!left) m_out.append(fill, u' ');
    m_out += text;
    if (left) m_out.append(fill, u' ');
  }

  std::u16string_view m_format;
  std::size_t m_pos = 0;
  va_list m_args;
  std::u16string m_out;
};

std::u16string FormatText(const char16_t* format, va_list args) {
  if (!format) AfxThrowInvalidArgException();
  return Formatter(format, args).Run();
}

}  // namespace

void CString::FormatV(const char16_t* format, va_list args) { *this = CString(FormatText(format, args)); }

void CString::AppendFormatV(const char16_t* format, va_list args) { *this += CString(FormatText(format, args)); }

void CString::FormatArgs(void (CString::*write)(const char16_t*, va_list), const char16_t* format, ...) {
  va_list args;
  va_start(args, format);
  try {
    (this->*write)(format, args);
  } catch (...) {
    va_end(args);
    throw;
  }
  va_end(args);
}
