#pragma once

// A buffered stream of little-endian values over a CFile, in one direction:
// a loading archive only reads, a storing one only writes. Every value is
// written and read byte by byte in little-endian order, whatever the host.
//
// Read() gives back what the file had, like CFile::Read; the >> operators need
// the whole value and raise CArchiveException(endOfFile) when it is cut off.
//
// A loading archive over a file that lends its memory (CFile::ReadInPlace)
// parses the lent bytes where they are; its own buffer then only joins what
// runs across the end of one lent run.

#include <bit>
#include <cstring>
#include <optional>
#include <span>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/mfc/ArchiveException.h"
#include "platform/mfc/File.h"
#include "platform/mfc/String.h"
#include "platform/win32/Types.h"

class CArchive {
 public:
  enum Mode : UINT {
    store = 0,
    load = 1,
    bNoFlushOnDelete = 2,  // the destructor drops what is buffered
    bNoByteSwap = 4,       // accepted; values are always little-endian
  };

  // buffer, when given, is used instead of an own buffer and must hold
  // bufferSize bytes for the archive's life. A bufferSize below 1 is refused.
  CArchive(CFile* file, UINT mode, int bufferSize = 4096, void* buffer = nullptr);
  // A storing archive still attached writes what it buffered (unless
  // bNoFlushOnDelete); a failure there is lost, so call Close to see it.
  ~CArchive();

  CArchive(const CArchive&) = delete;
  CArchive& operator=(const CArchive&) = delete;

  bool IsLoading() const { return (m_mode & load) != 0; }
  bool IsStoring() const { return (m_mode & load) == 0; }
  CFile* GetFile() const { return m_file; }

  // Up to count bytes; fewer only at the end of the file.
  UINT Read(void* buffer, UINT count);
  void Write(const void* buffer, UINT count);

  // Storing: writes what is buffered to the file. Loading: gives the bytes read
  // ahead back to the file, so its position is where the archive stands.
  void Flush();
  // Flushes and lets go of the file (the file itself stays open).
  void Close();
  // Lets go of the file without writing what is buffered; never throws.
  void Abort();

  // Bytes that can still be read: the buffered ones and the rest of the file.
  // Lengths read from the data are checked against it before allocating.
  ULONGLONG GetRemainingBytes() const;

  // The object count form: u16 below 0xFFFF, else 0xFFFF and a u32 below
  // 0xFFFFFFFF, else 0xFFFFFFFF and a u64.
  void WriteCount(ULONGLONG count);
  ULONGLONG ReadCount();

  // Fixed-width values: straight from and into the buffer while it holds
  // them, through the file otherwise.
  CArchive& operator<<(BYTE value) { return Put(value); }
  CArchive& operator<<(WORD value) { return Put(value); }
  CArchive& operator<<(SHORT value) { return Put(value); }
  CArchive& operator<<(DWORD value) { return Put(value); }  // also UINT and ULONG
  CArchive& operator<<(LONG value) { return Put(value); }   // also int
  CArchive& operator<<(LONGLONG value) { return Put(value); }
  CArchive& operator<<(ULONGLONG value) { return Put(value); }
  CArchive& operator<<(float value) { return Put(value); }
  CArchive& operator<<(double value) { return Put(value); }
  CArchive& operator<<(char16_t value) { return Put(value); }
  // No stored form is fixed for these; promotion to int would silently write
  // four bytes, so a caller must say which width it means.
  CArchive& operator<<(bool value) = delete;
  CArchive& operator<<(char value) = delete;

  CArchive& operator>>(BYTE& value) { return Get(value); }
  CArchive& operator>>(WORD& value) { return Get(value); }
  CArchive& operator>>(SHORT& value) { return Get(value); }
  CArchive& operator>>(DWORD& value) { return Get(value); }
  CArchive& operator>>(LONG& value) { return Get(value); }
  CArchive& operator>>(LONGLONG& value) { return Get(value); }
  CArchive& operator>>(ULONGLONG& value) { return Get(value); }
  CArchive& operator>>(float& value) { return Get(value); }
  CArchive& operator>>(double& value) { return Get(value); }
  CArchive& operator>>(char16_t& value) { return Get(value); }

  // The fixed part of a record in one step: the next count bytes of a
  // loading archive as one run (in place, or joined in the buffer), to be
  // read before the next call; consumed. CArchiveException(endOfFile) when
  // the data ends first.
  const BYTE* ReadSpan(UINT count);
  // The next count bytes when the archive already holds them, else null;
  // nothing is consumed (Skip does that) and nothing is read from the file.
  // The sum is never formed: a count near 4 GiB would wrap it.
  const BYTE* PeekBuffered(UINT count) const {
    return m_cur <= m_max && count <= m_max - m_cur ? m_view + m_cur : nullptr;
  }
  // Consumes count bytes that PeekBuffered has shown.
  void Skip(UINT count) { m_cur += count; }
  // Storing: room for the next count bytes in the buffer when it has it
  // (strictly inside, as every inline write keeps it), else null; the bytes
  // written there are taken with Skip(count).
  BYTE* RoomBuffered(UINT count) {
    return m_cur < m_writeLimit && count < m_writeLimit - m_cur ? m_buffer + m_cur : nullptr;
  }

  // Named in the exceptions this archive raises.
  CString m_strFileName;

