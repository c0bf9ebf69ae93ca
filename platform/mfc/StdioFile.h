#pragma once

// A text file: lines in, lines out. Lines are read ahead in blocks, so reading
// text line by line costs no system call per character. Text is written as
// UTF-8 exactly as given ("\n" stays "\n"). Lines are read as UTF-8; a line
// that is not valid UTF-8 is taken as 8-bit text in the configured ANSI code
// page, which is what older files hold. To append, open with
// modeWrite | modeCreate | modeNoTruncate and SeekToEnd.

#include "platform/mfc/File.h"

#include <cstddef>
#include <vector>

class CStdioFile : public CFile {
 public:
  CStdioFile() = default;
  // Opens at once; a failure raises CFileException.
  CStdioFile(const CString& path, UINT openFlags);

  BOOL Open(const CString& path, UINT openFlags, CFileException* error = nullptr) override;

  // The next line without its "\n" or "\r\n"; FALSE at the end of the file. A
  // last line without a line end is still a line.
  virtual BOOL ReadString(CString& line);
  virtual void WriteString(const CString& text);

  UINT Read(void* buffer, UINT count) override;
  void Write(const void* buffer, UINT count) override;
  ULONGLONG Seek(LONGLONG offset, UINT from) override;
  ULONGLONG GetPosition() const override;
  void SetLength(ULONGLONG newLength) override;
  void Close() override;
  void Abort() override;

 private:
  static constexpr std::size_t kBlock = 4096;

  std::size_t Unread() const { return m_readEnd - m_readPos; }
  bool FillReadAhead();
  // Gives back the bytes read ahead, so the descriptor's position is the
  // caller's again before anything else touches it.
  void DropReadAhead();

  std::vector<BYTE> m_readAhead;
  std::size_t m_readPos = 0;
  std::size_t m_readEnd = 0;
};
