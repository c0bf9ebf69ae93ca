#pragma once

// Bytes in memory as a file that lends them (CFile::ReadInPlace) in runs of
// the given lengths, in turn, as the read-ahead file lends its blocks: an
// archive over it parses in place and joins what runs across the end of a
// run. Each run is a copy of its own, spoilt and freed at the file's next
// use, so that a reader still holding lent bytes it should have let go of
// reads wrong bytes (or, under the address sanitizer, freed memory).
// Header-only: the fuzz targets use it too, without the test framework.

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <memory>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "platform/mfc/File.h"
#include "platform/mfc/FileException.h"

namespace quarn::test {

class LendingFile final : public CFile {
 public:
  // bytes must outlive the file; runs holds at least one length.
  LendingFile(std::span<const BYTE> bytes, std::vector<std::size_t> runs) : m_bytes(bytes), m_runs(std::move(runs)) {}

  std::optional<std::span<const BYTE>> ReadInPlace(UINT count) override {
    LetGoOfRun();
    const std::size_t n = Available(std::min<std::size_t>(count, m_runs[m_runsLent++ % m_runs.size()]));
    if (n == 0) return std::span<const BYTE>();
    m_lent = std::make_unique<BYTE[]>(n);
    m_lentSize = n;
    std::memcpy(m_lent.get(), m_bytes.data() + m_at, n);
    m_at += n;
    return std::span<const BYTE>(m_lent.get(), n);
  }
  UINT Read(void* buffer, UINT count) override {
    LetGoOfRun();
    const std::size_t n = Available(count);
    if (n > 0) std::memcpy(buffer, m_bytes.data() + m_at, n);
    m_at += n;
    return static_cast<UINT>(n);
  }
  ULONGLONG Seek(LONGLONG offset, UINT from) override {
    LetGoOfRun();
    const std::size_t base = from == begin ? 0 : from == current ? m_at : m_bytes.size();
    const auto distance = static_cast<std::size_t>(offset < 0 ? -static_cast<ULONGLONG>(offset) : offset);
    if (offset < 0 && distance > base) AfxThrowFileException(CFileException::badSeek);
    m_at = offset < 0 ? base - distance : base + distance;
    return m_at;
  }
  ULONGLONG GetPosition() const override { return m_at; }
  ULONGLONG GetLength() const override { return m_bytes.size(); }
  bool IsOpen() const override { return true; }

 private:
  // Up to count of the bytes left.
  std::size_t Available(std::size_t count) const {
    return std::min(count, m_bytes.size() - std::min(m_at, m_bytes.size()));
  }
  void LetGoOfRun() {
    if (m_lent) std::fill(m_lent.get(), m_lent.get() + m_lentSize, BYTE{0xEE});
    m_lent.reset();
  }

  std::span<const BYTE> m_bytes;
  std::vector<std::size_t> m_runs;
  std::size_t m_runsLent = 0;
  std::size_t m_at = 0;
  std::unique_ptr<BYTE[]> m_lent;
  std::size_t m_lentSize = 0;
};

}  // namespace quarn::test
