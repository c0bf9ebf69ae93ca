/*
 * Runs input through zlib into a fixed buffer and hands what each step produced to the sink. The
 * first failing code stays in m_status and blocks later writes, so callers may check it late.
 * Finish must come last, since it emits zlib's held data and the trailer before it finishes the
 * sink.
 */
#include "document/compress/ZlibDeflateWriter.h"

#include <algorithm>
#include <limits>

#include "document/compress/ZlibResult.h"

ZlibDeflateWriter::ZlibDeflateWriter(ZlibSink& sink, int level)
    : m_sink(sink), m_zlib(ZlibStream::Direction::deflate, level), m_status(m_zlib.Status()) {}

int ZlibDeflateWriter::Deflate(int flush) {
  z_stream& stream = m_zlib.State();
  for (;;) {
    stream.next_out = m_output.data();
    stream.avail_out = static_cast<uInt>(m_output.size());
    const int result = m_zlib.Step(flush);
    // Z_BUF_ERROR is no fault without Z_FINISH: if the last step filled the buffer exactly and
    // nothing is pending, the extra round ends this way with no output.
    if (result != Z_OK && result != Z_STREAM_END && result != Z_BUF_ERROR) return m_status = result;
    const std::size_t produced = m_output.size() - stream.avail_out;
    if (produced > 0) {
      if (const int written = m_sink.Write(std::span<const BYTE>(m_output.data(), produced)); written != kZlibOk) {
        return m_status = written;
      }
      m_written += produced;
    }
    if (result == Z_STREAM_END) return kZlibOk;
    if (flush == Z_FINISH) {
      // Finishing with fresh room always moves on; no progress is a fault.
      if (result == Z_BUF_ERROR) return m_status = Z_BUF_ERROR;
      continue;
    }
    // Room left over: deflate has taken all the input and holds the rest.
    if (stream.avail_out > 0) return kZlibOk;
  }
}

int ZlibDeflateWriter::Write(std::span<const BYTE> bytes) {
  z_stream& stream = m_zlib.State();
  while (m_status == kZlibOk && !bytes.empty()) {
    // avail_in is a uInt, so a longer span is fed in several pieces.
    const std::size_t piece = std::min<std::size_t>(bytes.size(), std::numeric_limits<uInt>::max());
    stream.next_in = const_cast<Bytef*>(bytes.data());  // zlib only reads through it
    stream.avail_in = static_cast<uInt>(piece);
    // The result is dropped because Deflate leaves any failure in m_status, which the loop tests.
    Deflate(Z_NO_FLUSH);
    bytes = bytes.subspan(piece);
  }
  return m_status;
}

int ZlibDeflateWriter::Finish() {
  if (m_status != kZlibOk) return m_status;
  z_stream& stream = m_zlib.State();
  stream.next_in = nullptr;
  stream.avail_in = 0;
  if (Deflate(Z_FINISH) != kZlibOk) return m_status;
  return m_status = m_sink.Finish();
}
