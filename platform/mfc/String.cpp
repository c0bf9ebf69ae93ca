/*
 * Implements a UTF-16 string over m_text, where lengths and indexes count code units, so a
 * character outside the basic plane takes two. Text given as char pointers is decoded from UTF-8
 * on the way in, and ToUtf8 encodes it on the way out. Null text pointers count as empty. Slice
 * cuts ranges to fit for Left, Mid, Right and Delete, whereas a bad index in GetAt or SetAt raises
 * CInvalidArgException. A caller that writes through GetBuffer must call ReleaseBuffer to set the
 * final length.
 */
#include "platform/mfc/String.h"

#include <algorithm>
#include <new>
#include <ostream>
#include <stdexcept>

#include "platform/mfc/Exception.h"
#include "platform/win32/Utf.h"

namespace {

std::u16string_view ViewOf(const char16_t* text) { return text ? std::u16string_view(text) : std::u16string_view(); }

// Clamps a [first, first+count) request to the string, the way the original
// class treats out-of-range arguments (never an error).
std::u16string_view Slice(std::u16string_view text, long long first, long long count) {
  const long long length = static_cast<long long>(text.size());
  // Only first is pulled up to 0; count is not shortened for it, so first -2 with count 3 gives
  // the first three units. In a text of 5, first 3 with count 10 gives the last two. The result
  // points into text, which Delete relies on.
  first = std::clamp(first, 0LL, length);
  count = std::clamp(count, 0LL, length - first);
  return text.substr(static_cast<std::size_t>(first), static_cast<std::size_t>(count));
}

// Latin Extended-A is made of case pairs, upper case on even code points
// except in the two runs that start one later; the dotted and dotless i, kra,
// the apostrophe n and the long s have no partner in it.
bool InLatinAPair(char16_t c) {
  return c >= 0x100 && c <= 0x17F && c != 0x130 && c != 0x131 && c != 0x138 && c != 0x149 && c != 0x17F;
}

bool IsLatinAUpper(char16_t c) {
  // Holds only for units InLatinAPair accepts. Outside the two runs even means upper case: 0x100
  // is upper, 0x101 lower. Inside them odd does: 0x139 is upper, 0x13A lower.
  const bool oddUpperRun = (c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E);
  return (c % 2 == 1) == oddUpperRun;
}

char16_t ToUpperChar(char16_t c) {
  if (c >= u'a' && c <= u'z') return static_cast<char16_t>(c - 32);
  if (c < 0x80) return c;
  // 0xF7 is the division sign and has no capital; 0xDF, the sharp s, lies below the range and
  // stays as it is.
  if ((c >= 0xE0 && c <= 0xFE && c != 0xF7)) return static_cast<char16_t>(c - 32);
  if (c == 0xFF) return 0x178;
  if (c == 0x131) return u'I';
  if (InLatinAPair(c)) return IsLatinAUpper(c) ? c : static_cast<char16_t>(c - 1);
  // Final sigma 0x3C2 shares the capital 0x3A3 with 0x3C3; subtracting 32 would give 0x3A2, which
  // is no letter. Lowering the capital again gives 0x3C3, so the final form is lost.
  if (c >= 0x3B1 && c <= 0x3C9) return c == 0x3C2 ? 0x3A3 : static_cast<char16_t>(c - 32);
  if (c >= 0x430 && c <= 0x44F) return static_cast<char16_t>(c - 32);
  if (c >= 0x450 && c <= 0x45F) return static_cast<char16_t>(c - 80);
  return c;
}

char16_t ToLowerChar(char16_t c) {
  if (c >= u'A' && c <= u'Z') return static_cast<char16_t>(c + 32);
  if (c < 0x80) return c;
  if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return static_cast<char16_t>(c + 32);
  // Must come before the pair rule, which would take 0x178 for an even upper case unit and return
  // 0x179.
  if (c == 0x178) return 0xFF;
  if (c == 0x130) return u'i';
  if (InLatinAPair(c)) return IsLatinAUpper(c) ? static_cast<char16_t>(c + 1) : c;
  if (c >= 0x391 && c <= 0x3A9 && c != 0x3A2) return static_cast<char16_t>(c + 32);
  if (c >= 0x410 && c <= 0x42F) return static_cast<char16_t>(c + 32);
  // This row lies 80 below its small letters, not 32: 0x401 becomes 0x451.
  if (c >= 0x400 && c <= 0x40F) return static_cast<char16_t>(c + 80);
  return c;
}

bool IsSpace(char16_t c) { return c == u' ' || (c >= u'\t' && c <= u'\r'); }

int Sign(int value) { return (value > 0) - (value < 0); }

}  // namespace

