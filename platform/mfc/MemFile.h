#pragma once

// A file in memory: either its own storage that grows in steps of growBytes,
// or a block the caller lends it. A lent block with growBytes 0 is fixed: its
// whole size is the file's content and a write past its end raises
// CMemoryException instead of running over the block. A lent block with
// growBytes above 0 starts empty; once it must grow, the content moves into
// the file's own storage and the caller's block is no longer written.

#include "platform/mfc/File.h"

#include <span>
#include <vector>

class CMemFile : public CFile {
 public:
  explicit CMemFile(UINT growBytes = 1024);
  CMemFile(BYTE* buffer, UINT size, UINT growBytes = 0);
  ~CMemFile() override;

  // Lends a block; whatever the file held before is dropped. A null buffer
  // with a size above 0 is refused (CInvalidArgException).
  void Attach(BYTE* buffer, UINT size, UINT growBytes = 0);
  // Gives a lent block back (null when the file uses its own storage, whose
  // bytes are dropped: take them through GetData first). The file is then empty.
  BYTE* Detach();

  // The content, valid until the next write, SetLength, Attach or Close.
  std::span<const BYTE> GetData() const;

  // A memory file has no name to open.
  BOOL Open(const CString& path, UINT openFlags, CFileException* error = nullptr) override;

  UINT Read(void* buffer, UINT count) override;
  void Write(const void* buffer, UINT count) override;
  ULONGLONG Seek(LONGLONG offset, UINT from) override;
  ULONGLONG GetPosition() const override;
  ULONGLONG GetLength() const override;
  void SetLength(ULONGLONG newLength) override;
  void Flush() override;
  void Close() override;
  void Abort() override;
  bool IsOpen() const override { return m_open; }

 private:
  // Makes room for size bytes or raises CMemoryException.
  void GrowBuffer(ULONGLONG size);
  void ZeroFill(SIZE_T from, SIZE_T to);
  void Reset();

  std::vector<BYTE> m_owned;  // own storage, when the file is not on a lent block
  BYTE* m_buffer = nullptr;   // where the bytes are: m_owned.data() or the lent block
  SIZE_T m_bufferSize = 0;
  SIZE_T m_fileSize = 0;
  ULONGLONG m_position = 0;  // may lie past the end, as after a Seek there
  UINT m_growBytes = 0;
  bool m_lent = false;
  bool m_open = true;
};
