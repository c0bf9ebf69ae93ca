#pragma once

// Input from, and output into, a file that is already open: a compressed
// body that lies inside a larger file, or goes into one.

#include <optional>
#include <span>

#include "document/compress/ZlibSink.h"
#include "document/compress/ZlibSource.h"
#include "platform/mfc/FileException.h"
#include "platform/win32/Types.h"

class CFile;

// count bytes of the file from where it stands. A file that holds fewer, or
// that fails to read, fails the run.
class ZlibOpenFileSource : public ZlibSource {
 public:
  ZlibOpenFileSource(CFile& file, ULONGLONG count) : m_file(file), m_left(count), m_length(count) {}

  ULONGLONG Length() const override { return m_length; }
  bool Next(std::span<BYTE> scratch, std::span<const BYTE>& chunk) override;

 private:
  CFile& m_file;
  ULONGLONG m_left;
  ULONGLONG m_length;
};

// Writes through to the file. A failing write ends the run, and the file's
// exception is kept, so that its caller can raise it as it was (a full disk
// is reported as such, not as a failed compression).
class ZlibOpenFileSink : public ZlibSink {
 public:
  explicit ZlibOpenFileSink(CFile& file) : m_file(file) {}

  int Write(std::span<const BYTE> bytes) override;
  int Finish() override;

  const std::optional<CFileException>& GetFailure() const { return m_failure; }

 private:
  CFile& m_file;
  std::optional<CFileException> m_failure;
};
