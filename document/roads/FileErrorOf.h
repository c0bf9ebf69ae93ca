#pragma once

// The file error a failed file operation stands for. The causes that have a
// KxConstFileError constant of their own keep their number; the others take
// the named code closest to what went wrong, so that every failure a road
// reports has a name a host can show.

#include "platform/mfc/FileException.h"
#include "platform/win32/Types.h"
#include "typelib/generated/fileerrors_constants.h"

// none for none; the generic failure for a number that is no cause.
LONG KxFileErrorOfCause(int cause);

inline LONG KxFileErrorOf(const CFileException& failure) {
  return failure.m_cause != CFileException::none ? KxFileErrorOfCause(failure.m_cause) : KX_ERR_FILE_GENERIC;
}
