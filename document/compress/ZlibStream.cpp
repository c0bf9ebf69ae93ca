/*
 * Couples a zlib state to a chunked source: Feed points the state at the next chunk and Step lets
 * zlib consume it. Feed overwrites the input fields, so avail_in must have reached 0 before the
 * next call, and the chunk's memory must stay put until then.
 */
#include "document/compress/ZlibStream.h"

#include <limits>

#include "document/compress/ZlibResult.h"
#include "document/compress/ZlibSource.h"

namespace {

constexpr int kWindowBits = 15;  // zlib header and trailer, 32 KiB window
constexpr int kMemoryLevel = 8;

}  // namespace

ZlibStream::ZlibStream(Direction direction, int level)
    : m_direction(direction),
      m_initResult(direction == Direction::deflate
                       ? deflateInit2(&m_stream, level, Z_DEFLATED, kWindowBits, kMemoryLevel, Z_DEFAULT_STRATEGY)
                       : inflateInit2(&m_stream, kWindowBits)) {}

ZlibStream::~ZlibStream() {
  // A failed init leaves no state to free.
  if (m_initResult != Z_OK) return;
  if (m_direction == Direction::deflate) {
    deflateEnd(&m_stream);
  } else {
    inflateEnd(&m_stream);
  }
}

int ZlibStream::Step(int flush) {
  if (m_direction == Direction::deflate) return deflate(&m_stream, flush);
  const int result = inflate(&m_stream, flush);
  // Z_NEED_DICT is positive and would not read as an error code.
  return result == Z_NEED_DICT ? Z_DATA_ERROR : result;
}

int ZlibStream::Feed(ZlibSource& source, std::span<BYTE> scratch, bool& ended) {
  std::span<const BYTE> chunk;
  if (!source.Next(scratch, chunk)) return kZlibFileError;
  // Checked before the cast below, which would turn a 4 GiB chunk into avail_in 0.
  if (chunk.size() > std::numeric_limits<uInt>::max()) return Z_STREAM_ERROR;
  ended = chunk.empty();
  m_stream.next_in = const_cast<Bytef*>(chunk.data());  // zlib only reads through it
  m_stream.avail_in = static_cast<uInt>(chunk.size());
  return kZlibOk;
}
