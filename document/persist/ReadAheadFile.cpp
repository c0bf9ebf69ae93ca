#include "document/persist/ReadAheadFile.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <system_error>

KxReadAheadFile::KxReadAheadFile(CFile& source)
    : m_source(source), m_position(source.GetPosition()), m_length(source.GetLength()) {
  m_direct = m_length <= m_position || m_length - m_position <= kDirectBytes;
}

KxReadAheadFile::~KxReadAheadFile() { StopHelper(); }

UINT KxReadAheadFile::Read(void* buffer, UINT count) {
  if (m_direct) {
    const UINT read = m_source.Read(buffer, count);
    m_position += read;
    return read;
  }
  auto* out = static_cast<BYTE*>(buffer);
  UINT done = 0;
  while (done < count) {
    if (!HasBytes()) {
      if (m_direct) done += Read(out + done, count - done);
      break;
    }
    const UINT n = std::min(count - done, m_current->size - m_at);
    std::memcpy(out + done, m_current->bytes.get() + m_at, n);
    m_at += n;
    done += n;
    m_position += n;
  }
  return done;
}

std::optional<std::span<const BYTE>> KxReadAheadFile::ReadInPlace(UINT count) {
  if (m_direct) return std::nullopt;
  if (!HasBytes()) {
    if (m_direct) return std::nullopt;  // no helper to be had
    return std::span<const BYTE>();
  }
  const UINT n = std::min(count, m_current->size - m_at);
  const std::span<const BYTE> lent(m_current->bytes.get() + m_at, n);
  m_at += n;
  m_position += n;
  return lent;
}

bool KxReadAheadFile::Advance() {
  if (!m_helper.joinable() && !m_ended) {
    StartHelper();
    if (m_direct) {
      m_current = nullptr;
      return false;
    }
  }
  std::unique_lock lock(m_mutex);
  if (m_current) {
    // The finished block goes back to the helper, which is woken only once
    // half the ring is free: every wake costs the system a switch.
    m_current = nullptr;
    // Once the helper has read the end no block is filled again: each one
    // goes back as it is finished rather than when the file is.
    if (m_ended) m_blocks[m_taken % m_ringSize].bytes.reset();
    ++m_taken;
    if (m_filled - m_taken == m_ringSize / 2) m_roomForHelper.notify_one();
  }
  if (m_filled == m_taken && !m_ended) {
    m_readerWaits = true;
    m_blockForReader.wait(lock, [this] { return m_filled > m_taken || m_ended; });
    m_readerWaits = false;
  }
  if (m_filled > m_taken) {
    m_current = &m_blocks[m_taken % m_ringSize];
    m_at = 0;
    return true;
  }
  if (m_failure) std::rethrow_exception(m_failure);
  return false;
}

void KxReadAheadFile::StartHelper() {
  try {
    if (!m_blocks) {
      // No more blocks than the rest of the file fills.
      const ULONGLONG left = m_length > m_position ? m_length - m_position : 0;
      m_ringSize =
          static_cast<std::size_t>(std::min<ULONGLONG>(kBlockCount, (left + kBlockBytes - 1) / kBlockBytes + 1));
      m_blocks = std::make_unique<Block[]>(m_ringSize);
    }
    // A seek after the end brings back the blocks given back.
    for (std::size_t i = 0; i < m_ringSize; ++i) {
      if (!m_blocks[i].bytes) m_blocks[i].bytes = std::make_unique_for_overwrite<BYTE[]>(kBlockBytes);
    }
    m_helper = std::thread([this] { ReadAhead(); });
  } catch (const std::system_error&) {
    // No thread to be had: the reader reads the source itself.
    m_direct = true;
  } catch (const std::bad_alloc&) {
    m_direct = true;
  }
}

void KxReadAheadFile::ReadAhead() noexcept {
  for (;;) {
    Block* block = nullptr;
    {
      std::unique_lock lock(m_mutex);
      if (m_filled - m_taken == m_ringSize) {
        m_roomForHelper.wait(lock, [this] { return m_stop || m_filled - m_taken <= m_ringSize / 2; });
      }
      if (m_stop) return;
      block = &m_blocks[m_filled % m_ringSize];
    }
    // A short read is followed by another into the rest of the block, so
    // that the end is found along with the last bytes, not one block later
    // (a full ring would first wait for the reader to free half of it).
    UINT read = 0;
    bool ended = false;
    std::exception_ptr failure;
    try {
      while (read < kBlockBytes && !ended) {
        const UINT got = m_source.Read(block->bytes.get() + read, kBlockBytes - read);
        read += got;
        ended = got == 0;
      }
    } catch (...) {
      failure = std::current_exception();
      ended = true;
    }
    const std::lock_guard lock(m_mutex);
    if (read > 0) {
      block->size = read;
      ++m_filled;
    }
    if (ended) {
      m_failure = failure;
      m_ended = true;
      DropIdleBlocks();
      m_blockForReader.notify_one();
      return;
    }
    if (m_readerWaits) m_blockForReader.notify_one();
  }
}

void KxReadAheadFile::DropIdleBlocks() noexcept {
  // The blocks the reader has finished and the helper will not fill again:
  // the end of a load is when the drawing read from them is at its largest.
  for (std::size_t block = m_filled; block < m_taken + m_ringSize; ++block) m_blocks[block % m_ringSize].bytes.reset();
}

void KxReadAheadFile::StopHelper() noexcept {
  if (!m_helper.joinable()) return;
  {
    const std::lock_guard lock(m_mutex);
    m_stop = true;
  }
  m_roomForHelper.notify_one();
  m_helper.join();
  m_stop = false;
  m_ended = false;
  m_failure = nullptr;
  m_filled = m_taken = 0;
  m_current = nullptr;
  m_at = 0;
}

std::size_t KxReadAheadFile::GetBlocksHeld() const {
  const std::lock_guard lock(m_mutex);
  std::size_t held = 0;
  for (std::size_t block = 0; block < m_ringSize; ++block) held += m_blocks[block].bytes ? 1 : 0;
  return held;
}

CFile& KxReadAheadFile::Quiet() {
  if (m_helper.joinable()) {
    StopHelper();
    m_source.Seek(static_cast<LONGLONG>(m_position), begin);
  }
  return m_source;
}

ULONGLONG KxReadAheadFile::Seek(LONGLONG offset, UINT from) {
  m_position = Quiet().Seek(offset, from);
  return m_position;
}

void KxReadAheadFile::SetLength(ULONGLONG newLength) {
  Quiet().SetLength(newLength);
  m_length = newLength;
}

void KxReadAheadFile::Write(const void* buffer, UINT count) {
  Quiet().Write(buffer, count);
  m_position += count;
  m_length = std::max(m_length, m_position);
}

void KxReadAheadFile::Flush() { Quiet().Flush(); }

void KxReadAheadFile::Close() { Quiet().Close(); }

void KxReadAheadFile::Abort() {
  StopHelper();
  m_source.Abort();
}
