#pragma once

// The constants of the project container: its two tags, the archive buffers,
// and the bounds a reader holds every stored size to.

#include "platform/win32/Types.h"

inline constexpr const char16_t* kKxProjectTag = u"QaurnelFormat";
inline constexpr const char16_t* kKxMemberArchiveTag = u"QaurnelZipFormat";

inline constexpr int kKxProjectReadBuffer = 16384;
inline constexpr int kKxProjectWriteBuffer = 1 << 20;
inline constexpr int kKxProjectCompressionLevel = 5;

// A member needs at least a string head, some characters and its size field,
// so a count above bytes left / this cannot be genuine.
inline constexpr ULONGLONG kKxMinimumMemberBytes = 9;
