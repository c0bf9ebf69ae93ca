/*
 * Serves a byte span through one position, m_at, shared by copying reads and lent runs.
 * ReadInPlace, Read and Seek each drop the previous run before doing anything else, so a span from
 * ReadInPlace holds only until the next of these calls.
 */
#include "fuzz/LentRunsFile.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "platform/mfc/FileException.h"

namespace quarn::fuzz {

namespace {

// Odd lengths, short and long, so that the ends of the runs fall at every
// place inside values, strings and records as the input changes.
constexpr std::array<std::size_t, 8> kRunLengths = {1, 3, 7, 64, 5, 255, 4093, 2};

}  // namespace

std::size_t LentRunsFile::Available(std::size_t count) const {
  // Seek may leave m_at past the end; the inner min keeps the subtraction from wrapping. With 10
  // bytes and m_at 12 it gives 10 - 10 = 0.
  return std::min(count, m_bytes.size() - std::min(m_at, m_bytes.size()));
}

std::optional<std::span<const BYTE>> LentRunsFile::ReadInPlace(UINT count) {
  m_lent.reset();
  // Asked for 100 bytes each time, the first four calls lend 1, 3, 7 and 64 while enough remain.
  const std::size_t n = Available(std::min<std::size_t>(count, kRunLengths[m_runs++ % kRunLengths.size()]));
  if (n == 0) return std::span<const BYTE>();
  m_lent = std::make_unique<BYTE[]>(n);
  std::memcpy(m_lent.get(), m_bytes.data() + m_at, n);
  m_at += n;
  return std::span<const BYTE>(m_lent.get(), n);
}

UINT LentRunsFile::Read(void* buffer, UINT count) {
  m_lent.reset();
  const std::size_t n = Available(count);
  if (n > 0) std::memcpy(buffer, m_bytes.data() + m_at, n);
  m_at += n;
  return static_cast<UINT>(n);
}

ULONGLONG LentRunsFile::Seek(LONGLONG offset, UINT from) {
  m_lent.reset();
  const std::size_t base = from == begin ? 0 : from == current ? m_at : m_bytes.size();
  const auto distance = static_cast<std::size_t>(offset < 0 ? -static_cast<ULONGLONG>(offset) : offset);
  if (offset < 0 && distance > base) AfxThrowFileException(CFileException::badSeek);
  m_at = offset < 0 ? base - distance : base + distance;
  return m_at;
}

}  // namespace quarn::fuzz
