/*
 * Turns errno values into a small set of file-failure causes and raises exceptions that carry
 * both. Code that holds only an errno goes through ThrowOsError, which maps it first, while
 * AfxThrowFileException takes a cause already chosen. The name table is indexed by cause, so its
 * order must follow the enumeration.
 */
#include "platform/mfc/FileException.h"

#include <array>
#include <cerrno>

namespace {

// Indexed by cause.
constexpr std::array<const char*, CFileException::endOfFile + 1> kCauseNames = {
    "none",         "genericException", "fileNotFound",     "badPath",       "tooManyOpenFiles",
    "accessDenied", "invalidFile",      "removeCurrentDir", "directoryFull", "badSeek",
    "hardIO",       "sharingViolation", "lockViolation",    "diskFull",      "endOfFile",
};

}  // namespace

CFileException::CFileException(int cause, LONG lOsError, const CString& fileName)
    : m_cause(cause), m_lOsError(lOsError), m_strFileName(fileName) {}

int CFileException::OsErrorToException(int osError) {
  switch (osError) {
    case 0:
      return none;
    case ENOENT:
    case ENXIO:
    case ENODEV:
      return fileNotFound;
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP:
      return badPath;
    case EMFILE:
    case ENFILE:
      return tooManyOpenFiles;
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:  // the platform refuses to open a folder as a file
    case EEXIST:
      return accessDenied;
    case EBADF:
      return invalidFile;
    case EMLINK:
      return directoryFull;
    case ESPIPE:
      return badSeek;
    case EIO:
      return hardIO;
    case EBUSY:
    case ETXTBSY:
      return sharingViolation;
    case EDEADLK:
    case ENOLCK:
      return lockViolation;
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
      return diskFull;
    default:
      return genericException;
  }
}

const char* CFileException::CauseName(int cause) {
  // The table has 15 entries, so 9 gives "badSeek" while -1 and 15 give null.
  if (cause < 0 || static_cast<std::size_t>(cause) >= kCauseNames.size()) return nullptr;
  return kCauseNames[static_cast<std::size_t>(cause)];
}

// The raw errno is kept beside the cause because the mapping loses detail: EACCES and EROFS both
// become accessDenied. An osError of 0 still throws, with cause none.
void CFileException::ThrowOsError(int osError, const CString& fileName) {
  throw CFileException(OsErrorToException(osError), osError, fileName);
}

void AfxThrowFileException(int cause, LONG lOsError, const CString& fileName) {
  throw CFileException(cause, lOsError, fileName);
}
