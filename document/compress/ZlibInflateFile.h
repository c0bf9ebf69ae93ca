#pragma once

// A read-only file whose bytes are a zlib stream's inflated output, made as
// an archive reads them. It keeps the last 64 KiB it handed out, so that an
// archive may give back what it read ahead (Flush) and a record may step
// back over a few bytes it peeked at.
//
// The length it reports is exact once the stream has ended and until then
// the most the stream may give (the reader's MostOutput): the size checks of
// the records bound what they allocate by it, so a small file cannot make
// them allocate much. A stream that fails raises CFileException; the reader's Status says why.

#include <vector>

#include "document/compress/ZlibInflateReader.h"
#include "platform/mfc/File.h"

class ZlibInflateFile : public CFile {
 public:
  ZlibInflateFile(ZlibInflateReader& reader, const CString& path);

  UINT Read(void* buffer, UINT count) override;
  // Lends from the buffer the stream is inflated into, a refill's worth at
  // most: an archive parses the body where it was inflated.
  std::optional<std::span<const BYTE>> ReadInPlace(UINT count) override;
  // Only steps back within what is kept, or stays (offset 0 from current).
  ULONGLONG Seek(LONGLONG offset, UINT from) override;
  ULONGLONG GetPosition() const override;
  ULONGLONG GetLength() const override;
  void SetLength(ULONGLONG newLength) override;
  void Write(const void* buffer, UINT count) override;
  void Flush() override {}
  void Close() override {}
  void Abort() override {}
  bool IsOpen() const override { return true; }

 private:
  static constexpr std::size_t kKeptBytes = 64 * 1024;
  static constexpr std::size_t kChunkBytes = 64 * 1024;

  bool Refill();

  ZlibInflateReader& m_reader;
  std::vector<BYTE> m_buffer;
  std::size_t m_cursor = 0;     // next byte to hand out
  std::size_t m_end = 0;        // bytes in the buffer
  ULONGLONG m_bufferStart = 0;  // stream offset of m_buffer[0]
};
