/*
 * Translates errno values, bare or inside a std::error_code, to platform error numbers. Several
 * errno values share one result, so the mapping cannot be reversed.
 */
#include "platform/win32/SystemError.h"

#include "platform/win32/ErrorCodes.h"

#include <cerrno>

namespace quarn::win32 {

LONG ErrorFromErrno(int error) {
  switch (error) {
    case 0:
      return ERROR_SUCCESS;
    case ENOENT:
      return ERROR_FILE_NOT_FOUND;
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP:
      return ERROR_PATH_NOT_FOUND;
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
      return ERROR_ACCESS_DENIED;
    case EEXIST:
      return ERROR_FILE_EXISTS;
    case ENOMEM:
      return ERROR_NOT_ENOUGH_MEMORY;
    case ENOSPC:
    case EDQUOT:
      return ERROR_DISK_FULL;
    case EINVAL:
      return ERROR_INVALID_PARAMETER;
    case EBADF:
      return ERROR_INVALID_HANDLE;
    default:
      return ERROR_WRITE_FAULT;
  }
}

LONG ErrorFromErrorCode(const std::error_code& error) {
  if (!error) return ERROR_SUCCESS;
  // An error_code's number is an errno value in these two categories; in another category the same
  // number means something else, so it gets the general write error below.
  if (error.category() == std::generic_category() || error.category() == std::system_category()) {
    return ErrorFromErrno(error.value());
  }
  return ERROR_WRITE_FAULT;
}

}  // namespace quarn::win32
