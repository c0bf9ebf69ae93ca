#pragma once

// Input read from a file in chunks of the scratch buffer's size.

#include <optional>

#include "document/compress/ZlibFileHandle.h"
#include "document/compress/ZlibSource.h"
#include "platform/mfc/String.h"

class ZlibFileSource : public ZlibSource {
 public:
  // Nothing when the file cannot be opened for reading.
  static std::optional<ZlibFileSource> Open(const CString& path);

  ULONGLONG Length() const override { return m_length; }
  bool Next(std::span<BYTE> scratch, std::span<const BYTE>& chunk) override;

 private:
  ZlibFileSource(ZlibFileHandle file, ULONGLONG length) : m_file(std::move(file)), m_length(length) {}

  ZlibFileHandle m_file;
  ULONGLONG m_length;
};
