#pragma once

// A file operation failed. The cause numbers are those the file roads hand on
// as file-error codes 1-14, so they must not be renumbered.

#include "platform/mfc/Exception.h"
#include "platform/mfc/String.h"
#include "platform/win32/Types.h"

class CFileException : public CException {
 public:
  enum {
    none = 0,
    genericException = 1,
    fileNotFound = 2,
    badPath = 3,
    tooManyOpenFiles = 4,
    accessDenied = 5,
    invalidFile = 6,
    removeCurrentDir = 7,
    directoryFull = 8,
    badSeek = 9,
    hardIO = 10,
    sharingViolation = 11,
    lockViolation = 12,
    diskFull = 13,
    endOfFile = 14,
  };

  // lOsError is the errno value behind the failure, -1 when there is none.
  explicit CFileException(int cause = none, LONG lOsError = -1, const CString& fileName = CString());

  const char* what() const noexcept override { return "CFileException"; }

  // The cause that stands for an errno value; genericException for one that
  // has no closer match, none for 0.
  static int OsErrorToException(int osError);
  static int ErrnoToException(int error) { return OsErrorToException(error); }

  // The cause's name as the enumeration spells it ("badPath"); null for a
  // number that is no cause.
  static const char* CauseName(int cause);

  [[noreturn]] static void ThrowOsError(int osError, const CString& fileName = CString());
  [[noreturn]] static void ThrowErrno(int error, const CString& fileName = CString()) { ThrowOsError(error, fileName); }

  int m_cause;
  LONG m_lOsError;
  CString m_strFileName;
};

[[noreturn]] void AfxThrowFileException(int cause, LONG lOsError = -1, const CString& fileName = CString());
