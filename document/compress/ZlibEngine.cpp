#include "document/compress/ZlibEngine.h"

#include <limits>

#include "document/compress/ZlibFileSink.h"
#include "document/compress/ZlibFileSource.h"
#include "document/compress/ZlibMemoryStreams.h"
#include "document/compress/ZlibProgress.h"

namespace {

constexpr int kWindowBits = 15;  // zlib header and trailer, 32 KiB window
constexpr int kMemoryLevel = 8;

// Frees zlib's state of a run on every way out, an exception included.
class ZlibStateGuard {
 public:
  ZlibStateGuard(z_stream& stream, bool inflating) : m_stream(stream), m_inflating(inflating) {}
  ~ZlibStateGuard() {
    if (m_inflating) {
      inflateEnd(&m_stream);
    } else {
      deflateEnd(&m_stream);
    }
  }
  ZlibStateGuard(const ZlibStateGuard&) = delete;
  ZlibStateGuard& operator=(const ZlibStateGuard&) = delete;

 private:
  z_stream& m_stream;
  const bool m_inflating;
};

}  // namespace

// The run's cleanup is done by the owners of the files and of zlib's state, so
// whatever escapes is only turned into the result that callers test for.
int ZlibEngine::CompressFile(const CString& source, const CString& destination, int level,
                             ULONGLONG outputLimit) {
  try {
    ZlibEngine engine;
    engine.SetOutputLimit(outputLimit);
    return engine.compress(source, destination, level);
  } catch (...) {
    return kZlibException;
  }
}

int ZlibEngine::DecompressFile(const CString& source, const CString& destination,
                               ULONGLONG outputLimit) {
  try {
    ZlibEngine engine;
    engine.SetOutputLimit(outputLimit);
    return engine.decompress(source, destination);
  } catch (...) {
    return kZlibException;
  }
}

int ZlibEngine::CompressMemory(std::span<const BYTE> input, std::vector<BYTE>& output, int level,
                               ULONGLONG outputLimit) {
  try {
    ZlibEngine engine;
    engine.SetOutputLimit(outputLimit);
    ZlibMemorySource source(input);
    ZlibMemorySink sink(output);
    return engine.compress(source, sink, level);
  } catch (...) {
    return kZlibException;
  }
}

int ZlibEngine::DecompressMemory(std::span<const BYTE> input, std::vector<BYTE>& output,
                                 ULONGLONG outputLimit) {
  try {
    ZlibEngine engine;
    engine.SetOutputLimit(outputLimit);
    ZlibMemorySource source(input);
    ZlibMemorySink sink(output);
    return engine.decompress(source, sink);
  } catch (...) {
    return kZlibException;
  }
}

ZlibEngine::ZlibEngine() = default;

void ZlibEngine::ReportProgress(int /*percent*/) {}

void ZlibEngine::ReportStatus(const char* /*text*/) {}

int ZlibEngine::compress(const CString& source, const CString& destination, int level) {
  return RunFiles(Direction::deflate, source, destination, level);
}

int ZlibEngine::decompress(const CString& source, const CString& destination) {
  return RunFiles(Direction::inflate, source, destination, 0);
}

int ZlibEngine::compress(ZlibSource& source, ZlibSink& sink, int level) {
  return Run(Direction::deflate, source, sink, level);
}

int ZlibEngine::decompress(ZlibSource& source, ZlibSink& sink) {
  return Run(Direction::inflate, source, sink, 0);
}

int ZlibEngine::RunFiles(Direction direction, const CString& source, const CString& destination,
                         int level) {
  auto input = ZlibFileSource::Open(source);
  if (!input) return Fail(kZlibFileError);
  auto output = ZlibFileSink::Create(destination);
  if (!output) return Fail(kZlibFileError);
  return Run(direction, *input, *output, level);
}