 private:
  void CheckLoading() const;
  void CheckStoring() const;
  void CheckAttached() const;
  void WriteBuffered();
  bool FillBuffer();
  UINT ReadFromFile(void* buffer, UINT count);
  std::optional<std::span<const BYTE>> BorrowFromFile(UINT count);
  void TakenFromFile(ULONGLONG count);
  // Loading: nothing held, and the next bytes go to the buffer.
  void ForgetView();
  void WriteLittleEndian(ULONGLONG value, unsigned bytes);
  ULONGLONG ReadLittleEndian(unsigned bytes);

  template <class Value>
  CArchive& Put(Value value) {
    if constexpr (std::endian::native == std::endian::little) {
      // Strictly inside the buffer: a full buffer is written out by Write.
      if (m_cur + sizeof(Value) < m_writeLimit) {
        std::memcpy(m_buffer + m_cur, &value, sizeof(Value));
        m_cur += static_cast<UINT>(sizeof(Value));
        return *this;
      }
    }
    WriteLittleEndian(ToBits(value), sizeof(Value));
    return *this;
  }
  template <class Value>
  CArchive& Get(Value& value) {
    if constexpr (std::endian::native == std::endian::little) {
      if (m_cur + sizeof(Value) <= m_max) {
        std::memcpy(&value, m_view + m_cur, sizeof(Value));
        m_cur += static_cast<UINT>(sizeof(Value));
        return *this;
      }
    }
    value = FromBits<Value>(ReadLittleEndian(sizeof(Value)));
    return *this;
  }
  template <class Value>
  static ULONGLONG ToBits(Value value) {
    if constexpr (std::is_floating_point_v<Value>) {
      using Bits = std::conditional_t<sizeof(Value) == 4, DWORD, ULONGLONG>;
      return std::bit_cast<Bits>(value);
    } else {
      return static_cast<ULONGLONG>(static_cast<std::make_unsigned_t<Value>>(value));
    }
  }
  template <class Value>
  static Value FromBits(ULONGLONG bits) {
    if constexpr (std::is_floating_point_v<Value>) {
      using Bits = std::conditional_t<sizeof(Value) == 4, DWORD, ULONGLONG>;
      return std::bit_cast<Value>(static_cast<Bits>(bits));
    } else {
      return static_cast<Value>(static_cast<std::make_unsigned_t<Value>>(bits));
    }
  }

  CFile* m_file;
  UINT m_mode;
  std::vector<BYTE> m_ownBuffer;
  std::vector<BYTE> m_spanCopy;  // a span longer than the buffer
  BYTE* m_buffer;                // the own buffer or the caller's
  UINT m_bufferSize;
  // Loading: where the bytes held are, the buffer or memory the file lent
  // (valid until the file is next read or moved).
  const BYTE* m_view;
  UINT m_cur = 0;  // next byte to read or write
  UINT m_max = 0;  // loading: bytes held at m_view
  // Storing and attached: the buffer size; otherwise 0, so that the inline
  // writes of a loading or closed archive take the checked road.
  UINT m_writeLimit = 0;
  // Loading: the bytes the file holds beyond what the archive has taken from
  // it, learnt from the file once (a file does not change while it is read)
  // and kept by the archive's own reads, so that the size checks of every
  // record cost no system call. Unknown again after a flush.
  mutable ULONGLONG m_fileLeft = 0;
  mutable bool m_fileLeftKnown = false;
};

// Strings in the platform's archive form: the Unicode tag (0xFF, u16 0xFFFE),
// a length in characters growing from one byte through u16 and u32 to u64
// behind 0xFF escapes, then UTF-16LE characters without terminator. Strings
// without the tag hold 8-bit characters in the configured ANSI code page.
CArchive& operator<<(CArchive& archive, const CString& text);
CArchive& operator>>(CArchive& archive, CString& text);
// Writes a string in the form operator<< gives it; one shorter than 255
// characters (a figure's handle, an empty string) without a text made for it.
void WriteShortString(CArchive& archive, std::u16string_view text);
// When the next string of a loading archive is an empty one (of either
// form) that the buffer holds, consumes it and gives true: most strings of a
// drawing's records are empty, and reading them needs no text made.
inline bool SkipEmptyString(CArchive& archive) {
  if (const BYTE* ansi = archive.PeekBuffered(1); ansi && ansi[0] == 0) {
    archive.Skip(1);
    return true;
  }
  constexpr BYTE kEmptyWide[] = {0xFF, 0xFE, 0xFF, 0};
  const BYTE* head = archive.PeekBuffered(sizeof kEmptyWide);
  if (!head || std::memcmp(head, kEmptyWide, sizeof kEmptyWide) != 0) return false;
  archive.Skip(sizeof kEmptyWide);
  return true;
}
// The UTF-16LE characters of a short wide string (shorter than 255
// characters) that the buffer of a loading archive holds, still in place:
// nothing is consumed. Null when the next string is not one.
inline const BYTE* PeekShortWideString(CArchive& archive, UINT& characters) {
  constexpr UINT kHead = 4;  // escape, tag, length
  const BYTE* head = archive.PeekBuffered(kHead);
  if (!head || head[0] != 0xFF || head[1] != 0xFE || head[2] != 0xFF || head[3] == 0xFF) return nullptr;
  characters = head[3];
  const BYTE* bytes = archive.PeekBuffered(kHead + 2 * characters);
  return bytes ? bytes + kHead : nullptr;
}
// Consumes the string PeekShortWideString showed.
inline void SkipShortWideString(CArchive& archive, UINT characters) { archive.Skip(4 + 2 * characters); }
// characters UTF-16LE characters as a file holds them (at any alignment)
// into wide.
void DecodeWideCharacters(const BYTE* bytes, UINT characters, char16_t* wide);
