// printf-style formatting of CString. Numbers go through the C library in the
// "C" locale of this thread only, so a process locale with a decimal comma
// never reaches the drawing's text; strings are padded here in UTF-16 units.

#include <clocale>
#include <cstdint>
#include <cstdio>
#include <locale.h>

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

struct Spec {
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
        Convert(ParseSpec());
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

  Spec ParseSpec() {
    Spec spec;
    while (m_pos < m_format.size() && std::u16string_view(u"-+ #0").find(m_format[m_pos]) != std::u16string_view::npos) {
      spec.flags.push_back(static_cast<char>(m_format[m_pos++]));
    }
    if (const std::optional<int> width = ParseCount()) {
      // A negative width through '*' means left-justified.
      if (*width < 0) spec.flags.push_back('-');
      spec.width = *width == INT32_MIN ? INT32_MAX : std::abs(*width);
    }
    if (At(u'.')) {
      ++m_pos;
      // "%.f" is precision 0; a negative '*' precision counts as none.
      const std::optional<int> precision = ParseCount();
      spec.precision = precision ? std::max(*precision, -1) : 0;
    }
    spec.size = ParseSize();
    if (m_pos >= m_format.size()) BadFormat();
    spec.conversion = m_format[m_pos++];
    return spec;
  }

  Size ParseSize() {
    struct Modifier {
      std::u16string_view text;
      Size size;
    };
    static constexpr Modifier kModifiers[] = {
        {u"I64", Size::LongLong}, {u"I32", Size::Default}, {u"ll", Size::LongLong}, {u"hh", Size::Char},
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

  void Convert(const Spec& spec) {
    switch (spec.conversion) {
      case u'd':
      case u'i':
        return Number(spec, SignedArg(spec.size));
      case u'u':
      case u'x':
      case u'X':
      case u'o':
        return Number(spec, UnsignedArg(spec.size));
      case u'e':
      case u'E':
      case u'f':
      case u'F':
      case u'g':
      case u'G':
      case u'a':
      case u'A':
        return Floating(spec);
      case u'c':
        return Pad(spec, Char(spec.size == Size::Short || spec.size == Size::Char));
      case u'C':
        return Pad(spec, Char(spec.size != Size::Long && spec.size != Size::Wide));
      case u's':
        return Text(spec, spec.size == Size::Short || spec.size == Size::Char);
      case u'S':
        return Text(spec, spec.size != Size::Long && spec.size != Size::Wide);
      case u'p':
        return Pointer(spec);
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

  std::string NarrowSpec(const Spec& spec, const char* length) const {
    std::string text(1, '%');
    text += spec.flags;
    if (spec.width >= 0) text += std::to_string(spec.width);
    if (spec.precision >= 0) {
      text.push_back('.');
      text += std::to_string(spec.precision);
    }
    text += length;
    text.push_back(static_cast<char>(spec.conversion));
    return text;
  }

  template <typename T>
  void Print(const std::string& narrowSpec, T value) {
    const int length = std::snprintf(nullptr, 0, narrowSpec.c_str(), value);
    if (length < 0) BadFormat();
    std::string text(static_cast<std::size_t>(length), '\0');
    std::snprintf(text.data(), text.size() + 1, narrowSpec.c_str(), value);
    m_out.append(text.begin(), text.end());
  }

  template <typename T>
  void Number(const Spec& spec, T value) {
    Print(NarrowSpec(spec, "ll"), value);
  }

  void Floating(const Spec& spec) {
    if (spec.size == Size::LongDouble) {
      Print(NarrowSpec(spec, "L"), va_arg(m_args, long double));
    } else {
      Print(NarrowSpec(spec, ""), va_arg(m_args, double));
    }
  }

  void Pointer(const Spec& spec) {
    Spec hex = spec;
    hex.conversion = u'X';
    hex.flags += '0';
    if (hex.width < 0) hex.width = static_cast<int>(2 * sizeof(void*));
    Print(NarrowSpec(hex, "ll"), static_cast<unsigned long long>(reinterpret_cast<std::uintptr_t>(va_arg(m_args, void*))));
  }

  std::u16string Char(bool narrow) {
    const int value = va_arg(m_args, int);
    // A narrow character stands for itself in Latin-1.
    return std::u16string(1, narrow ? static_cast<char16_t>(static_cast<unsigned char>(value))
                                    : static_cast<char16_t>(value));
  }

  void Text(const Spec& spec, bool narrow) {
    std::u16string text;
    if (narrow) {
      const char* value = va_arg(m_args, const char*);
      text = value ? quarn::utf::ToUtf16(value) : u"(null)";
    } else {
      const char16_t* value = va_arg(m_args, const char16_t*);
      text = value ? std::u16string(value) : u"(null)";
    }
    if (spec.precision >= 0 && static_cast<std::size_t>(spec.precision) < text.size()) {
      text.resize(static_cast<std::size_t>(spec.precision));
    }
    Pad(spec, text);
  }

  void Pad(const Spec& spec, const std::u16string& text) {
    const std::size_t width = spec.width > 0 ? static_cast<std::size_t>(spec.width) : 0;
    const std::size_t fill = width > text.size() ? width - text.size() : 0;
    const bool left = spec.flags.find('-') != std::string::npos;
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

void CString::FormatArgs(const char16_t* format, ...) {
  va_list args;
  va_start(args, format);
  try {
    FormatV(format, args);
  } catch (...) {
    va_end(args);
    throw;
  }
  va_end(args);
}

void CString::AppendFormatArgs(const char16_t* format, ...) {
  va_list args;
  va_start(args, format);
  try {
    AppendFormatV(format, args);
  } catch (...) {
    va_end(args);
    throw;
  }
  va_end(args);
}
