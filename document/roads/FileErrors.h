#pragma once

// The FileError codes (KxConstFileError) the open and save roads set
// themselves; the readers and writers set the others.

#include "platform/win32/Types.h"

inline constexpr LONG KX_ERR_FILE_NONE = 0;
inline constexpr LONG KX_ERR_FILE_GENERIC = 1;
inline constexpr LONG KX_ERR_FILE_FILENOTFOUND = 2;
inline constexpr LONG KX_ERR_FILE_ACCESSDENIED = 5;
inline constexpr LONG KX_ERR_FILE_FILEDATAERROR = 15;
inline constexpr LONG KX_ERR_FILE_UNSUPPORTEDFILETYPE = 18;
inline constexpr LONG KX_ERR_FILE_CREATEERROR = 22;
