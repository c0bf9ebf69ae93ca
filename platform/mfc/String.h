#pragma once

// The component's string: UTF-16 code units (char16_t), a value type with the
// classic member names. Lengths and indexes are ints counted in code units,
// as the file formats and automation strings count them. Index arguments of
// Left/Mid/Right/Insert/Delete are clamped, never thrown on; GetAt/SetAt/[]
// with an index outside the string raise CInvalidArgException.

#include <compare>
#include <cstdarg>
#include <cstddef>
#include <functional>
#include <iosfwd>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "platform/com/Bstr.h"

class CString {
 public:
  CString() = default;
  // A null pointer gives the empty string.
  CString(const char16_t* text);  // NOLINT(google-explicit-constructor)
  CString(const char16_t* text, int length);
  CString(std::u16string_view text);                                    // NOLINT(google-explicit-constructor)
  CString(const std::u16string& text) : m_text(text) {}                 // NOLINT
  CString(std::u16string&& text) noexcept : m_text(std::move(text)) {}  // NOLINT
  explicit CString(char16_t ch, int repeat = 1);
  // Narrow text is read as UTF-8 (the project's own literals).
  CString(const char* utf8);  // NOLINT(google-explicit-constructor)

  static CString FromUtf8(std::string_view utf8);
  // Unpaired surrogates become U+FFFD.
  std::string ToUtf8() const;
  // A new automation string holding the text; the caller frees it.
  // CMemoryException when it cannot be allocated.
  BSTR AllocSysString() const;

  int GetLength() const { return static_cast<int>(m_text.size()); }
  bool IsEmpty() const { return m_text.empty(); }
  void Empty() { m_text.clear(); }
  // Keeps the first length characters (a longer length changes nothing).
  void Truncate(int length);

  char16_t GetAt(int index) const;
  void SetAt(int index, char16_t ch);
  char16_t operator[](int index) const { return GetAt(index); }

  const char16_t* GetString() const { return m_text.c_str(); }
  operator const char16_t*() const { return m_text.c_str(); }  // NOLINT
  std::u16string_view View() const { return m_text; }
  const std::u16string& Str() const { return m_text; }

  // Direct access for callers that fill the characters themselves. GetBuffer
  // keeps the contents and makes room for at least minLength characters plus
  // the terminator; ReleaseBuffer(-1) ends the string at the first NUL (or at
  // the buffer's end), ReleaseBuffer(n) at n characters (clamped to the buffer).
  // A size that cannot be allocated raises CMemoryException.
  char16_t* GetBuffer(int minLength = 0);
  char16_t* GetBufferSetLength(int length);
  void ReleaseBuffer(int newLength = -1);

  CString& operator=(const char16_t* text);
  CString& operator=(const char* utf8);
  CString& operator=(char16_t ch);
  CString& operator+=(const CString& text);
  CString& operator+=(const char16_t* text);
  CString& operator+=(char16_t ch);
  CString& operator+=(const char* utf8);
  void Append(const char16_t* text, int length);
  void AppendChar(char16_t ch) { m_text.push_back(ch); }

  // Ordinal comparisons on code units: <0, 0, >0.
  int Compare(const char16_t* text) const;
  // Case-insensitive through a simple per-character mapping (ASCII, Latin-1,
  // Latin Extended-A, Greek, Cyrillic), so it does not depend on the locale.
  int CompareNoCase(const char16_t* text) const;

  CString Left(int count) const;
  CString Mid(int first) const;
  CString Mid(int first, int count) const;
  CString Right(int count) const;
  CString SpanIncluding(const char16_t* charSet) const;
  CString SpanExcluding(const char16_t* charSet) const;

  // -1 when not found or when start lies outside the string.
  int Find(char16_t ch, int start = 0) const;
  int Find(const char16_t* sub, int start = 0) const;
  int ReverseFind(char16_t ch) const;
  int FindOneOf(const char16_t* charSet) const;

