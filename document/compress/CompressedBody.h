#pragma once

// A body that travels as one zlib stream inside a file, streamed between the
// file and the body's archive: neither the inflated nor the deflated body is
// ever held whole in memory.

#include <functional>

#include "platform/win32/Types.h"

class CFile;

// The most a stream of compressedBytes may inflate to: the larger of 64 x
// its size and the configured floor (256 MiB unless QUARN_INFLATE_LIMIT
// says otherwise). No real drawing comes near it; a bomb stops there.
ULONGLONG KxInflateLimit(ULONGLONG compressedBytes);

enum class KxStreamedRead { read, bodyFailed, streamFailed };

// The count bytes at file's position as one zlib stream: read takes the
// inflated bytes from the file it is given (and answers false, or raises a
// CException, when the body is no good). Whatever read leaves is inflated
// and dropped, so that only a whole stream counts; a stream that fails
// outranks the body's outcome.
KxStreamedRead KxReadCompressed(CFile& file, ULONGLONG count, const std::function<bool(CFile&)>& read);

struct KxStreamedWrite {
  int result = 0;         // kZlibOk, or the code that stopped the stream
  ULONGLONG written = 0;  // bytes of the stream put into the target
};

// What write puts into the file it is given, deflated at level into target
// from where it stands. The target's failure is raised as the target raised
// it, whatever write made of it; write's own exceptions pass through; a
// stream that fails is told by the result.
KxStreamedWrite KxWriteCompressed(CFile& target, int level, const std::function<void(CFile&)>& write);

// The same stream behind its i32 length, at target's position: the length
// is written once the stream is, and target is left at its end. A stream
// longer than an i32 counts fails with kZlibOutputLimit.
KxStreamedWrite KxWriteLengthAndCompressed(CFile& target, int level, const std::function<void(CFile&)>& write);
