#pragma once

// Bytes in memory as a file that lends them in short runs of changing
// lengths, as the read-ahead file lends its blocks: an archive over it parses
// in place and joins what runs across the end of a run. Each run is a copy of
// its own, freed at the file's next use, so that a reader still holding lent
// bytes it should have let go of reads freed memory.

#include <cstddef>
#include <memory>
#include <optional>
#include <span>

#include "platform/mfc/File.h"

namespace quarn::fuzz {

class LentRunsFile final : public CFile {
 public:
  explicit LentRunsFile(std::span<const BYTE> bytes) : m_bytes(bytes) {}

  std::optional<std::span<const BYTE>> ReadInPlace(UINT count) override;
  UINT Read(void* buffer, UINT count) override;
  ULONGLONG Seek(LONGLONG offset, UINT from) override;
  ULONGLONG GetPosition() const override { return m_at; }
  ULONGLONG GetLength() const override { return m_bytes.size(); }
  bool IsOpen() const override { return true; }

 private:
  // Up to count of the bytes left.
  std::size_t Available(std::size_t count) const;

  std::span<const BYTE> m_bytes;
  std::size_t m_at = 0;
  std::size_t m_runs = 0;  // runs lent so far
  std::unique_ptr<BYTE[]> m_lent;
};

}  // namespace quarn::fuzz
