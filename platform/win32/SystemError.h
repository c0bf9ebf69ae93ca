#pragma once

// The platform error number that stands for a C library errno value.

#include "platform/win32/Types.h"

#include <system_error>

namespace quarn::win32 {

LONG ErrorFromErrno(int error);
LONG ErrorFromErrorCode(const std::error_code& error);

}  // namespace quarn::win32
