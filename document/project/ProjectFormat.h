#pragma once

// The constants of the project container: its two tags, the archive buffers,
// and the bounds a reader holds every stored size to.

#include "platform/win32/Types.h"

inline constexpr const char16_t* kKxProjectTag = u"QaurnelFormat";
inline constexpr const char16_t* kKxMemberArchiveTag = u"QaurnelZipFormat";

inline constexpr int kKxProjectReadBuffer = 16384;
inline constexpr int kKxProjectWriteBuffer = 1 << 20;
inline constexpr int kKxProjectCompressionLevel = 5;

// Deflate shrinks data at most about 1032 to 1, so a genuine payload of L
// bytes inflates to no more than this; anything beyond is a decompression bomb.
inline constexpr ULONGLONG kKxInflateRatio = 1032;
inline constexpr ULONGLONG kKxInflateSlack = 64 * 1024;

// A member needs at least a string head, some characters and its size field,
// so a count above bytes left / this cannot be genuine.
inline constexpr ULONGLONG kKxMinimumMemberBytes = 9;
