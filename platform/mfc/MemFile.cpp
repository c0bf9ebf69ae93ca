/*
 * Keeps a file's bytes in memory, either in a buffer lent through Attach or in a vector of its
 * own. Write and SetLength pass through GrowBuffer, which moves a lent buffer's contents into the
 * vector once they no longer fit. The file size never exceeds the buffer size, while the position
 * may lie past both.
 */
#include "platform/mfc/MemFile.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <limits>
#include <new>
#include <stdexcept>

CMemFile::CMemFile(UINT growBytes) : m_growBytes(growBytes) {}

CMemFile::CMemFile(BYTE* buffer, UINT size, UINT growBytes) { Attach(buffer, size, growBytes); }

CMemFile::~CMemFile() = default;

// m_open and m_growBytes are left alone, so Detach does not close the file; Attach and Close set
// m_open themselves.
void CMemFile::Reset() {
  std::vector<BYTE>().swap(m_owned);
  m_buffer = nullptr;
  m_bufferSize = 0;
  m_fileSize = 0;
  m_position = 0;
  m_lent = false;
}

void CMemFile::Attach(BYTE* buffer, UINT size, UINT growBytes) {
  if (buffer == nullptr && size > 0) AfxThrowInvalidArgException();
  Reset();
  m_buffer = buffer;
  m_bufferSize = size;
  // A fixed buffer counts as full of data, a growable one as empty: 100 bytes with growBytes 0
  // give length 100, with growBytes 64 length 0.
  m_fileSize = growBytes == 0 ? size : 0;
  m_growBytes = growBytes;
  m_lent = buffer != nullptr;
  m_open = true;
}

BYTE* CMemFile::Detach() {
  // Null once the file has outgrown the lent buffer; the contents then live in m_owned and are
  // freed by Reset.
  BYTE* const lent = m_lent ? m_buffer : nullptr;
  Reset();
  return lent;
}

std::span<const BYTE> CMemFile::GetData() const {
  if (m_buffer == nullptr) return {};
  return {m_buffer, m_fileSize};
}

BOOL CMemFile::Open(const CString& path, UINT, CFileException* error) {
  if (error != nullptr) {
    error->m_cause = CFileException::genericException;
    error->m_lOsError = EINVAL;
    error->m_strFileName = path;
  }
  return FALSE;
}

void CMemFile::GrowBuffer(ULONGLONG size) {
  if (size <= m_bufferSize) return;
  if (m_growBytes == 0) AfxThrowMemoryException();
  // Whole steps of growBytes, as the owner asked for.
  const ULONGLONG steps = size / m_growBytes + (size % m_growBytes != 0 ? 1 : 0);
  // With growBytes 1024 a size of 2500 takes 3 steps, 3072 bytes; the check keeps that product
  // from overflowing.
  if (steps > std::numeric_limits<SIZE_T>::max() / m_growBytes) AfxThrowMemoryException();
  const SIZE_T newSize = static_cast<SIZE_T>(steps) * m_growBytes;
  try {
    if (m_lent) {
      std::vector<BYTE> own(newSize);
      // The copy is finished before m_owned and m_lent change, so a failed allocation leaves the
      // file as it was. The lent buffer is not freed.
      std::copy_n(m_buffer, m_fileSize, own.begin());
      m_owned.swap(own);
      m_lent = false;
    } else {
      m_owned.resize(newSize);
    }
  } catch (const std::bad_alloc&) {
    AfxThrowMemoryException();
  } catch (const std::length_error&) {
    AfxThrowMemoryException();
  }
  // Resizing may move the vector's storage, so m_buffer must be taken again; spans from an earlier
  // GetData no longer hold.
  m_buffer = m_owned.data();
  m_bufferSize = newSize;
}

void CMemFile::ZeroFill(SIZE_T from, SIZE_T to) {
  if (to > from) std::memset(m_buffer + from, 0, to - from);
}

UINT CMemFile::Read(void* buffer, UINT count) {
  CheckOpen();
  if (count == 0 || m_position >= m_fileSize) return 0;
  const auto position = static_cast<SIZE_T>(m_position);
  const auto n = static_cast<UINT>(std::min<SIZE_T>(count, m_fileSize - position));
  std::memcpy(buffer, m_buffer + position, n);
  m_position += n;
  return n;
}

void CMemFile::Write(const void* buffer, UINT count) {
  CheckOpen();
  if (count == 0) return;
  if (m_position > std::numeric_limits<SIZE_T>::max() - count) AfxThrowMemoryException();
  const ULONGLONG end = m_position + count;
  GrowBuffer(end);
  const auto position = static_cast<SIZE_T>(m_position);
  // A gap left by a seek past the end reads as zeros, not as stale bytes.
  ZeroFill(m_fileSize, position);
  std::memcpy(m_buffer + position, buffer, count);
  m_position = end;
  // Overwriting inside the file keeps its length: 3 bytes written at 2 in a file of 10 leave it at
  // 10.
  m_fileSize = std::max(m_fileSize, static_cast<SIZE_T>(end));
}

ULONGLONG CMemFile::Seek(LONGLONG offset, UINT from) {
  CheckOpen();
  const ULONGLONG base = ByOrigin<ULONGLONG>(from, 0, m_position, m_fileSize);
  constexpr auto kMax = static_cast<ULONGLONG>(std::numeric_limits<LONGLONG>::max());
  ULONGLONG target;
  if (offset < 0) {
    // Adding 1 before negating avoids overflow for the lowest LONGLONG; -5 becomes 4, then 5.
    const ULONGLONG back = static_cast<ULONGLONG>(-(offset + 1)) + 1;
    if (back > base) AfxThrowFileException(CFileException::badSeek, EINVAL, m_strFileName);
    target = base - back;
  } else {
    if (static_cast<ULONGLONG>(offset) > kMax - std::min(base, kMax)) {
      AfxThrowFileException(CFileException::badSeek, EOVERFLOW, m_strFileName);
    }
    target = base + static_cast<ULONGLONG>(offset);
  }
  m_position = target;
  return target;
}

ULONGLONG CMemFile::GetPosition() const {
  CheckOpen();
  return m_position;
}

ULONGLONG CMemFile::GetLength() const {
  CheckOpen();
  return m_fileSize;
}

void CMemFile::SetLength(ULONGLONG newLength) {
  CheckOpen();
  if (newLength > std::numeric_limits<SIZE_T>::max()) AfxThrowMemoryException();
  GrowBuffer(newLength);
  const auto length = static_cast<SIZE_T>(newLength);
  ZeroFill(m_fileSize, length);
  m_fileSize = length;
  // Shrinking pulls the position back to the new end but keeps the buffer's size.
  m_position = std::min<ULONGLONG>(m_position, length);
}

void CMemFile::Flush() { CheckOpen(); }

void CMemFile::Close() {
  Reset();
  m_open = false;
}

void CMemFile::Abort() { Close(); }
