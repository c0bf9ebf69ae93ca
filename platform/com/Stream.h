#pragma once

// The byte stream interface pictures are loaded from.

#include "platform/com/Unknown.h"
#include "platform/win32/Types.h"

inline constexpr IID IID_IStream{0x0000000C, 0x0000, 0x0000, {0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46}};

enum : DWORD { STREAM_SEEK_SET = 0, STREAM_SEEK_CUR = 1, STREAM_SEEK_END = 2 };

struct IStream : IUnknown {
  // Up to count bytes; read receives how many came (fewer at the end).
  virtual HRESULT Read(void* buffer, ULONG count, ULONG* read) = 0;
  virtual HRESULT Write(const void* buffer, ULONG count, ULONG* written) = 0;
  // Moves the position; a position before the start is refused.
  virtual HRESULT Seek(LONGLONG move, DWORD origin, ULONGLONG* position) = 0;

 protected:
  ~IStream() = default;
};
