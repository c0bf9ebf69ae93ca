#pragma once

// One zlib stream deflated as its writer hands the bytes over and passed on
// to a sink in 32 KiB pieces, so that a body is compressed on its way to the
// file instead of being made whole in memory first. The output is the same
// stream, byte for byte, however the input is cut into writes.

#include <array>
#include <span>

#include "document/compress/ZlibSink.h"
#include "document/compress/ZlibStream.h"
#include "platform/win32/Types.h"

class ZlibDeflateWriter {
 public:
  ZlibDeflateWriter(ZlibSink& sink, int level);
  ZlibDeflateWriter(const ZlibDeflateWriter&) = delete;
  ZlibDeflateWriter& operator=(const ZlibDeflateWriter&) = delete;

  // kZlibOk, or the result code that stopped the stream (every later call
  // gives it again).
  int Write(std::span<const BYTE> bytes);
  // Ends the stream and finishes the sink.
  int Finish();

  int Status() const { return m_status; }
  ULONGLONG Written() const { return m_written; }

 private:
  int Deflate(int flush);

  ZlibSink& m_sink;
  ZlibStream m_zlib;
  int m_status;
  ULONGLONG m_written = 0;
  std::array<BYTE, ZlibStream::kPieceBytes> m_output{};
};
