#pragma once

// A file read front to back by a helper thread a few blocks ahead of its
// reader, so that the reads' system calls and copies out of the system's
// cache overlap the parse of what came before. Files of a few blocks are read
// directly, with no thread.
//
// Read copies out of the helper's blocks; ReadInPlace lends the rest of the
// current block instead (none in the direct mode), and the block goes back
// to the helper only when the reader next calls.
//
// It takes the source from its position at construction and answers for the
// bytes it has handed out: position, length and seeks are those of the
// source as the reader sees it. A seek, a write or a close first stops the
// helper and puts the source back where the reader stands. A read that fails
// on the helper raises the same CFileException where the reader reaches it.
// The source must not be touched by anyone else while this file lives.

#include <condition_variable>
#include <cstddef>
#include <exception>
#include <memory>
#include <mutex>
#include <thread>

#include "platform/mfc/File.h"

class KxReadAheadFile final : public CFile {
 public:
  // Large blocks and a deep ring, so that the helper is woken seldom: on a
  // virtual machine a wake can cost as much as reading a block.
  static constexpr UINT kBlockBytes = 1024 * 1024;
  static constexpr std::size_t kBlockCount = 8;
  // Files of at most this many bytes past the start are read directly.
  static constexpr ULONGLONG kDirectBytes = 4 * ULONGLONG{kBlockBytes};

  explicit KxReadAheadFile(CFile& source);
  ~KxReadAheadFile() override;

  UINT Read(void* buffer, UINT count) override;
  std::optional<std::span<const BYTE>> ReadInPlace(UINT count) override;
  ULONGLONG Seek(LONGLONG offset, UINT from) override;
  ULONGLONG GetPosition() const override { return m_position; }
  ULONGLONG GetLength() const override { return m_length; }
  void SetLength(ULONGLONG newLength) override;
  void Write(const void* buffer, UINT count) override;
  void Flush() override;
  void Close() override;
  void Abort() override;
  bool IsOpen() const override { return m_source.IsOpen(); }
  CString GetFilePath() const override { return m_source.GetFilePath(); }

  // The blocks whose memory the file holds now.
  std::size_t GetBlocksHeld() const;

 private:
  struct Block {
    std::unique_ptr<BYTE[]> bytes;
    UINT size = 0;
  };

  // The source with no helper reading it, standing where the reader does.
  CFile& Quiet();
  void StartHelper();
  void StopHelper() noexcept;
  void ReadAhead() noexcept;
  // Gives back every block that holds nothing the reader has yet to take;
  // called with m_mutex held, once the helper has ended.
  void DropIdleBlocks() noexcept;
  // Moves to the next block the helper has read; false at the end (or when
  // the reader is to read the source itself). Rethrows the helper's failure.
  bool Advance();
  // True when m_current holds bytes not yet handed out, after moving on
  // when it had none.
  bool HasBytes() { return (m_current && m_at < m_current->size) || Advance(); }

  CFile& m_source;
  ULONGLONG m_position;
  ULONGLONG m_length;
  bool m_direct;  // small enough to read with no helper, or no helper to be had

  std::unique_ptr<Block[]> m_blocks;
  std::size_t m_ringSize = 0;
  mutable std::mutex m_mutex;
  std::condition_variable m_roomForHelper;
  std::condition_variable m_blockForReader;
  bool m_readerWaits = false;
  std::size_t m_filled = 0;  // blocks the helper has read, ever
  std::size_t m_taken = 0;   // blocks the reader has finished, ever
  bool m_ended = false;      // the helper read the end, or failed
  bool m_stop = false;
  std::exception_ptr m_failure;
  std::thread m_helper;

  const Block* m_current = nullptr;
  UINT m_at = 0;  // next byte of m_current to hand out
};