  // Return the number of replacements/removals.
  int Replace(char16_t oldCh, char16_t newCh);
  int Replace(const char16_t* oldText, const char16_t* newText);
  int Remove(char16_t ch);
  // Return the new length.
  int Insert(int index, char16_t ch);
  int Insert(int index, const char16_t* text);
  int Delete(int index, int count = 1);

  CString& MakeUpper();
  CString& MakeLower();
  CString& MakeReverse();

  // Whitespace is the C locale's: space, \t, \n, \v, \f, \r.
  CString& Trim();
  CString& Trim(char16_t target);
  CString& Trim(const char16_t* targets);
  CString& TrimLeft();
  CString& TrimLeft(char16_t target);
  CString& TrimLeft(const char16_t* targets);
  CString& TrimRight();
  CString& TrimRight(char16_t target);
  CString& TrimRight(const char16_t* targets);

  // The next token after skipping delimiters from start; start moves past the
  // token, or becomes -1 (with an empty result) when no token is left. With no
  // delimiters the rest of the string is one token.
  CString Tokenize(const char16_t* delimiters, int& start) const;

  // printf formatting in the "C" locale whatever the process locale is (the
  // decimal point is always '.'). The length modifiers are the original
  // platform's: h, l (32 bits, as its long is), ll/I64 (64 bits), I32, I and z
  // (pointer size). %s/%ls/%ws take const char16_t* (a CString argument is
  // passed as its text), %hs/%S a narrow UTF-8 const char*, %c a char16_t,
  // %hc/%C a narrow char. Arguments other than numbers, pointers and CStrings
  // are refused at compile time. A malformed conversion, %n included, raises
  // CInvalidArgException and leaves the string unchanged.
  template <typename... Args>
  void Format(const char16_t* format, const Args&... args);
  template <typename... Args>
  void AppendFormat(const char16_t* format, const Args&... args);
  void FormatV(const char16_t* format, va_list args);
  void AppendFormatV(const char16_t* format, va_list args);

  friend bool operator==(const CString& a, const CString& b) { return a.m_text == b.m_text; }
  friend bool operator==(const CString& a, const char16_t* b);
  friend bool operator==(const CString& a, const char* utf8);
  friend std::strong_ordering operator<=>(const CString& a, const CString& b);
  friend std::strong_ordering operator<=>(const CString& a, const char16_t* b);

 private:
  // write (FormatV or AppendFormatV) over the arguments after format.
  void FormatArgs(void (CString::*write)(const char16_t*, va_list), const char16_t* format, ...);

  std::u16string m_text;
};

namespace quarn::strings {

// What each Format argument travels through "..." as.
inline const char16_t* FormatArg(const CString& text) { return text.GetString(); }

template <typename T>
T FormatArg(T value) {
  static_assert(std::is_arithmetic_v<T> || std::is_enum_v<T> || std::is_pointer_v<T> || std::is_null_pointer_v<T>,
                "Format takes numbers, pointers and CStrings only");
  return value;
}

}  // namespace quarn::strings

template <typename... Args>
void CString::Format(const char16_t* format, const Args&... args) {
  FormatArgs(&CString::FormatV, format, quarn::strings::FormatArg(args)...);
}

template <typename... Args>
void CString::AppendFormat(const char16_t* format, const Args&... args) {
  FormatArgs(&CString::AppendFormatV, format, quarn::strings::FormatArg(args)...);
}

CString operator+(const CString& a, const CString& b);
CString operator+(const CString& a, const char16_t* b);
CString operator+(const char16_t* a, const CString& b);
CString operator+(const CString& a, char16_t b);
CString operator+(char16_t a, const CString& b);

// Writes the text as UTF-8 (diagnostics, test output).
std::ostream& operator<<(std::ostream& out, const CString& text);

template <>
struct std::hash<CString> {
  std::size_t operator()(const CString& text) const noexcept { return std::hash<std::u16string_view>()(text.View()); }
};
