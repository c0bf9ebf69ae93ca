#pragma once

// An unbuffered binary file over a POSIX descriptor, with the platform's open
// flags and failure causes. The descriptor is owned: the destructor closes it
// and never throws. Paths are UTF-16 and may use '\\' or '/' as separators;
// they become UTF-8 with '/' only when they reach the operating system.

#include <cerrno>
#include <optional>
#include <span>

#include "platform/mfc/FileException.h"
#include "platform/mfc/String.h"
#include "platform/win32/Types.h"

class CFile {
 public:
  enum OpenFlags : UINT {
    modeRead = 0x0000,
    modeWrite = 0x0001,
    modeReadWrite = 0x0002,
    // Sharing is not enforced here; the flags are accepted so callers keep them.
    shareCompat = 0x0000,
    shareExclusive = 0x0010,
    shareDenyWrite = 0x0020,
    shareDenyRead = 0x0030,
    shareDenyNone = 0x0040,
    modeNoInherit = 0x0080,
    modeCreate = 0x1000,
    modeNoTruncate = 0x2000,
    typeText = 0x4000,
    typeBinary = 0x8000,
  };

  enum SeekPosition : UINT { begin = 0, current = 1, end = 2 };

  static constexpr int hFileNull = -1;

  CFile();
  // Opens at once; a failure raises the CFileException that Open reports.
  CFile(const CString& path, UINT openFlags);
  virtual ~CFile();

  CFile(const CFile&) = delete;
  CFile& operator=(const CFile&) = delete;

  // FALSE on failure, with the cause in *error when given; never throws. A
  // folder cannot be opened as a file (accessDenied).
  virtual BOOL Open(const CString& path, UINT openFlags, CFileException* error = nullptr);

  // As many bytes as there were, up to count; 0 at the end. Raises only on an
  // I/O failure.
  virtual UINT Read(void* buffer, UINT count);
  // For a file that keeps the bytes it reads in memory of its own: up to
  // count of the next bytes, consumed, in that memory, valid until the file
  // is next read, moved, written or closed (asking its position or length
  // keeps them); empty at the end. Nothing where the file lends nothing, and
  // Read is the road. Raises as Read does.
  virtual std::optional<std::span<const BYTE>> ReadInPlace(UINT /*count*/) { return std::nullopt; }
  // Writes all bytes or raises; a device that takes no more is diskFull.
  virtual void Write(const void* buffer, UINT count);

  // The new position. A position before the start is badSeek; past the end is
  // allowed (a later write extends the file).
  virtual ULONGLONG Seek(LONGLONG offset, UINT from);
  void SeekToBegin() { Seek(0, begin); }
  ULONGLONG SeekToEnd() { return Seek(0, end); }

  virtual ULONGLONG GetPosition() const;
  virtual ULONGLONG GetLength() const;
  virtual void SetLength(ULONGLONG newLength);

  virtual void Flush();
  // Raises when the system reports a failure on closing (data may be lost).
  virtual void Close();
  // Closes and forgets every failure: for clean-up paths.
  virtual void Abort();

  virtual bool IsOpen() const { return m_hFile != hFileNull; }

  virtual CString GetFilePath() const { return m_strFileName; }
  virtual void SetFilePath(const CString& path) { m_strFileName = path; }
  // The part after the last separator.
  virtual CString GetFileName() const;
  // The file name without its extension.
  virtual CString GetFileTitle() const;

  static void Remove(const CString& path);
  // Replaces an existing file of the new name, so a finished temporary file can
  // be put in place in one step.
  static void Rename(const CString& oldPath, const CString& newPath);

 protected:
  [[noreturn]] void ThrowLastError(int error) const;
  [[noreturn]] void ThrowTransferError(int error) const;
  void CheckOpen() const;
  // The one of the three values Seek's from names; a bad seek for any other.
  template <class Value>
  Value ByOrigin(UINT from, Value atBegin, Value atCurrent, Value atEnd) const {
    switch (from) {
      case begin:
        return atBegin;
      case current:
        return atCurrent;
      case end:
        return atEnd;
      default:
        AfxThrowFileException(CFileException::badSeek, EINVAL, m_strFileName);
    }
  }

  int m_hFile = hFileNull;
  CString m_strFileName;
};