CString::CString(const char16_t* text) : m_text(ViewOf(text)) {}

CString::CString(const char16_t* text, int length) {
  if (length < 0) AfxThrowInvalidArgException();
  // Copies exactly length units, zeros included, so text must have that many; null gives an empty
  // string whatever the length.
  if (text) m_text.assign(text, static_cast<std::size_t>(length));
}

CString::CString(std::u16string_view text) : m_text(text) {}

CString::CString(char16_t ch, int repeat) {
  AfxGrowing([&] { m_text.assign(static_cast<std::size_t>(std::max(repeat, 0)), ch); });
}

CString::CString(const char* utf8) : m_text(utf8 ? quarn::utf::ToUtf16(utf8) : std::u16string()) {}

CString CString::FromUtf8(std::string_view utf8) { return CString(quarn::utf::ToUtf16(utf8)); }

std::string CString::ToUtf8() const { return quarn::utf::ToUtf8(m_text); }

BSTR CString::AllocSysString() const {
  BSTR text = SysAllocStringLen(m_text.data(), static_cast<UINT>(m_text.size()));
  if (!text) AfxThrowMemoryException();
  return text;
}

void CString::Truncate(int length) {
  if (length < 0) AfxThrowInvalidArgException();
  if (length < GetLength()) m_text.resize(static_cast<std::size_t>(length));
}

char16_t CString::GetAt(int index) const {
  if (index < 0 || index >= GetLength()) AfxThrowInvalidArgException();
  return m_text[static_cast<std::size_t>(index)];
}

void CString::SetAt(int index, char16_t ch) {
  if (index < 0 || index >= GetLength()) AfxThrowInvalidArgException();
  m_text[static_cast<std::size_t>(index)] = ch;
}

char16_t* CString::GetBuffer(int minLength) {
  // The string really becomes minLength long, padded with zeros: "ab" with minLength 10 has length
  // 10 until ReleaseBuffer cuts it. A later change to the string may move the buffer and leave the
  // pointer stale.
  if (minLength > GetLength()) AfxGrowing([&] { m_text.resize(static_cast<std::size_t>(minLength)); });
  return m_text.data();
}

char16_t* CString::GetBufferSetLength(int length) {
  if (length < 0) AfxThrowInvalidArgException();
  AfxGrowing([&] { m_text.resize(static_cast<std::size_t>(length)); });
  return m_text.data();
}

void CString::ReleaseBuffer(int newLength) {
  if (newLength < 0) {
    // Without a zero in the buffer find returns npos, and min turns that into the present size.
    // Zeros that belong to the text also cut it, so pass the length for such text.
    m_text.resize(std::min(m_text.find(u'\0'), m_text.size()));
  } else {
    m_text.resize(std::min(static_cast<std::size_t>(newLength), m_text.size()));
  }
}

CString& CString::operator=(const char16_t* text) {
  m_text.assign(ViewOf(text));
  return *this;
}

CString& CString::operator=(const char* utf8) {
  m_text = utf8 ? quarn::utf::ToUtf16(utf8) : std::u16string();
  return *this;
}

CString& CString::operator=(char16_t ch) {
  m_text.assign(1, ch);
  return *this;
}

CString& CString::operator+=(const CString& text) {
  m_text += text.m_text;
  return *this;
}

CString& CString::operator+=(const char16_t* text) {
  m_text += ViewOf(text);
  return *this;
}

CString& CString::operator+=(char16_t ch) {
  m_text.push_back(ch);
  return *this;
}

CString& CString::operator+=(const char* utf8) {
  if (utf8) m_text += quarn::utf::ToUtf16(utf8);
  return *this;
}

void CString::Append(const char16_t* text, int length) {
  if (length < 0) AfxThrowInvalidArgException();
  if (text) m_text.append(text, static_cast<std::size_t>(length));
}

int CString::Compare(const char16_t* text) const { return Sign(View().compare(ViewOf(text))); }

