// The archive form of strings, bit for bit as files of every version hold it.

#include "platform/mfc/Archive.h"

#include "platform/win32/CodePage.h"

#include <algorithm>
#include <bit>
#include <climits>
#include <cstring>
#include <limits>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace {

constexpr BYTE kEscape = 0xFF;
constexpr WORD kUnicodeTag = 0xFFFE;
constexpr std::size_t kChunk = 4096;

struct StringLength {
  ULONGLONG characters = 0;
  unsigned charSize = 1;
};

StringLength ReadStringLength(CArchive& archive) {
  StringLength result;
  BYTE shortLength;
  archive >> shortLength;
  if (shortLength < kEscape) {
    result.characters = shortLength;
    return result;
  }
  WORD wordLength;
  archive >> wordLength;
  if (wordLength == kUnicodeTag) {
    // The tag only marks wide characters; the length starts again.
    result.charSize = 2;
    archive >> shortLength;
    if (shortLength < kEscape) {
      result.characters = shortLength;
      return result;
    }
    archive >> wordLength;
  }
  if (wordLength < 0xFFFF) {
    result.characters = wordLength;
    return result;
  }
  DWORD dwordLength;
  archive >> dwordLength;
  if (dwordLength < 0xFFFFFFFF) {
    result.characters = dwordLength;
    return result;
  }
  archive >> result.characters;
  return result;
}

void ReadExactly(CArchive& archive, void* buffer, UINT count) {
  if (archive.Read(buffer, count) != count) {
    AfxThrowArchiveException(CArchiveException::endOfFile, archive.m_strFileName);
  }
}

std::u16string ReadWideCharacters(CArchive& archive, std::size_t count) {
  std::u16string text;
  text.reserve(count);
  BYTE chunk[kChunk];
  while (text.size() < count) {
    const std::size_t n = std::min(count - text.size(), kChunk / 2);
    ReadExactly(archive, chunk, static_cast<UINT>(n * 2));
    for (std::size_t i = 0; i < n; ++i) {
      text.push_back(static_cast<char16_t>(chunk[2 * i] | (chunk[2 * i + 1] << 8)));
    }
  }
  return text;
}

std::u16string ReadAnsiCharacters(CArchive& archive, std::size_t count) {
  if (count == 0) return {};
  std::vector<char> bytes(count);
  std::size_t done = 0;
  while (done < count) {
    const auto n = static_cast<UINT>(std::min(count - done, kChunk));
    ReadExactly(archive, bytes.data() + done, n);
    done += n;
  }
  const int length = static_cast<int>(count);
  const int needed = MultiByteToWideChar(CP_ACP, 0, bytes.data(), length, nullptr, 0);
  std::u16string text(static_cast<std::size_t>(std::max(needed, 0)), u'\0');
  if (needed <= 0 || MultiByteToWideChar(CP_ACP, 0, bytes.data(), length, text.data(), needed) != needed) {
    AfxThrowArchiveException(CArchiveException::genericException, archive.m_strFileName);
  }
  return text;
}

// A copy of the few bytes of a name in two fixed-size moves that may
// overlap: a copy of a length known only at run time starts slowly.
void CopyShort(BYTE* to, const BYTE* from, std::size_t count) {
  const auto twoMoves = [&](auto width) {
    constexpr std::size_t kWidth = decltype(width)::value;
    std::memcpy(to, from, kWidth);
    std::memcpy(to + count - kWidth, from + count - kWidth, kWidth);
  };
  if (count > 32) {
    std::memcpy(to, from, count);
  } else if (count >= 16) {
    twoMoves(std::integral_constant<std::size_t, 16>{});
  } else if (count >= 8) {
    twoMoves(std::integral_constant<std::size_t, 8>{});
  } else if (count >= 4) {
    twoMoves(std::integral_constant<std::size_t, 4>{});
  } else if (count > 0) {
    twoMoves(std::integral_constant<std::size_t, 1>{});
  }
}

// A wide string whose one-byte length and characters the buffer already
// holds is taken from the buffer in one step; false leaves the archive
// untouched for the general road.
bool ReadBufferedWideString(CArchive& archive, CString& text) {
  UINT characters = 0;
  const BYTE* bytes = PeekShortWideString(archive, characters);
  if (!bytes) return false;
  // Straight into the text's own room: a short name needs no text of its
  // own made and moved over.
  char16_t* wide = text.GetBufferSetLength(static_cast<int>(characters));
  DecodeWideCharacters(bytes, characters, wide);
  text.ReleaseBuffer(static_cast<int>(characters));
  SkipShortWideString(archive, characters);
  return true;
}

}  // namespace

