#pragma once

// One zlib-format stream (RFC 1950) in one direction with the module's one
// choice of parameters: 32 KiB window, memory level 8, default strategy, no
// preset dictionary. zlib's state is freed with the object.

#include <zlib.h>

#include <span>

#include "platform/win32/Types.h"

class ZlibSource;

class ZlibStream {
 public:
  enum class Direction { deflate, inflate };

  // The bytes a stream's buffers move at a time, in and out alike.
  static constexpr UINT kPieceBytes = 32768;

  // level is deflate's (ignored when inflating); Status() gives zlib's answer.
  ZlibStream(Direction direction, int level);
  ~ZlibStream();
  ZlibStream(const ZlibStream&) = delete;
  ZlibStream& operator=(const ZlibStream&) = delete;

  // Z_OK when zlib took the parameters.
  int Status() const { return m_initResult; }
  z_stream& State() { return m_stream; }
  const z_stream& State() const { return m_stream; }

  // One deflate or inflate call with flush; a stream that asks for a
  // dictionary is damaged, since none is ever agreed on.
  int Step(int flush);

  // The source's next chunk as zlib's input (read into scratch or lying in
  // the source's memory); ended is set when the source had no more.
  // kZlibOk, or the result code of a source that failed.
  int Feed(ZlibSource& source, std::span<BYTE> scratch, bool& ended);

 private:
  z_stream m_stream{};  // null allocator fields: zlib's own allocator
  Direction m_direction;
  int m_initResult;
};
