#pragma once

// The zlib streams of native files, inflated in memory under a bound: no
// stream of L bytes may grow beyond what deflate can make of L bytes, so a
// decompression bomb fails instead of filling the memory.

#include <span>
#include <vector>

#include "platform/win32/Types.h"

class CFile;

namespace kxfile {

// 1032 x L + 64 KiB, at most what a memory file can hold (4 GiB - 1).
ULONGLONG InflateBound(ULONGLONG compressedBytes);

// The count bytes at the file's position as one whole zlib stream; false when
// they are not one, when reading fails or when the bound is passed.
bool InflateFileBytes(CFile& file, ULONGLONG count, std::vector<BYTE>& output);

// The bytes as one zlib stream at the container's level; false on failure.
bool DeflateBytes(std::span<const BYTE> input, std::vector<BYTE>& output);

}  // namespace kxfile
