#pragma once

// The file error a file exception stands for: its cause (causes 1-14 are
// KxConstFileError codes too), the generic failure for one without a cause.

#include "platform/mfc/FileException.h"
#include "platform/win32/Types.h"
#include "typelib/generated/fileerrors_constants.h"

inline LONG KxFileErrorOf(const CFileException& failure) {
  return failure.m_cause != CFileException::none ? failure.m_cause : KX_ERR_FILE_GENERIC;
}
