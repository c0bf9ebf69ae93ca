#pragma once

// Output written to a private temporary file beside the destination and put
// in place by a rename only when the whole stream was written, so a failed or
// stopped run leaves the destination as it was and no half-written file.

#include <filesystem>
#include <optional>

#include "document/compress/ZlibFileHandle.h"
#include "document/compress/ZlibSink.h"
#include "platform/mfc/String.h"
#include "platform/win32/TempFile.h"

class ZlibFileSink : public ZlibSink {
 public:
  // Nothing when the destination is no usable file name or no temporary file
  // can be made in its folder.
  static std::optional<ZlibFileSink> Create(const CString& destination);

  int Write(std::span<const BYTE> bytes) override;
  // Replaces the destination; a file that was there keeps its permissions.
  int Finish() override;

 private:
  ZlibFileSink(std::filesystem::path destination, quarn::TemporaryFile temporary, ZlibFileHandle file)
      : m_destination(std::move(destination)), m_temporary(std::move(temporary)), m_file(std::move(file)) {}

  std::filesystem::path m_destination;
  // Declared before the stream so that the stream is closed before the
  // unfinished file is removed.
  quarn::TemporaryFile m_temporary;
  ZlibFileHandle m_file;
};
