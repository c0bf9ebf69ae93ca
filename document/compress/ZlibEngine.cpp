/*
 * Drives one zlib run from a source to a sink through two fixed buffers. Both directions meet in
 * Run, which resets the counters, lets Drive alternate refilling, stepping and flushing, and
 * leaves the verdict to Conclude. m_status carries the outcome between these steps, and a failed
 * write overrides zlib's own answer. The sink is finished only after a complete stream, which
 * keeps a failed file run from replacing its destination.
 */
#include "document/compress/ZlibEngine.h"

#include "document/compress/ZlibFileSink.h"
#include "document/compress/ZlibFileSource.h"
#include "document/compress/ZlibMemoryStreams.h"
#include "document/compress/ZlibProgress.h"
#include "document/compress/ZlibStream.h"

// The run's cleanup is done by the owners of the files and of zlib's state, so
// whatever escapes is only turned into the result that callers test for.
int ZlibEngine::CompressFile(const CString& source, const CString& destination, int level, ULONGLONG outputLimit) {
  try {
    ZlibEngine engine;
    engine.SetOutputLimit(outputLimit);
    return engine.compress(source, destination, level);
  } catch (...) {
    return kZlibException;
  }
}

int ZlibEngine::DecompressFile(const CString& source, const CString& destination, ULONGLONG outputLimit) {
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

int ZlibEngine::DecompressMemory(std::span<const BYTE> input, std::vector<BYTE>& output, ULONGLONG outputLimit) {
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

int ZlibEngine::decompress(ZlibSource& source, ZlibSink& sink) { return Run(Direction::inflate, source, sink, 0); }

int ZlibEngine::RunFiles(Direction direction, const CString& source, const CString& destination, int level) {
  auto input = ZlibFileSource::Open(source);
  // The input is opened first, so a source that cannot be opened creates no temporary file.
  if (!input) return Fail(kZlibFileError);
  auto output = ZlibFileSink::Create(destination);
  if (!output) return Fail(kZlibFileError);
  return Run(direction, *input, *output, level);
}

int ZlibEngine::Run(Direction direction, ZlibSource& source, ZlibSink& sink, int level) {
  // An abort requested before the run is forgotten here; it has to come from a notification during
  // it.
  m_abortFlag = 0;
  m_written = 0;
  m_inputLength = source.Length();
  ZlibStream zlib(direction == Direction::deflate ? ZlibStream::Direction::deflate : ZlibStream::Direction::inflate,
                  level);
  z_stream& stream = zlib.State();
  // FlushOutput works out the output size from avail_out, so the buffer must be declared empty
  // before the first step.
  stream.next_out = m_output.data();
  stream.avail_out = kBufferSize;
  m_status = zlib.Status();
  if (m_status == Z_OK) {
    Drive(zlib, source, sink);
    // An abort raised by this last report still counts, since Conclude looks at the flag
    // afterwards.
    ReportProgress(ZlibProgressPercent(stream.total_in, m_inputLength));
  }
  return Conclude(sink);
}

void ZlibEngine::Drive(ZlibStream& zlib, ZlibSource& source, ZlibSink& sink) {
  z_stream& stream = zlib.State();
  while (!m_abortFlag) {
    if (stream.avail_in == 0 && !Refill(zlib, source)) return;
    // Still empty after a good refill: the input is used up and m_status is Z_OK, so the finishing
    // loop runs.
    if (stream.avail_in == 0) break;
    m_status = zlib.Step(Z_NO_FLUSH);
    // May replace Z_STREAM_END by a write or limit failure, which then keeps the finishing loop
    // from running.
    FlushOutput(stream, sink);
    if (m_status != Z_OK) break;
    ReportProgress(ZlibProgressPercent(stream.total_in, m_inputLength));
  }
  // After a failure the finishing calls could still answer "stream end" and
  // hide the fault, so they run only on a sound stream.
  if (m_abortFlag || (m_status != Z_OK && m_status != Z_STREAM_END)) return;
  do {
    // Each step gives at most one buffer: 70000 bytes held back leave as 32768, 32768 and 4464,
    // the last with Z_STREAM_END.
    m_status = zlib.Step(Z_FINISH);
  } while (FlushOutput(stream, sink) != 0 && m_status == Z_OK && !m_abortFlag);
}

bool ZlibEngine::Refill(ZlibStream& zlib, ZlibSource& source) {
  bool ended = false;
  m_status = zlib.Feed(source, m_input, ended);
  return m_status == kZlibOk;
}

UINT ZlibEngine::FlushOutput(z_stream& stream, ZlibSink& sink) {
  const UINT produced = kBufferSize - stream.avail_out;
  if (produced == 0) return 0;
  // The subtraction does not wrap as long as the limit stays unchanged during a run, since
  // m_written grows only past this test. With a limit of 40000, the first 32768 bytes pass and
  // leave 7232; a second full buffer is refused whole.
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
  stream.next_out = m_output.data();
  stream.avail_out = kBufferSize;
  return produced;
}

int ZlibEngine::Conclude(ZlibSink& sink) {
  // An abort wins even over a complete stream, and the sink stays unfinished.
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

// Stands in for Run when no run starts, so that no abort flag or status of an earlier run lingers.
int ZlibEngine::Fail(int result) {
  m_abortFlag = 0;
  m_status = result;
  ReportStatus(kZlibStatusError);
  return result;
}
