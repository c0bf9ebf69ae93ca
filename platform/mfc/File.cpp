#include "platform/mfc/File.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <algorithm>
#include <cerrno>
#include <climits>
#include <string>

namespace {

constexpr UINT kAccessMask = 0x0003;

// The system form of a path, or nothing when it cannot name a file (an
// embedded NUL would silently cut the name short).
bool SystemPath(const CString& path, std::string& out) {
  out = path.ToUtf8();
  if (out.find('\0') != std::string::npos) return false;
  std::replace(out.begin(), out.end(), '\\', '/');
  return true;
}

int LastSeparator(const CString& path) { return std::max(path.ReverseFind(u'\\'), path.ReverseFind(u'/')); }

// ENOENT says nothing about which part is missing; a missing folder is a bad
// path, as the component's callers expect from the platform.
int OpenFailureCause(int error, const std::string& systemPath) {
  if (error == ENOENT) {
    const auto slash = systemPath.rfind('/');
    if (slash != std::string::npos && slash > 0) {
      struct stat folder {};
      const std::string parent = systemPath.substr(0, slash);
      if (::stat(parent.c_str(), &folder) != 0 || !S_ISDIR(folder.st_mode)) {
        return CFileException::badPath;
      }
    }
  }
  return CFileException::OsErrorToException(error);
}

void Report(CFileException* error, int cause, LONG osError, const CString& path) {
  if (error == nullptr) return;
  error->m_cause = cause;
  error->m_lOsError = osError;
  error->m_strFileName = path;
}

// Moves count bytes through transfer (a read or a write of the descriptor),
// again after an interruption, until all are moved or a call moves none; the
// bytes moved. A failure goes to fail, which throws.
template <class Byte, class Transfer, class Fail>
UINT TransferAll(Byte* bytes, UINT count, Transfer&& transfer, Fail&& fail) {
  UINT done = 0;
  while (done < count) {
    const ssize_t moved = transfer(bytes + done, count - done);
    if (moved < 0) {
      if (errno == EINTR) continue;
      fail(errno);
    }
    if (moved == 0) break;
    done += static_cast<UINT>(moved);
  }
  return done;
}

}  // namespace

CFile::CFile() = default;

CFile::CFile(const CString& path, UINT openFlags) {
  CFileException error;
  if (!Open(path, openFlags, &error)) throw error;
}

CFile::~CFile() {
  if (IsOpen()) ::close(m_hFile);
}

BOOL CFile::Open(const CString& path, UINT openFlags, CFileException* error) {
  if (IsOpen()) {
    Report(error, CFileException::genericException, EBUSY, path);
    return FALSE;
  }
  int flags = O_CLOEXEC;  // descriptors never leak into child processes
  switch (openFlags & kAccessMask) {
    case modeRead:
      flags |= O_RDONLY;
      break;
    case modeWrite:
      flags |= O_WRONLY;
      break;
    case modeReadWrite:
      flags |= O_RDWR;
      break;
    default:
      Report(error, CFileException::genericException, EINVAL, path);
      return FALSE;
  }
  if (openFlags & modeCreate) {
    flags |= O_CREAT;
    if (!(openFlags & modeNoTruncate)) flags |= O_TRUNC;
  }

  std::string systemPath;
  if (!SystemPath(path, systemPath)) {
    Report(error, CFileException::badPath, EINVAL, path);
    return FALSE;
  }

  // A folder is checked before the open, where O_TRUNC or O_CREAT could act.
  struct stat info {};
  if (::stat(systemPath.c_str(), &info) == 0 && S_ISDIR(info.st_mode)) {
    Report(error, CFileException::accessDenied, EISDIR, path);
    return FALSE;
  }

  int fd;
  do {
    fd = ::open(systemPath.c_str(), flags, 0666);
  } while (fd < 0 && errno == EINTR);
  if (fd < 0) {
    const int failure = errno;
    Report(error, OpenFailureCause(failure, systemPath), failure, path);
    return FALSE;
  }
  // The name may have become a folder between the check and the open.
  if (::fstat(fd, &info) == 0 && S_ISDIR(info.st_mode)) {
    ::close(fd);
    Report(error, CFileException::accessDenied, EISDIR, path);
    return FALSE;
  }
  m_hFile = fd;
  m_strFileName = path;
  return TRUE;
}

void CFile::ThrowLastError(int error) const { CFileException::ThrowOsError(error, m_strFileName); }

