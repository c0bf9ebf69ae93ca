/*
 * Presents a reader's inflated output as a CFile through a sliding buffer. Reads and loans advance
 * m_cursor towards m_end, and Refill slides the window when the two meet. Reader failures surface
 * as exceptions, so Read comes up short only at the stream's end.
 */
#include "document/compress/ZlibInflateFile.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "document/compress/ZlibResult.h"
#include "platform/mfc/FileException.h"

ZlibInflateFile::ZlibInflateFile(ZlibInflateReader& reader, const CString& path)
    : m_reader(reader), m_buffer(kKeptBytes + kChunkBytes) {
  m_strFileName = path;
}

bool ZlibInflateFile::Refill() {
  const std::size_t kept = std::min(m_cursor, kKeptBytes);
  // With 131072 bytes used up, the last 65536 move to the front, m_bufferStart grows by 65536 and
  // the other half takes new output. The ranges may overlap, hence memmove.
  std::memmove(m_buffer.data(), m_buffer.data() + m_cursor - kept, m_end - (m_cursor - kept));
  m_bufferStart += m_cursor - kept;
  m_end -= m_cursor - kept;
  m_cursor = kept;
  const std::size_t got = m_reader.Read(std::span<BYTE>(m_buffer.data() + m_end, m_buffer.size() - m_end));
  if (m_reader.Status() != kZlibOk) AfxThrowFileException(CFileException::genericException, EIO, m_strFileName);
  m_end += got;
  return got > 0;
}

UINT ZlibInflateFile::Read(void* buffer, UINT count) {
  auto* out = static_cast<BYTE*>(buffer);
  UINT done = 0;
  while (done < count) {
    if (m_cursor == m_end && !Refill()) break;
    const auto n = static_cast<UINT>(std::min<std::size_t>(count - done, m_end - m_cursor));
    std::memcpy(out + done, m_buffer.data() + m_cursor, n);
    m_cursor += n;
    done += n;
  }
  return done;
}

std::optional<std::span<const BYTE>> ZlibInflateFile::ReadInPlace(UINT count) {
  // The loan points into m_buffer and the next refill overwrites it, so it must be used before
  // reading on. It may be shorter than count well before the stream ends.
  if (m_cursor == m_end && !Refill()) return std::span<const BYTE>();
  const std::size_t n = std::min<std::size_t>(count, m_end - m_cursor);
  const std::span<const BYTE> lent(m_buffer.data() + m_cursor, n);
  m_cursor += n;
  return lent;
}

ULONGLONG ZlibInflateFile::Seek(LONGLONG offset, UINT from) {
  // With m_cursor at 100, an offset of -5 gives 95, while -101 is refused because it points before
  // the buffer.
  if (from == current && offset <= 0 && static_cast<ULONGLONG>(-offset) <= m_cursor) {
    m_cursor -= static_cast<std::size_t>(-offset);
    return GetPosition();
  }
  AfxThrowFileException(CFileException::badSeek, EINVAL, m_strFileName);
}

ULONGLONG ZlibInflateFile::GetPosition() const { return m_bufferStart + m_cursor; }

ULONGLONG ZlibInflateFile::GetLength() const {
  // Exact once the stream has ended; until then the most it may give.
  if (m_reader.AtEnd()) return m_bufferStart + m_end;
  // The bytes already inflated are the lower bound, so the length never falls below the position.
  return std::max(m_reader.MostOutput(), m_bufferStart + m_end);
}

void ZlibInflateFile::SetLength(ULONGLONG /*newLength*/) {
  AfxThrowFileException(CFileException::accessDenied, EACCES, m_strFileName);
}

void ZlibInflateFile::Write(const void* /*buffer*/, UINT /*count*/) {
  AfxThrowFileException(CFileException::accessDenied, EACCES, m_strFileName);
}
