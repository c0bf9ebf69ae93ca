/*
 * Moves bytes between callers and a CFile through one window, m_cur to m_max at m_view when
 * loading, or the first m_cur bytes of m_buffer when storing. Loading refills the window from
 * memory the file lends or by copying into the buffer, and both ways report to TakenFromFile so
 * that the remaining count stays right. The file's position runs ahead of the archive's while
 * loading and behind it while storing, until Flush or Close brings them together.
 */
#include "platform/mfc/Archive.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <limits>

CArchive::CArchive(CFile* file, UINT mode, int bufferSize, void* buffer)
    : m_file(file), m_mode(mode), m_buffer(static_cast<BYTE*>(buffer)) {
  if (file == nullptr || bufferSize < 1) AfxThrowInvalidArgException();
  m_bufferSize = static_cast<UINT>(bufferSize);
  if (m_buffer == nullptr) {
    m_ownBuffer.resize(m_bufferSize);
    m_buffer = m_ownBuffer.data();
  }
  m_view = m_buffer;
  if (IsStoring()) m_writeLimit = m_bufferSize;
}

CArchive::~CArchive() {
  // With bNoFlushOnDelete a loading archive also skips the seek back, so the file stays where
  // read-ahead left it.
  if (m_file == nullptr || (m_mode & bNoFlushOnDelete)) return;
  try {
    Close();
  } catch (const CException&) {
    // A destructor cannot report; callers that need to know call Close.
  }
}

void CArchive::CheckAttached() const {
  if (m_file == nullptr) AfxThrowArchiveException(CArchiveException::genericException, m_strFileName);
}

void CArchive::CheckLoading() const {
  // Attachment is tested first, so a closed archive raises genericException whatever its mode.
  CheckAttached();
  if (!IsLoading()) AfxThrowArchiveException(CArchiveException::writeOnly, m_strFileName);
}

void CArchive::CheckStoring() const {
  CheckAttached();
  if (!IsStoring()) AfxThrowArchiveException(CArchiveException::readOnly, m_strFileName);
}

void CArchive::ForgetView() {
  m_view = m_buffer;
  m_cur = m_max = 0;
}

bool CArchive::FillBuffer() {
  ForgetView();
  // All the file lends at once: every end of a lent run is a span to join.
  if (const auto lent = BorrowFromFile(std::numeric_limits<UINT>::max())) {
    // An empty loan means the end of the file: the view stays on the buffer, m_max becomes 0 and
    // the caller sees false.
    if (!lent->empty()) m_view = lent->data();
    m_max = static_cast<UINT>(lent->size());
  } else {
    m_max = ReadFromFile(m_buffer, m_bufferSize);
  }
  return m_max > 0;
}

UINT CArchive::ReadFromFile(void* buffer, UINT count) {
  const UINT read = m_file->Read(buffer, count);
  TakenFromFile(read);
  return read;
}

std::optional<std::span<const BYTE>> CArchive::BorrowFromFile(UINT count) {
  auto lent = m_file->ReadInPlace(count);
  if (lent) TakenFromFile(lent->size());
  return lent;
}

void CArchive::TakenFromFile(ULONGLONG count) {
  // The clamp stops the unsigned count at 0 should the file give more than its length promised.
  if (m_fileLeftKnown) m_fileLeft -= std::min(count, m_fileLeft);
}

void CArchive::WriteBuffered() {
  const UINT pending = m_cur;
  // Cleared first, so that a failed write is not repeated by a later flush.
  m_cur = 0;
  if (pending > 0) m_file->Write(m_buffer, pending);
}

UINT CArchive::Read(void* buffer, UINT count) {
  CheckLoading();
  auto* out = static_cast<BYTE*>(buffer);
  UINT done = 0;
  while (done < count) {
    if (m_cur == m_max) {
      // Large blocks bypass the buffer.
      if (count - done >= m_bufferSize) {
        // The window is empty here, so reading straight into the caller's memory keeps the byte
        // order. One read is made, and its short count is passed on as the end of the file.
        done += ReadFromFile(out + done, count - done);
        break;
      }
      if (!FillBuffer()) break;
    }
    const UINT n = std::min(count - done, m_max - m_cur);
    std::memcpy(out + done, m_view + m_cur, n);
    m_cur += n;
    done += n;
  }
  return done;
}

void CArchive::Write(const void* buffer, UINT count) {
  CheckStoring();
  const auto* in = static_cast<const BYTE*>(buffer);
  while (count > 0) {
    // Bypassing the buffer is allowed only when nothing is pending, or new bytes would overtake
    // older ones. With a 4096-byte buffer holding 100, a write of 5000 copies 3996, writes out the
    // full buffer and keeps the last 1004.
    if (m_cur == 0 && count >= m_bufferSize) {
      m_file->Write(in, count);
      return;
    }
    const UINT n = std::min(count, m_bufferSize - m_cur);
    std::memcpy(m_buffer + m_cur, in, n);
    m_cur += n;
    in += n;
    count -= n;
    // Emptying a full buffer at once keeps m_cur below m_bufferSize between calls, so the next
    // copy has room.
    if (m_cur == m_bufferSize) WriteBuffered();
  }
}

