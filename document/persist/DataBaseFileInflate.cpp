#include "document/persist/FileInflate.h"

#include <algorithm>
#include <exception>
#include <limits>

#include "document/compress/ZlibEngine.h"
#include "document/compress/ZlibMemoryStreams.h"
#include "document/persist/FileContainer.h"
#include "platform/mfc/Exception.h"
#include "platform/mfc/File.h"

namespace kxfile {

namespace {

// Deflate's stored blocks and its longest matches give at most a 1032:1
// ratio; the slack covers a stream too short to reach it.
constexpr ULONGLONG kInflateRatio = 1032;
constexpr ULONGLONG kInflateSlack = 64 * 1024;
constexpr ULONGLONG kMemoryFileLimit = std::numeric_limits<UINT>::max();

// count bytes of an open file from where it stands.
class FileRangeSource : public ZlibSource {
 public:
  FileRangeSource(CFile& file, ULONGLONG count) : m_file(file), m_left(count), m_length(count) {}

  ULONGLONG Length() const override { return m_length; }

  bool Next(std::span<BYTE> scratch, std::span<const BYTE>& chunk) override {
    const auto want = static_cast<UINT>(std::min<ULONGLONG>(m_left, scratch.size()));
    UINT got = 0;
    try {
      got = want == 0 ? 0 : m_file.Read(scratch.data(), want);
    } catch (const CException&) {
      return false;
    }
    // A file shorter than it was when the count was checked is damaged.
    if (got != want) return false;
    m_left -= got;
    chunk = scratch.first(got);
    return true;
  }

 private:
  CFile& m_file;
  ULONGLONG m_left;
  ULONGLONG m_length;
};

}  // namespace

ULONGLONG InflateBound(ULONGLONG compressedBytes) {
  if (compressedBytes >= (kMemoryFileLimit - kInflateSlack) / kInflateRatio) return kMemoryFileLimit;
  return compressedBytes * kInflateRatio + kInflateSlack;
}

bool InflateFileBytes(CFile& file, ULONGLONG count, std::vector<BYTE>& output) {
  try {
    ZlibEngine engine;
    engine.SetOutputLimit(InflateBound(count));
    FileRangeSource source(file, count);
    ZlibMemorySink sink(output);
    return engine.decompress(source, sink) == kZlibOk;
  } catch (const std::exception&) {
    return false;
  }
}

bool DeflateBytes(std::span<const BYTE> input, std::vector<BYTE>& output) {
  return ZlibEngine::CompressMemory(input, output, kCompressionLevel) == kZlibOk;
}

}  // namespace kxfile
