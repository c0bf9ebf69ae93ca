/*
 * Reads and writes text through a block of bytes held in front of CFile. FillReadAhead loads the
 * block, and ReadString and Read consume it through m_readPos, while the file below already stands
 * at the end of the loaded bytes. GetPosition subtracts the unread rest to report the caller's
 * place; Write, Seek and SetLength first call DropReadAhead to move the file back there. Open,
 * Close and Abort merely forget the block.
 */
#include "platform/mfc/StdioFile.h"

#include "platform/win32/CodePage.h"
#include "platform/win32/Utf.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <string>
#include <string_view>
#include <utility>

namespace {

constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";

CString DecodeLine(std::string_view bytes) {
  bool hadInvalid = false;
  std::u16string text = quarn::utf::ToUtf16(bytes, hadInvalid);
  // One bad sequence makes the whole line be decoded again as ANSI, never just a part of it. A
  // line too long for an int length, or one the code page call fails on, keeps the first decoding.
  if (hadInvalid && bytes.size() <= static_cast<std::size_t>(INT_MAX)) {
    const int length = static_cast<int>(bytes.size());
    const int needed = MultiByteToWideChar(CP_ACP, 0, bytes.data(), length, nullptr, 0);
    if (needed > 0) {
      std::u16string ansi(static_cast<std::size_t>(needed), u'\0');
      if (MultiByteToWideChar(CP_ACP, 0, bytes.data(), length, ansi.data(), needed) == needed) {
        text = std::move(ansi);
      }
    }
  }
  return CString(std::move(text));
}

}  // namespace

CStdioFile::CStdioFile(const CString& path, UINT openFlags) {
  CFileException error;
  if (!Open(path, openFlags, &error)) throw error;
}

BOOL CStdioFile::Open(const CString& path, UINT openFlags, CFileException* error) {
  m_readPos = m_readEnd = 0;
  return CFile::Open(path, openFlags, error);
}

bool CStdioFile::FillReadAhead() {
  if (m_readAhead.empty()) m_readAhead.resize(kBlock);
  m_readPos = 0;
  m_readEnd = CFile::Read(m_readAhead.data(), static_cast<UINT>(m_readAhead.size()));
  return m_readEnd > 0;
}

void CStdioFile::DropReadAhead() {
  const std::size_t unread = Unread();
  m_readPos = m_readEnd = 0;
  // With 4096 bytes loaded and 10 consumed, this seeks back 4086 bytes from the current place.
  if (unread > 0) CFile::Seek(-static_cast<LONGLONG>(unread), current);
}

BOOL CStdioFile::ReadString(CString& line) {
  CheckOpen();
  // Taken before any byte is consumed, as the mark is dropped only from a line that starts at
  // offset 0.
  const ULONGLONG start = GetPosition();
  std::string bytes;
  bool any = false;
  for (;;) {
    if (Unread() == 0 && !FillReadAhead()) break;
    // An empty line sets this too, so "\n" gives an empty string and TRUE; only a call that finds
    // no bytes left gives FALSE.
    any = true;
    const BYTE* from = m_readAhead.data() + m_readPos;
    const auto* newline = static_cast<const BYTE*>(std::memchr(from, '\n', Unread()));
    const std::size_t take = newline ? static_cast<std::size_t>(newline - from) : Unread();
    bytes.append(reinterpret_cast<const char*>(from), take);
    m_readPos += take;
    if (newline) {
      ++m_readPos;
      // Testing the gathered bytes rather than the block also finds a '\r' that was the last byte
      // of the previous block.
      if (!bytes.empty() && bytes.back() == '\r') bytes.pop_back();
      break;
    }
  }
  if (!any) {
    line = CString();
    return FALSE;
  }
  std::string_view text(bytes);
  if (start == 0 && text.starts_with(kUtf8Mark)) text.remove_prefix(kUtf8Mark.size());
  line = DecodeLine(text);
  return TRUE;
}

void CStdioFile::WriteString(const CString& text) {
  const std::string bytes = text.ToUtf8();
  std::string_view rest(bytes);
  while (!rest.empty()) {
    const auto chunk = static_cast<UINT>(std::min<std::size_t>(rest.size(), UINT_MAX));
    Write(rest.data(), chunk);
    rest.remove_prefix(chunk);
  }
}

UINT CStdioFile::Read(void* buffer, UINT count) {
  CheckOpen();
  auto* out = static_cast<BYTE*>(buffer);
  UINT done = 0;
  while (done < count) {
    if (Unread() == 0) {
      // Large reads go straight to the file instead of through the block.
      if (count - done >= kBlock) return done + CFile::Read(out + done, count - done);
      if (!FillReadAhead()) break;
    }
    const auto n = static_cast<UINT>(std::min<std::size_t>(count - done, Unread()));
    std::memcpy(out + done, m_readAhead.data() + m_readPos, n);
    m_readPos += n;
    done += n;
  }
  return done;
}

void CStdioFile::Write(const void* buffer, UINT count) {
  CheckOpen();
  DropReadAhead();
  CFile::Write(buffer, count);
}

ULONGLONG CStdioFile::Seek(LONGLONG offset, UINT from) {
  CheckOpen();
  DropReadAhead();
  return CFile::Seek(offset, from);
}

ULONGLONG CStdioFile::GetPosition() const { return CFile::GetPosition() - Unread(); }

void CStdioFile::SetLength(ULONGLONG newLength) {
  CheckOpen();
  DropReadAhead();
  CFile::SetLength(newLength);
}

void CStdioFile::Close() {
  m_readPos = m_readEnd = 0;
  CFile::Close();
}

void CStdioFile::Abort() {
  m_readPos = m_readEnd = 0;
  CFile::Abort();
}