void CArchive::Flush() {
  CheckAttached();
  if (IsStoring()) {
    WriteBuffered();
    return;
  }
  // Taken before ForgetView zeroes both marks. After filling 4096 bytes and consuming 100, the
  // file is moved back by 3996.
  const UINT unread = m_max - m_cur;
  ForgetView();
  m_fileLeftKnown = false;
  if (unread > 0) m_file->Seek(-static_cast<LONGLONG>(unread), CFile::current);
}

void CArchive::Close() {
  if (m_file == nullptr) return;
  // If this throws, the archive stays attached, but m_cur is already 0, so a second Close from the
  // destructor does not repeat the write.
  Flush();
  m_file = nullptr;
  m_writeLimit = 0;
}

void CArchive::Abort() {
  m_file = nullptr;
  ForgetView();
  m_writeLimit = 0;
}

const BYTE* CArchive::ReadSpan(UINT count) {
  if (m_cur + count <= m_max) {
    const BYTE* span = m_view + m_cur;
    m_cur += count;
    return span;
  }
  CheckLoading();
  // When a fresh fill is still too short for the span, its bytes stay held and the joining below
  // starts from them.
  if (m_cur == m_max && FillBuffer() && count <= m_max) {
    m_cur = count;
    return m_view;
  }
  if (count > m_bufferSize) {
    // A span longer than the buffer is copied out whole.
    m_spanCopy.resize(count);
    if (Read(m_spanCopy.data(), count) != count) {
      AfxThrowArchiveException(CArchiveException::endOfFile, m_strFileName);
    }
    return m_spanCopy.data();
  }
  // What is left moves to the front of the buffer and the file adds the
  // rest: a whole buffer's worth, or from a file that lends just what the
  // span lacks, so that the next fill borrows again.
  const UINT left = m_max - m_cur;
  // This must come before the file is read again, which may end the loan m_view points into. The
  // ranges can overlap when the view is the buffer itself, hence memmove; left is less than count,
  // so it fits.
  std::memmove(m_buffer, m_view + m_cur, left);
  m_view = m_buffer;
  m_cur = 0;
  m_max = left;
  while (m_max < count) {
    UINT read = 0;
    // With 5 bytes left of a 12-byte span, a lending file is asked for 7. A copying file may fill
    // the rest of the buffer, and what exceeds the span stays held for later reads.
    if (const auto lent = BorrowFromFile(count - m_max)) {
      read = static_cast<UINT>(lent->size());
      if (read > 0) std::memcpy(m_buffer + m_max, lent->data(), read);
    } else {
      read = ReadFromFile(m_buffer + m_max, m_bufferSize - m_max);
    }
    if (read == 0) AfxThrowArchiveException(CArchiveException::endOfFile, m_strFileName);
    m_max += read;
  }
  m_cur = count;
  return m_buffer;
}

ULONGLONG CArchive::GetRemainingBytes() const {
  CheckLoading();
  if (!m_fileLeftKnown) {
    const ULONGLONG length = m_file->GetLength();
    const ULONGLONG position = m_file->GetPosition();
    // A position past the end counts as nothing left instead of wrapping to a huge value.
    m_fileLeft = length > position ? length - position : 0;
    m_fileLeftKnown = true;
  }
  // The file's position is already past the held bytes, so they are added back.
  return (m_max - m_cur) + m_fileLeft;
}

void CArchive::WriteLittleEndian(ULONGLONG value, unsigned bytes) {
  BYTE out[8];
  for (unsigned i = 0; i < bytes; ++i) out[i] = static_cast<BYTE>(value >> (8 * i));
  Write(out, bytes);
}

ULONGLONG CArchive::ReadLittleEndian(unsigned bytes) {
  BYTE in[8];
  if (Read(in, bytes) != bytes) AfxThrowArchiveException(CArchiveException::endOfFile, m_strFileName);
  ULONGLONG value = 0;
  // The cast widens the byte before the shift; as an int it could not be shifted by 32 or more.
  for (unsigned i = 0; i < bytes; ++i) value |= static_cast<ULONGLONG>(in[i]) << (8 * i);
  return value;
}

void CArchive::WriteCount(ULONGLONG count) {
  // 0xFFFF itself takes the longer form, since as a WORD it is the escape: 65535 is stored as FF
  // FF, then FF FF 00 00.
  if (count < 0xFFFF) {
    *this << static_cast<WORD>(count);
    return;
  }
  *this << static_cast<WORD>(0xFFFF);
  if (count < 0xFFFFFFFF) {
    *this << static_cast<DWORD>(count);
    return;
  }
  *this << static_cast<DWORD>(0xFFFFFFFF) << count;
}

ULONGLONG CArchive::ReadCount() {
  WORD shortCount;
  *this >> shortCount;
  if (shortCount != 0xFFFF) return shortCount;
  DWORD count;
  *this >> count;
  // A small count stored in a longer form is accepted as it stands; only the escape values lead on
  // to the next width.
  if (count != 0xFFFFFFFF) return count;
  ULONGLONG longCount;
  *this >> longCount;
  return longCount;
}
