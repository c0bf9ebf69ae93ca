/*
 * Holds a drawing's code-page id and charset, picks charsets for fonts and converts text between
 * UTF-16 and 8-bit code pages. SetId derives the charset from the id, while SetStored takes both
 * as given, so GetCharSet and GetIdCharSet may differ afterwards. Both text conversions start from
 * the Windows code page of the current id, so the id must be set before text is converted.
 */
#include "document/settings/DocumentCodePage.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>

#include "core/archive/Archive.h"
#include "core/util/CodePageText.h"
#include "document/settings/CodePageNames.h"
#include "platform/win32/CodePage.h"

namespace {

std::string ToCodePageBytes(const CString& text, UINT codePage) {
  const int length = text.GetLength();
  // The first call only measures and the second fills exactly that many bytes. The length is
  // passed explicitly, so no terminator is counted; empty text and a failed call both give an
  // empty result.
  const int count = WideCharToMultiByte(codePage, 0, text.GetString(), length, nullptr, 0, nullptr, nullptr);
  if (count <= 0) return {};
  std::string bytes(static_cast<std::size_t>(count), '\0');
  if (WideCharToMultiByte(codePage, 0, text.GetString(), length, bytes.data(), count, nullptr, nullptr) != count) {
    return {};
  }
  return bytes;
}

// text through the C runtime's current locale; empty when it does not convert.
std::string ToLocaleBytes(const CString& text) {
  std::wstring wide;
  const std::u16string_view units = text.View();
  for (std::size_t i = 0; i < units.size(); ++i) {
    char32_t unit = units[i];
    // Joins a surrogate pair into one code point: D83D DE00 becomes 10000 + F400 + 200 = 1F600 in
    // hexadecimal. An unpaired surrogate goes on as it is.
    if (unit >= 0xD800 && unit < 0xDC00 && i + 1 < units.size() && units[i + 1] >= 0xDC00 && units[i + 1] < 0xE000) {
      unit = 0x10000 + ((unit - 0xD800) << 10) + (units[++i] - 0xDC00);
    }
    wide.push_back(static_cast<wchar_t>(unit));
  }
  const std::size_t count = std::wcstombs(nullptr, wide.c_str(), 0);
  if (count == static_cast<std::size_t>(-1) || count == 0) return {};
  std::string bytes(count, '\0');
  // Given room for count bytes only, the call writes no terminator; the string keeps its own.
  if (std::wcstombs(bytes.data(), wide.c_str(), count) != count) return {};
  return bytes;
}

}  // namespace

KxDocumentCodePage::KxDocumentCodePage() { SetId(static_cast<SHORT>(KxCodePageIdFromName(nullptr))); }

void KxDocumentCodePage::SetId(SHORT id) {
  m_id = id;
  m_charSet = GetIdCharSet();
}

void KxDocumentCodePage::SetStored(SHORT id, LONG charSet) {
  m_id = id;
  m_charSet = charSet;
}

LONG KxDocumentCodePage::GetIdCharSet() const { return KxCodePageCharSet(m_id); }

UINT KxDocumentCodePage::GetWindowsCodePage() const { return KxCodePageFromIndex(m_id); }

LONG KxDocumentCodePage::GetFontCharSet(const CString& fontName, int flag) const {
  if (flag == 1) return m_charSet;
  // The two arrays are paired by index, so with unequal lengths no entry can be matched to its
  // font.
  if (m_fontNames.GetSize() != m_fontCharSets.GetSize()) return kKxDefaultCharSet;
  for (INT_PTR i = 0; i < m_fontNames.GetSize(); ++i) {
    if (m_fontNames[i].CompareNoCase(fontName.GetString()) == 0) {
      // An override of 0 counts as none and gives the drawing's charset. The first entry of a name
      // decides.
      return m_fontCharSets[i] != 0 ? m_fontCharSets[i] : m_charSet;
    }
  }
  return m_charSet;
}

void KxDocumentCodePage::AddFontCharSet(const CString& fontName, LONG charSet) {
  m_fontNames.Add(fontName);
  m_fontCharSets.Add(charSet);
}

void KxDocumentCodePage::ConvertToCodePage(CString& text, const CKxArchive* archive) const {
  if (archive && archive->IsLoading() && archive->IsWideStrings()) return;
  const UINT codePage = GetWindowsCodePage();
  if (codePage == 0 || text.IsEmpty()) return;  // the ANSI code page itself: nothing to undo
  // Encoding with the ANSI code page recovers the file's bytes, which are then decoded with the
  // drawing's page. With ANSI 1252 and drawing page 1251, U+00CF goes back to byte CF and becomes
  // U+041F. A step that fails leaves text unchanged.
  const std::string bytes = ToCodePageBytes(text, CP_ACP);
  if (bytes.empty()) return;
  const int byteCount = static_cast<int>(bytes.size());
  const int count = MultiByteToWideChar(codePage, 0, bytes.data(), byteCount, nullptr, 0);
  if (count <= 0) return;
  std::u16string decoded(static_cast<std::size_t>(count), u'\0');
  if (MultiByteToWideChar(codePage, 0, bytes.data(), byteCount, decoded.data(), count) != count) return;
  text = CString(std::move(decoded));
}

int KxDocumentCodePage::ConvertToDrawingText(const CString& text, char* buffer, int size) const {
  if (buffer == nullptr || size <= 0) return 0;
  std::string bytes = ToCodePageBytes(text, GetWindowsCodePage());
  if (bytes.empty()) bytes = ToLocaleBytes(text);
  // Always terminated: a text longer than the buffer is cut, never left open.
  const std::size_t copied = std::min(bytes.size(), static_cast<std::size_t>(size - 1));
  // With size 4 and five converted bytes, three are copied, the terminator goes to index 3 and 3
  // is returned.
  std::memcpy(buffer, bytes.data(), copied);
  buffer[copied] = '\0';
  return static_cast<int>(copied);
}