void CFile::ThrowTransferError(int error) const {
  // Our own descriptor is valid, so EBADF means it was opened for the other
  // direction.
  if (error == EBADF) AfxThrowFileException(CFileException::accessDenied, error, m_strFileName);
  ThrowLastError(error);
}

void CFile::CheckOpen() const {
  if (!IsOpen()) AfxThrowFileException(CFileException::invalidFile, EBADF, m_strFileName);
}

UINT CFile::Read(void* buffer, UINT count) {
  CheckOpen();
  return TransferAll(
      static_cast<BYTE*>(buffer), count, [&](BYTE* at, UINT left) { return ::read(m_hFile, at, left); },
      [&](int error) { ThrowTransferError(error); });
}

void CFile::Write(const void* buffer, UINT count) {
  CheckOpen();
  const UINT done = TransferAll(
      static_cast<const BYTE*>(buffer), count, [&](const BYTE* at, UINT left) { return ::write(m_hFile, at, left); },
      [&](int error) { ThrowTransferError(error); });
  if (done < count) AfxThrowFileException(CFileException::diskFull, ENOSPC, m_strFileName);
}

ULONGLONG CFile::Seek(LONGLONG offset, UINT from) {
  CheckOpen();
  const int whence = ByOrigin(from, SEEK_SET, SEEK_CUR, SEEK_END);
  const off_t position = ::lseek(m_hFile, static_cast<off_t>(offset), whence);
  if (position < 0) {
    const int failure = errno;
    if (failure == EINVAL || failure == EOVERFLOW) {
      AfxThrowFileException(CFileException::badSeek, failure, m_strFileName);
    }
    ThrowLastError(failure);
  }
  return static_cast<ULONGLONG>(position);
}

ULONGLONG CFile::GetPosition() const {
  CheckOpen();
  const off_t position = ::lseek(m_hFile, 0, SEEK_CUR);
  if (position < 0) ThrowLastError(errno);
  return static_cast<ULONGLONG>(position);
}

ULONGLONG CFile::GetLength() const {
  CheckOpen();
  struct stat info {};
  if (::fstat(m_hFile, &info) != 0) ThrowLastError(errno);
  return static_cast<ULONGLONG>(info.st_size);
}

void CFile::SetLength(ULONGLONG newLength) {
  CheckOpen();
  if (newLength > static_cast<ULONGLONG>(LLONG_MAX)) {
    AfxThrowFileException(CFileException::diskFull, EFBIG, m_strFileName);
  }
  int result;
  do {
    result = ::ftruncate(m_hFile, static_cast<off_t>(newLength));
  } while (result != 0 && errno == EINTR);
  if (result != 0) ThrowLastError(errno);
}

void CFile::Flush() {
  CheckOpen();
  // Nothing is buffered here; Flush makes the data durable. Descriptors that
  // cannot be synchronised (pipes, some devices) have nothing to make durable.
  if (::fdatasync(m_hFile) != 0 && errno != EINVAL && errno != EROFS) ThrowLastError(errno);
}

void CFile::Close() {
  if (!IsOpen()) return;
  const int fd = m_hFile;
  m_hFile = hFileNull;
  // The descriptor is released even when close reports an error, so it must
  // not be closed again (and EINTR is not retried).
  if (::close(fd) != 0 && errno != EINTR) ThrowLastError(errno);
}

void CFile::Abort() {
  if (!IsOpen()) return;
  ::close(m_hFile);
  m_hFile = hFileNull;
}

CString CFile::GetFileName() const { return m_strFileName.Mid(LastSeparator(m_strFileName) + 1); }

CString CFile::GetFileTitle() const {
  const CString name = GetFileName();
  const int dot = name.ReverseFind(u'.');
  return dot < 0 ? name : name.Left(dot);
}

void CFile::Remove(const CString& path) {
  std::string systemPath;
  if (!SystemPath(path, systemPath)) AfxThrowFileException(CFileException::badPath, EINVAL, path);
  if (::unlink(systemPath.c_str()) != 0) CFileException::ThrowOsError(errno, path);
}

void CFile::Rename(const CString& oldPath, const CString& newPath) {
  std::string from;
  std::string to;
  if (!SystemPath(oldPath, from)) AfxThrowFileException(CFileException::badPath, EINVAL, oldPath);
  if (!SystemPath(newPath, to)) AfxThrowFileException(CFileException::badPath, EINVAL, newPath);
  if (::rename(from.c_str(), to.c_str()) != 0) CFileException::ThrowOsError(errno, oldPath);
}
