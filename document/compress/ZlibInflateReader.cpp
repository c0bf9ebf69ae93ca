#include "document/compress/ZlibInflateReader.h"

#include <algorithm>
#include <limits>

#include "document/compress/ZlibResult.h"

namespace {

// Deflate's longest matches give at most a 1032:1 ratio; the slack covers a
// stream too short to reach it.
constexpr ULONGLONG kDeflateRatio = 1032;
constexpr ULONGLONG kDeflateSlack = 64 * 1024;

ULONGLONG MostOutputOf(const ZlibSource& source, ULONGLONG limit) {
  const ULONGLONG length = source.Length();
  if (length == 0 || length > (limit - std::min(limit, kDeflateSlack)) / kDeflateRatio) return limit;
  return length * kDeflateRatio + kDeflateSlack;
}

}  // namespace

ZlibInflateReader::ZlibInflateReader(ZlibSource& source, ULONGLONG outputLimit)
    : m_source(source),
      m_zlib(ZlibStream::Direction::inflate, 0),
      m_limit(outputLimit),
      m_mostOutput(MostOutputOf(source, outputLimit)),
      m_status(m_zlib.Status()) {}

bool ZlibInflateReader::Refill() {
  m_status = m_zlib.Feed(m_source, m_input, m_sourceEnded);
  return m_status == kZlibOk;
}

std::size_t ZlibInflateReader::Read(std::span<BYTE> out) {
  if (m_status != kZlibOk || m_atEnd) return 0;
  z_stream& stream = m_zlib.State();
  // One byte past the limit is asked for, so that reaching the limit exactly
  // is told apart from passing it.
  const ULONGLONG left = m_limit - m_produced;
  const ULONGLONG allowed = left == std::numeric_limits<ULONGLONG>::max() ? left : left + 1;
  const auto wanted = static_cast<uInt>(std::min<ULONGLONG>({out.size(), allowed, std::numeric_limits<uInt>::max()}));
  stream.next_out = out.data();
  stream.avail_out = wanted;
  while (stream.avail_out > 0) {
    if (stream.avail_in == 0 && !m_sourceEnded && !Refill()) return 0;
    const int result = m_zlib.Step(Z_NO_FLUSH);
    if (result == Z_STREAM_END) {
      m_atEnd = true;
      break;
    }
    // No progress with all input used: the stream was cut short.
    if (result == Z_BUF_ERROR && stream.avail_in == 0 && m_sourceEnded) {
      m_status = Z_BUF_ERROR;
      return 0;
    }
    if (result != Z_OK && result != Z_BUF_ERROR) {
      m_status = result;
      return 0;
    }
  }
  const std::size_t produced = wanted - stream.avail_out;
  m_produced += produced;
  if (m_produced > m_limit) {
    m_status = kZlibOutputLimit;
    return 0;
  }
  return produced;
}

int ZlibInflateReader::Finish() {
  std::array<BYTE, ZlibStream::kPieceBytes> scratch;
  while (Read(scratch) != 0) {
  }
  if (m_status == kZlibOk && !m_atEnd) m_status = Z_BUF_ERROR;
  return m_status;
}
