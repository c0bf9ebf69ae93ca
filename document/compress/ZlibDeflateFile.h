#pragma once

// A write-only file whose bytes are deflated on their way to a sink, so that
// a storing archive writes a compressed body without a copy of it in memory.
// A stream that fails raises CFileException; the writer's Status says why
// (the sink's own exceptions pass through as they are).

#include "document/compress/ZlibDeflateWriter.h"
#include "platform/mfc/File.h"

class ZlibDeflateFile : public CFile {
 public:
  ZlibDeflateFile(ZlibDeflateWriter& writer, const CString& path);

  void Write(const void* buffer, UINT count) override;
  // The bytes taken so far.
  ULONGLONG GetPosition() const override { return m_taken; }
  ULONGLONG GetLength() const override { return m_taken; }
  UINT Read(void* buffer, UINT count) override;
  ULONGLONG Seek(LONGLONG offset, UINT from) override;
  void SetLength(ULONGLONG newLength) override;
  void Flush() override {}
  void Close() override {}
  void Abort() override {}
  bool IsOpen() const override { return true; }

 private:
  ZlibDeflateWriter& m_writer;
  ULONGLONG m_taken = 0;
};
