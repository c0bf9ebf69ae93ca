#include "core/convert/MTextCodes.h"

#include <locale.h>
#include <clocale>
#include <cstdlib>

#include "platform/win32/CodePage.h"

namespace {

// The value of a height code holds at most 97 characters: with the backslash
// and the H the code fills the 99 characters a height code may take.
constexpr std::size_t kMaxHeightValue = 97;

// strtod in the C locale, whatever the thread's numeric locale is.
double ReadLeadingNumber(const std::string& text) {
  static const locale_t cLocale = newlocale(LC_NUMERIC_MASK, "C", static_cast<locale_t>(nullptr));
  if (cLocale == static_cast<locale_t>(nullptr)) return std::strtod(text.c_str(), nullptr);
  return strtod_l(text.c_str(), nullptr, cLocale);
}

char Upper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

bool IsFormatCodeWithArgument(char code) {
  switch (code) {
    case 'A':
    case 'C':
    case 'F':
    case 'Q':
    case 'T':
    case 'W':
      return true;
    default:
      return false;
  }
}

}  // namespace

double KxStripMTextBytes(std::string& text, bool removeParagraphs) {
  std::string out;
  out.reserve(text.size());
  double height = 0.0;
  const std::size_t n = text.size();
  std::size_t i = 0;
  while (i < n) {
    const char c = text[i];
    if (c == '{' || c == '}') {
      ++i;
      continue;
    }
    if (c != '\\' || i + 1 >= n) {
      out.push_back(c);
      ++i;
      continue;
    }
    const char code = Upper(text[i + 1]);
    if (IsFormatCodeWithArgument(code)) {
      const std::size_t end = text.find(';', i + 2);
      i = (end == std::string::npos) ? n : end + 1;
    } else if (code == 'H') {
      const std::size_t end = text.find(';', i + 2);
      if (end == std::string::npos) break;
      const std::string value = text.substr(i + 2, end - (i + 2));
      if (value.size() <= kMaxHeightValue) height = ReadLeadingNumber(value);
      i = end + 1;
    } else if (code == 'L' || code == 'O') {
      i += 2;
    } else if (code == 'P') {
      if (removeParagraphs) {
        i += 2;
      } else {
        out.push_back(c);
        ++i;
      }
    } else if (code == 'S') {
      // The stacked parts stay; their separators and the closing ";" become
      // spaces, and one space sets the fraction off from what precedes it.
      out.push_back(' ');
      std::size_t j = i + 2;
      for (; j < n && text[j] != ';'; ++j) {
        if (text[j] == '#' || text[j] == '^' || text[j] == '\\') text[j] = ' ';
      }
      if (j < n) text[j] = ' ';
      i += 2;
    } else if (code == '\\' || code == '{' || code == '}') {
      out.push_back(text[i + 1]);
      i += 2;
    } else if (code == '~') {
      out.append("  ");
      i += 2;
    } else {
      out.push_back(c);
      ++i;
    }
  }
  text = std::move(out);
  return height;
}

namespace {

bool ToMultiByte(UINT codePage, const CString& text, std::string& bytes) {
  if (text.IsEmpty()) {
    bytes.clear();
    return true;
  }
  const int needed = WideCharToMultiByte(codePage, 0, text.GetString(), text.GetLength(), nullptr, 0, nullptr, nullptr);
  if (needed <= 0) return false;
  bytes.assign(static_cast<std::size_t>(needed), '\0');
  return WideCharToMultiByte(codePage, 0, text.GetString(), text.GetLength(), bytes.data(), needed, nullptr, nullptr) ==
         needed;
}

bool ToWide(UINT codePage, const std::string& bytes, CString& text) {
  if (bytes.empty()) {
    text.Empty();
    return true;
  }
  const int length = static_cast<int>(bytes.size());
  const int needed = MultiByteToWideChar(codePage, 0, bytes.data(), length, nullptr, 0);
  if (needed <= 0) return false;
  std::u16string wide(static_cast<std::size_t>(needed), u'\0');
  if (MultiByteToWideChar(codePage, 0, bytes.data(), length, wide.data(), needed) != needed) return false;
  text = CString(std::move(wide));
  return true;
}

}  // namespace

double KxStripMTextCodes(UINT codePage, CString& text, bool removeParagraphs) {
  std::string bytes;
  UINT used = codePage;
  if (!ToMultiByte(used, text, bytes)) {
    used = CP_ACP;
    if (!ToMultiByte(used, text, bytes)) return 0.0;  // nothing to rewrite: the text stays as it is
  }
  const double height = KxStripMTextBytes(bytes, removeParagraphs);
  // Back through the code page that made the bytes: the given one may be the
  // one that could not.
  CString stripped;
  if (ToWide(used, bytes, stripped)) text = stripped;
  return height;
}
