#pragma once

// The module's one compression unit. It deflates a whole input into one
// zlib-format stream (RFC 1950: two header bytes, deflate data, Adler-32
// trailer; 32 KiB window, memory level 8, default strategy) or inflates such a
// stream back, file to file or memory to memory, through two 32768-byte
// buffers. A derived class shows progress and status by overriding the two
// notifications and may stop the run by raising the abort flag from them.
//
// Results: 0 success, -7 stopped through the abort flag, -1 a file could not be
// opened, read, written or put in place, -8 the output limit was reached, other
// negative values zlib's code of the failing call (ZlibResult.h). On any
// failure a destination file is left as it was.

#include <zlib.h>
#include <array>
#include <span>
#include <vector>

#include "document/compress/ZlibResult.h"
#include "document/compress/ZlibSink.h"
#include "document/compress/ZlibSource.h"
#include "document/compress/ZlibStream.h"
#include "platform/mfc/String.h"
#include "platform/win32/Types.h"

class ZlibEngine {
 public:
  static constexpr UINT kBufferSize = ZlibStream::kPieceBytes;
  // Without a tighter limit from the caller, output stays within the 32-bit
  // sizes the file formats count in.
  static constexpr ULONGLONG kDefaultOutputLimit = 0xFFFFFFFFull;

  // Each runs once on an engine of its own; an exception that escapes the run
  // gives 1. The output limit bounds the bytes written (a decompression bomb
  // ends in -8 instead of filling the disk or the memory).
  static int CompressFile(const CString& source, const CString& destination, int level,
                          ULONGLONG outputLimit = kDefaultOutputLimit);
  static int DecompressFile(const CString& source, const CString& destination,
                            ULONGLONG outputLimit = kDefaultOutputLimit);
  // output receives exactly what the run produced (on failure, what it
  // produced before the fault).
  static int CompressMemory(std::span<const BYTE> input, std::vector<BYTE>& output, int level,
                            ULONGLONG outputLimit = kDefaultOutputLimit);
  static int DecompressMemory(std::span<const BYTE> input, std::vector<BYTE>& output,
                              ULONGLONG outputLimit = kDefaultOutputLimit);

  ZlibEngine();
  virtual ~ZlibEngine() = default;
  ZlibEngine(const ZlibEngine&) = delete;
  ZlibEngine& operator=(const ZlibEngine&) = delete;

  // One run. Exceptions from the notifications pass through; files and zlib's
  // state are released on the way out.
  int compress(const CString& source, const CString& destination, int level);
  int decompress(const CString& source, const CString& destination);
  int compress(ZlibSource& source, ZlibSink& sink, int level);
  int decompress(ZlibSource& source, ZlibSink& sink);

  void SetOutputLimit(ULONGLONG limit) { m_outputLimit = limit; }
  ULONGLONG GetOutputLimit() const { return m_outputLimit; }

  // Raised from a notification, it ends the run at the next loop test with -7.
  void RequestAbort() { m_abortFlag = 1; }
  bool IsAbortRequested() const { return m_abortFlag != 0; }

  // The result of the last zlib call or write of the last run.
  int GetStatus() const { return m_status; }

 protected:
  // The share of the input consumed, in percent; called after every chunk.
  virtual void ReportProgress(int percent);
  // "Success", "User Abort" or "Zlib Error" at the end of a run.
  virtual void ReportStatus(const char* text);

 private:
  enum class Direction { deflate, inflate };

  int RunFiles(Direction direction, const CString& source, const CString& destination, int level);
  int Run(Direction direction, ZlibSource& source, ZlibSink& sink, int level);
  void Drive(ZlibStream& zlib, ZlibSource& source, ZlibSink& sink);
  bool Refill(ZlibStream& zlib, ZlibSource& source);
  UINT FlushOutput(z_stream& stream, ZlibSink& sink);
  int Conclude(ZlibSink& sink);
  int Fail(int result);

  LONG m_abortFlag = 0;
  int m_status = kZlibOk;
  ULONGLONG m_inputLength = 0;
  ULONGLONG m_written = 0;
  ULONGLONG m_outputLimit = kDefaultOutputLimit;
  std::array<BYTE, kBufferSize> m_input{};
  std::array<BYTE, kBufferSize> m_output{};
};
