#include "core/archive/Archive.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "core/DocumentInterface.h"
#include "core/archive/ArchiveValues.h"
#include "platform/win32/CodePage.h"

namespace {

constexpr DWORD kDefaultCodePage = 80;
constexpr int kCodePageCharacter = 14;

// text through code page into bytes and back through the ANSI code page:
// each byte becomes the character the ANSI code page gives it. Empty when the
// conversion yields nothing.
CString ThroughCodePage(const CString& text, UINT codePage) {
  if (text.IsEmpty()) return {};
  const int length = text.GetLength();
  const int byteCount = WideCharToMultiByte(codePage, 0, text.GetString(), length, nullptr, 0, nullptr, nullptr);
  if (byteCount <= 0) return {};
  std::string bytes(static_cast<std::size_t>(byteCount), '\0');
  if (WideCharToMultiByte(codePage, 0, text.GetString(), length, bytes.data(), byteCount, nullptr, nullptr) !=
      byteCount) {
    return {};
  }
  const int wideCount = MultiByteToWideChar(CP_ACP, 0, bytes.data(), byteCount, nullptr, 0);
  if (wideCount <= 0) return {};
  std::u16string wide(static_cast<std::size_t>(wideCount), u'\0');
  if (MultiByteToWideChar(CP_ACP, 0, bytes.data(), byteCount, wide.data(), wideCount) != wideCount) return {};
  return CString(std::move(wide));
}

}  // namespace

CKxArchive::CKxArchive(CFile* file, UINT mode, int bufferSize, void* buffer)
    : CArchive(file, mode, bufferSize, buffer) {
  SetCodePageFromHeader(CString());
}

bool CKxArchive::EnterList() {
  if (m_listNesting >= kMaxListNesting) return false;
  ++m_listNesting;
  return true;
}

void CKxArchive::SetCodePageFromHeader(const CString& header) {
  if (IsAtLeast(4, 0) && header.GetLength() > kCodePageCharacter) {
    m_codePage = header.GetAt(kCodePageCharacter);
  } else {
    m_codePage = kDefaultCodePage;
  }
}

void CKxArchive::WriteString(const CString& text) {
  if (IsWideStrings() || !m_document) {
    WriteCStringToArchive(text, *this);
    return;
  }
  const UINT codePage = m_document->GetWindowsCodePage();
  const CString converted = ThroughCodePage(text, codePage == 0 ? CP_ACP : codePage);
  WriteCStringToArchive(converted.IsEmpty() ? text : converted, *this);
}

void CKxArchive::ReadString(CString& text) {
  ReadCStringFromArchive(text, *this);
  if (m_document) m_document->ConvertToCodePage(text, this);
}

KxSharedName CKxArchive::ReadSharedNameAsText() {
  CString text;
  ReadCStringFromArchive(text, *this);
  return m_names.Share(text);
}

KxSharedName CKxArchive::ReadSharedDrawingNameAsText() {
  CString text;
  ReadString(text);
  return m_names.Share(text);
}

void CKxArchive::CheckProgress() {
  // Without a document every record looks again, for one set later.
  m_progressCheck = m_progressCounter + 1;
  if (!m_document) return;
  const LONG expected = m_document->GetExpectedObjectCount();
  // Only every few thousandth record reports (and the last, so the road
  // ends where it did): a report per record would cost a call through the
  // control for each of a million lines.
  const bool due = m_progressCounter % kProgressStride == 0 || m_progressCounter + 1 == expected;
  if (due && expected > 0 && m_document->HasControl()) {
    m_document->SetProgress(static_cast<double>(m_progressCounter) / static_cast<double>(expected));
  }
  const auto nextStride = static_cast<LONG>(std::min<std::int64_t>(
      (std::int64_t{m_progressCounter} / kProgressStride + 1) * kProgressStride, std::numeric_limits<LONG>::max()));
  const std::int64_t last = std::int64_t{expected} - 1;
  m_progressCheck = last > m_progressCounter && last < nextStride ? static_cast<LONG>(last) : nextStride;
}