int CString::CompareNoCase(const char16_t* text) const {
  const std::u16string_view other = ViewOf(text);
  const std::size_t common = std::min(m_text.size(), other.size());
  for (std::size_t i = 0; i < common; ++i) {
    // Comparing in lower case decides where signs between the two alphabets fall: '_' (0x5F) sorts
    // before 'A', which is compared as 0x61.
    const char16_t a = ToLowerChar(m_text[i]);
    const char16_t b = ToLowerChar(other[i]);
    if (a != b) return a < b ? -1 : 1;
  }
  return Sign(static_cast<int>(m_text.size() > other.size()) - static_cast<int>(m_text.size() < other.size()));
}

CString CString::Left(int count) const { return CString(Slice(m_text, 0, count)); }

CString CString::Mid(int first) const { return CString(Slice(m_text, first, GetLength())); }

CString CString::Mid(int first, int count) const { return CString(Slice(m_text, first, count)); }

CString CString::Right(int count) const {
  // Clamping first keeps the start inside the text: count 2 on "hello" starts at 3 and gives "lo",
  // and a negative count gives nothing.
  const int kept = std::clamp(count, 0, GetLength());
  return CString(Slice(m_text, GetLength() - kept, kept));
}

CString CString::SpanIncluding(const char16_t* charSet) const {
  const std::size_t end = m_text.find_first_not_of(ViewOf(charSet));
  // When every unit is in the set, end is npos and substr takes the whole text. An empty set
  // matches nothing and gives an empty string.
  return CString(View().substr(0, end));
}

CString CString::SpanExcluding(const char16_t* charSet) const {
  const std::size_t end = m_text.find_first_of(ViewOf(charSet));
  return CString(View().substr(0, end));
}

int CString::Find(char16_t ch, int start) const {
  if (start < 0 || start >= GetLength()) return -1;
  const std::size_t at = m_text.find(ch, static_cast<std::size_t>(start));
  return at == std::u16string::npos ? -1 : static_cast<int>(at);
}

int CString::Find(const char16_t* sub, int start) const {
  // Unlike the search for a single unit, start may equal the length, where an empty sub is still
  // found: in "abc" from 3 the answer is 3.
  if (start < 0 || start > GetLength()) return -1;
  const std::size_t at = m_text.find(ViewOf(sub), static_cast<std::size_t>(start));
  return at == std::u16string::npos ? -1 : static_cast<int>(at);
}

int CString::ReverseFind(char16_t ch) const {
  const std::size_t at = m_text.rfind(ch);
  return at == std::u16string::npos ? -1 : static_cast<int>(at);
}

int CString::FindOneOf(const char16_t* charSet) const {
  const std::size_t at = m_text.find_first_of(ViewOf(charSet));
  return at == std::u16string::npos ? -1 : static_cast<int>(at);
}

int CString::Replace(char16_t oldCh, char16_t newCh) {
  int count = 0;
  for (char16_t& c : m_text) {
    if (c == oldCh) {
      c = newCh;
      ++count;
    }
  }
  return count;
}

int CString::Replace(const char16_t* oldText, const char16_t* newText) {
  const std::u16string_view from = ViewOf(oldText);
  const std::u16string_view to = ViewOf(newText);
  // An empty pattern would match at pos without moving it, and the loop would never end.
  if (from.empty()) return 0;
  std::u16string result;
  int count = 0;
  std::size_t pos = 0;
  // Matches are sought in the unchanged m_text, so inserted text is not searched again: replacing
  // "a" by "aa" in "aaa" gives six letters and a count of 3. It also lets both arguments point
  // into this string.
  for (std::size_t at; (at = m_text.find(from, pos)) != std::u16string::npos; pos = at + from.size()) {
    result.append(m_text, pos, at - pos).append(to);
    ++count;
  }
  if (count == 0) return 0;
  result.append(m_text, pos);
  m_text = std::move(result);
  return count;
}

int CString::Remove(char16_t ch) {
  const auto removed = std::erase(m_text, ch);
  return static_cast<int>(removed);
}

int CString::Insert(int index, char16_t ch) {
  const auto at = static_cast<std::size_t>(std::clamp(index, 0, GetLength()));
  m_text.insert(at, 1, ch);
  return GetLength();
}

int CString::Insert(int index, const char16_t* text) {
  const auto at = static_cast<std::size_t>(std::clamp(index, 0, GetLength()));
  m_text.insert(at, ViewOf(text));
  return GetLength();
}

