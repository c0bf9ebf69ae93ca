#pragma once

// One zlib stream inflated as its reader asks for the bytes, so that a body
// is read straight from the compressed file instead of from a copy inflated
// beside it. The output limit is checked as the output grows: a
// decompression bomb fails as soon as it passes the limit.

#include <array>
#include <span>

#include "document/compress/ZlibSource.h"
#include "document/compress/ZlibStream.h"
#include "platform/win32/Types.h"

class ZlibInflateReader {
 public:
  ZlibInflateReader(ZlibSource& source, ULONGLONG outputLimit);
  ZlibInflateReader(const ZlibInflateReader&) = delete;
  ZlibInflateReader& operator=(const ZlibInflateReader&) = delete;

  // Up to out.size() bytes of the inflated stream; fewer only at its end,
  // 0 after it and after a failure (Status then says which).
  std::size_t Read(std::span<BYTE> out);
  // Inflates what is left, dropping it, so that the stream is known to be
  // whole (its end and check value reached); kZlibOk or the failure.
  int Finish();

  // kZlibOk while the stream is sound (at its end too), else the result code
  // of ZlibResult.h that stopped it.
  int Status() const { return m_status; }
  bool AtEnd() const { return m_atEnd; }
  ULONGLONG Produced() const { return m_produced; }
  ULONGLONG Limit() const { return m_limit; }
  // The most the whole stream can inflate to: the limit, or less when the
  // source's length is known, since deflate makes at most 1032 bytes of one.
  ULONGLONG MostOutput() const { return m_mostOutput; }

 private:
  bool Refill();

  ZlibSource& m_source;
  ZlibStream m_zlib;
  ULONGLONG m_limit;
  ULONGLONG m_mostOutput;
  ULONGLONG m_produced = 0;
  int m_status;
  bool m_atEnd = false;
  bool m_sourceEnded = false;
  std::array<BYTE, ZlibStream::kPieceBytes> m_input{};
};