int ZlibEngine::Run(Direction direction, ZlibSource& source, ZlibSink& sink, int level) {
  m_abortFlag = 0;
  m_written = 0;
  m_inputLength = source.Length();
  m_stream = z_stream{};  // null allocator fields: zlib's own allocator
  m_stream.next_out = m_output.data();
  m_stream.avail_out = kBufferSize;
  m_status = Start(direction, level);
  if (m_status == Z_OK) {
    const ZlibStateGuard state(m_stream, direction == Direction::inflate);
    Drive(direction, source, sink);
    ReportProgress(ZlibProgressPercent(m_stream.total_in, m_inputLength));
  }
  return Conclude(sink);
}

void ZlibEngine::Drive(Direction direction, ZlibSource& source, ZlibSink& sink) {
  while (!m_abortFlag) {
    if (m_stream.avail_in == 0 && !Refill(source)) return;
    if (m_stream.avail_in == 0) break;
    m_status = Step(direction, Z_NO_FLUSH);
    FlushOutput(sink);
    if (m_status != Z_OK) break;
    ReportProgress(ZlibProgressPercent(m_stream.total_in, m_inputLength));
  }
  // After a failure the finishing calls could still answer "stream end" and
  // hide the fault, so they run only on a sound stream.
  if (m_abortFlag || (m_status != Z_OK && m_status != Z_STREAM_END)) return;
  do {
    m_status = Step(direction, Z_FINISH);
  } while (FlushOutput(sink) != 0 && m_status == Z_OK && !m_abortFlag);
}

int ZlibEngine::Start(Direction direction, int level) {
  if (direction == Direction::deflate) {
    return deflateInit2(&m_stream, level, Z_DEFLATED, kWindowBits, kMemoryLevel,
                        Z_DEFAULT_STRATEGY);
  }
  return inflateInit2(&m_stream, kWindowBits);
}

int ZlibEngine::Step(Direction direction, int flush) {
  if (direction == Direction::deflate) return deflate(&m_stream, flush);
  const int result = inflate(&m_stream, flush);
  // No dictionary is ever agreed on, so a stream that asks for one is damaged.
  return result == Z_NEED_DICT ? Z_DATA_ERROR : result;
}

bool ZlibEngine::Refill(ZlibSource& source) {
  std::span<const BYTE> chunk;
  if (!source.Next(m_input, chunk)) {
    m_status = kZlibFileError;
    return false;
  }
  if (chunk.size() > std::numeric_limits<uInt>::max()) {
    m_status = Z_STREAM_ERROR;
    return false;
  }
  // zlib only reads through its input cursor.
  m_stream.next_in = const_cast<Bytef*>(chunk.data());
  m_stream.avail_in = static_cast<uInt>(chunk.size());
  return true;
}

UINT ZlibEngine::FlushOutput(ZlibSink& sink) {
  const UINT produced = kBufferSize - m_stream.avail_out;
  if (produced == 0) return 0;
  if (produced > m_outputLimit - m_written) {
    m_status = kZlibOutputLimit;
    return 0;
  }
  const int written = sink.Write(std::span<const BYTE>(m_output.data(), produced));
  if (written != kZlibOk) {
    m_status = written;
    return 0;
  }
  m_written += produced;
  m_stream.next_out = m_output.data();
  m_stream.avail_out = kBufferSize;
  return produced;
}

int ZlibEngine::Conclude(ZlibSink& sink) {
  if (m_abortFlag) {
    ReportStatus(kZlibStatusUserAbort);
    return kZlibUserAbort;
  }
  if (m_status == Z_STREAM_END) {
    m_status = sink.Finish();
  } else if (m_status == Z_OK) {
    m_status = Z_BUF_ERROR;  // the stream never reached its end
  }
  ReportStatus(m_status == kZlibOk ? kZlibStatusSuccess : kZlibStatusError);
  return m_status;
}

int ZlibEngine::Fail(int result) {
  m_abortFlag = 0;
  m_status = result;
  ReportStatus(kZlibStatusError);
  return result;
}
