/*
 * Feeds an archive's writes into a deflate writer and refuses reads, real seeks and resizing with
 * a CFileException. Position and length count the bytes before compression.
 */
#include "document/compress/ZlibDeflateFile.h"

#include <cerrno>

#include "document/compress/ZlibResult.h"
#include "platform/mfc/FileException.h"

ZlibDeflateFile::ZlibDeflateFile(ZlibDeflateWriter& writer, const CString& path) : m_writer(writer) {
  m_strFileName = path;
}

void ZlibDeflateFile::Write(const void* buffer, UINT count) {
  if (m_writer.Write(std::span<const BYTE>(static_cast<const BYTE*>(buffer), count)) != kZlibOk) {
    AfxThrowFileException(CFileException::genericException, EIO, m_strFileName);
  }
  // Reached only when the writer took the whole buffer.
  m_taken += count;
}

UINT ZlibDeflateFile::Read(void* /*buffer*/, UINT /*count*/) {
  AfxThrowFileException(CFileException::accessDenied, EACCES, m_strFileName);
}

ULONGLONG ZlibDeflateFile::Seek(LONGLONG offset, UINT from) {
  // Moves nothing, so it can be answered; bytes already deflated cannot be revisited.
  if (offset == 0 && from == current) return m_taken;
  AfxThrowFileException(CFileException::badSeek, EINVAL, m_strFileName);
}

void ZlibDeflateFile::SetLength(ULONGLONG /*newLength*/) {
  AfxThrowFileException(CFileException::accessDenied, EACCES, m_strFileName);
}