int CString::Delete(int index, int count) {
  // Despite its name, kept is the range to remove; it views m_text itself, so the pointer
  // difference below is its index. On "hello", index 3 and count 10 remove "lo" and return 3.
  const std::u16string_view kept = Slice(m_text, index, count);
  if (!kept.empty()) {
    m_text.erase(static_cast<std::size_t>(kept.data() - m_text.data()), kept.size());
  }
  return GetLength();
}

CString& CString::MakeUpper() {
  std::transform(m_text.begin(), m_text.end(), m_text.begin(), ToUpperChar);
  return *this;
}

CString& CString::MakeLower() {
  std::transform(m_text.begin(), m_text.end(), m_text.begin(), ToLowerChar);
  return *this;
}

CString& CString::MakeReverse() {
  std::reverse(m_text.begin(), m_text.end());
  return *this;
}

CString& CString::Trim() { return TrimRight().TrimLeft(); }
CString& CString::Trim(char16_t target) { return TrimRight(target).TrimLeft(target); }
CString& CString::Trim(const char16_t* targets) { return TrimRight(targets).TrimLeft(targets); }

CString& CString::TrimLeft() {
  const auto first = std::find_if_not(m_text.begin(), m_text.end(), IsSpace);
  m_text.erase(m_text.begin(), first);
  return *this;
}

CString& CString::TrimLeft(char16_t target) {
  // When the text holds nothing but target, npos as the count erases all of it.
  m_text.erase(0, m_text.find_first_not_of(target));
  return *this;
}

CString& CString::TrimLeft(const char16_t* targets) {
  m_text.erase(0, m_text.find_first_not_of(ViewOf(targets)));
  return *this;
}

CString& CString::TrimRight() {
  const auto last = std::find_if_not(m_text.rbegin(), m_text.rend(), IsSpace);
  // The base of last is one past the final unit that stays, or the beginning when all are spaces,
  // which empties the string.
  m_text.erase(last.base(), m_text.end());
  return *this;
}

CString& CString::TrimRight(char16_t target) {
  const std::size_t last = m_text.find_last_not_of(target);
  m_text.erase(last == std::u16string::npos ? 0 : last + 1);
  return *this;
}

CString& CString::TrimRight(const char16_t* targets) {
  const std::size_t last = m_text.find_last_not_of(ViewOf(targets));
  m_text.erase(last == std::u16string::npos ? 0 : last + 1);
  return *this;
}

CString CString::Tokenize(const char16_t* delimiters, int& start) const {
  if (start < 0 || start >= GetLength()) {
    start = -1;
    return CString();
  }
  const std::u16string_view delims = ViewOf(delimiters);
  if (delims.empty()) {
    // The original returns the rest without moving start, which never ends a
    // tokenizing loop; moving to the end does.
    CString rest = Mid(start);
    start = GetLength();
    return rest;
  }
  const std::size_t first = m_text.find_first_not_of(delims, static_cast<std::size_t>(start));
  if (first == std::u16string::npos) {
    start = -1;
    return CString();
  }
  std::size_t end = m_text.find_first_of(delims, first);
  if (end == std::u16string::npos) end = m_text.size();
  // Steps over the delimiter that ended the token. "a,b" split at "," gives "a" with start 2, then
  // "b" with start 4, past the end, so the next call sets -1. As leading delimiters are skipped
  // above, "a,,b" yields no empty token.
  start = static_cast<int>(end) + 1;
  return CString(View().substr(first, end - first));
}

bool operator==(const CString& a, const char16_t* b) { return a.View() == ViewOf(b); }

bool operator==(const CString& a, const char* utf8) { return a == CString(utf8); }

// Orders by code unit value, with case counting, as Compare does.
std::strong_ordering operator<=>(const CString& a, const CString& b) { return a.View() <=> b.View(); }

std::strong_ordering operator<=>(const CString& a, const char16_t* b) { return a.View() <=> ViewOf(b); }

CString operator+(const CString& a, const CString& b) { return CString(a.Str() + b.Str()); }

CString operator+(const CString& a, const char16_t* b) {
  CString result(a);
  result += b;
  return result;
}

CString operator+(const char16_t* a, const CString& b) {
  CString result(a);
  result += b;
  return result;
}

CString operator+(const CString& a, char16_t b) {
  CString result(a);
  result += b;
  return result;
}

CString operator+(char16_t a, const CString& b) {
  CString result(a);
  result += b;
  return result;
}

std::ostream& operator<<(std::ostream& out, const CString& text) { return out << text.ToUtf8(); }
