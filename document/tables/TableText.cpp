/*
 * Moves text between fixed 8-bit fields, 8-bit strings and CString. Reading cuts the field first
 * and then converts; writing converts first and then checks the size, so the limit counts
 * code-page bytes, not characters.
 */
#include "document/tables/TableText.h"

#include <algorithm>
#include <cstring>

#include "platform/win32/CodePage.h"

std::string KxFieldText(std::span<const char> field) {
  // Without a terminator find gives field.end(), so a full 32-byte field yields all 32 bytes.
  const auto end = std::find(field.begin(), field.end(), '\0');
  return std::string(field.begin(), end);
}

CString KxFieldToString(std::span<const char> field) { return KxAnsiToString(KxFieldText(field)); }

CString KxAnsiToString(std::string_view text) {
  if (text.empty()) return CString();
  const int length = static_cast<int>(text.size());
  // The first call only measures. As the length is passed explicitly, no terminator is counted and
  // needed is the exact size of the text.
  const int needed = MultiByteToWideChar(CP_ACP, 0, text.data(), length, nullptr, 0);
  if (needed <= 0) return CString();
  std::u16string wide(static_cast<std::size_t>(needed), u'\0');
  MultiByteToWideChar(CP_ACP, 0, text.data(), length, wide.data(), needed);
  return CString(std::move(wide));
}

bool KxStringToAnsi(const CString& text, std::string& ansi) {
  ansi.clear();
  if (text.IsEmpty()) return true;
  const int length = text.GetLength();
  const int needed = WideCharToMultiByte(CP_ACP, 0, text.GetString(), length, nullptr, 0, nullptr, nullptr);
  if (needed <= 0) return false;
  ansi.resize(static_cast<std::size_t>(needed));
  return WideCharToMultiByte(CP_ACP, 0, text.GetString(), length, ansi.data(), needed, nullptr, nullptr) == needed;
}

bool KxSetFieldText(std::span<char> field, std::string_view text) {
  // The empty test must come first, as size() - 1 would wrap around for an empty field. A 32-byte
  // field takes at most 31 bytes.
  if (field.empty() || text.size() > field.size() - 1) return false;
  // A terminator inside the text would hide what follows it.
  if (text.find('\0') != std::string_view::npos) return false;
  // text must not view into field, because this wipes the field before the copy.
  std::fill(field.begin(), field.end(), '\0');
  std::copy(text.begin(), text.end(), field.begin());
  return true;
}

bool KxSetFieldString(std::span<char> field, const CString& text) {
  std::string ansi;
  return KxStringToAnsi(text, ansi) && KxSetFieldText(field, ansi);
}

namespace {
char FoldAscii(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }
}  // namespace

bool KxEqualNoCaseAnsi(std::string_view a, std::string_view b) {
  // The sizes are compared first because std::equal reads as many characters from b as a has.
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return FoldAscii(x) == FoldAscii(y); });
}
