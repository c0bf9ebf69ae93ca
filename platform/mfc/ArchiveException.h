#pragma once

// An archive could not go on: wrong direction, a value cut off by the end of
// the data, or a record that makes no sense. The file roads map the causes to
// their file-error codes, so the numbers are fixed.

#include "platform/mfc/Exception.h"
#include "platform/mfc/String.h"

class CArchiveException : public CException {
 public:
  enum {
    none = 0,
    genericException = 1,
    readOnly = 2,
    endOfFile = 3,
    writeOnly = 4,
    badIndex = 5,
    badClass = 6,
    badSchema = 7,
  };

  explicit CArchiveException(int cause = none, const CString& archiveName = CString())
      : m_cause(cause), m_strFileName(archiveName) {}

  const char* what() const noexcept override { return "CArchiveException"; }

  int m_cause;
  CString m_strFileName;
};

[[noreturn]] inline void AfxThrowArchiveException(int cause, const CString& archiveName = CString()) {
  throw CArchiveException(cause, archiveName);
}