void DecodeWideCharacters(const BYTE* bytes, UINT characters, char16_t* wide) {
  if constexpr (std::endian::native == std::endian::little) {
    CopyShort(reinterpret_cast<BYTE*>(wide), bytes, 2 * std::size_t{characters});
  } else {
    for (UINT i = 0; i < characters; ++i) wide[i] = static_cast<char16_t>(bytes[2 * i] | (bytes[2 * i + 1] << 8));
  }
}

CArchive& operator<<(CArchive& archive, const CString& text) {
  const auto length = static_cast<ULONGLONG>(text.GetLength());
  if (length < 0xFF) {
    WriteShortString(archive, text.View());
    return archive;
  }
  archive << kEscape << kUnicodeTag;
  if (length < 0xFFFE) {
    archive << kEscape << static_cast<WORD>(length);
  } else if (length < 0xFFFFFFFF) {
    archive << kEscape << static_cast<WORD>(0xFFFF) << static_cast<DWORD>(length);
  } else {
    archive << kEscape << static_cast<WORD>(0xFFFF) << static_cast<DWORD>(0xFFFFFFFF) << length;
  }

  const char16_t* characters = text.GetString();
  BYTE chunk[kChunk];
  std::size_t done = 0;
  while (done < length) {
    const std::size_t n = std::min<std::size_t>(length - done, kChunk / 2);
    for (std::size_t i = 0; i < n; ++i) {
      chunk[2 * i] = static_cast<BYTE>(characters[done + i]);
      chunk[2 * i + 1] = static_cast<BYTE>(characters[done + i] >> 8);
    }
    archive.Write(chunk, static_cast<UINT>(n * 2));
    done += n;
  }
  return archive;
}

void WriteShortString(CArchive& archive, std::u16string_view text) {
  const std::size_t length = text.size();
  if (length >= 0xFF) {
    archive << CString(text);  // the longer forms
    return;
  }
  // Head and characters in one write: straight into the archive's buffer
  // when it has the room (every figure writes a few short strings).
  const auto count = static_cast<UINT>(4 + 2 * length);
  BYTE room[4 + 2 * 0xFE];
  BYTE* bytes = archive.RoomBuffered(count);
  const bool buffered = bytes != nullptr;
  if (!buffered) bytes = room;
  bytes[0] = kEscape;
  bytes[1] = 0xFE;
  bytes[2] = 0xFF;
  bytes[3] = static_cast<BYTE>(length);
  if constexpr (std::endian::native == std::endian::little) {
    CopyShort(bytes + 4, reinterpret_cast<const BYTE*>(text.data()), 2 * length);
  } else {
    for (std::size_t i = 0; i < length; ++i) {
      bytes[4 + 2 * i] = static_cast<BYTE>(text[i]);
      bytes[5 + 2 * i] = static_cast<BYTE>(text[i] >> 8);
    }
  }
  if (buffered) {
    archive.Skip(count);
  } else {
    archive.Write(bytes, count);
  }
}

CArchive& operator>>(CArchive& archive, CString& text) {
  if (ReadBufferedWideString(archive, text)) return archive;
  const StringLength length = ReadStringLength(archive);
  if (length.characters > std::numeric_limits<ULONGLONG>::max() / length.charSize) {
    AfxThrowArchiveException(CArchiveException::genericException, archive.m_strFileName);
  }
  // A damaged length must not turn into a huge allocation: the characters
  // have to be there before room is made for them.
  const ULONGLONG bytes = length.characters * length.charSize;
  if (bytes > archive.GetRemainingBytes()) {
    AfxThrowArchiveException(CArchiveException::endOfFile, archive.m_strFileName);
  }
  if (length.characters > static_cast<ULONGLONG>(INT_MAX)) AfxThrowMemoryException();

  const auto count = static_cast<std::size_t>(length.characters);
  std::u16string characters =
      length.charSize == 2 ? ReadWideCharacters(archive, count) : ReadAnsiCharacters(archive, count);
  text = CString(std::move(characters));
  return archive;
}
