#include "core/util/HandleBytes.h"

#include <array>

namespace {

constexpr int kDigits = 2 * kKxHandleByteCount;

// A table, since a load parses a handle for every record.
constexpr auto kHexDigits = [] {
  std::array<signed char, 128> digits{};
  digits.fill(-1);
  for (int i = 0; i < 10; ++i) digits[static_cast<std::size_t>(u'0' + i)] = static_cast<signed char>(i);
  for (int i = 0; i < 6; ++i) {
    digits[static_cast<std::size_t>(u'A' + i)] = static_cast<signed char>(10 + i);
    digits[static_cast<std::size_t>(u'a' + i)] = static_cast<signed char>(10 + i);
  }
  return digits;
}();

int HexDigit(char16_t ch) { return ch < kHexDigits.size() ? kHexDigits[ch] : -1; }

// A pair stops at its first non-digit, as a base-16 number conversion does.
BYTE PairValue(char16_t high, char16_t low) {
  const int first = HexDigit(high);
  if (first < 0) return 0;
  const int second = HexDigit(low);
  if (second < 0) return static_cast<BYTE>(first);
  return static_cast<BYTE>(first * 16 + second);
}

}  // namespace

void KxIncrementHandleBytes(BYTE* bytes, int n) {
  for (; n > 0; --n) {
    for (int i = kKxHandleByteCount - 1; i >= 0; --i) {
      if (bytes[i] < 255) {
        ++bytes[i];
        break;
      }
      bytes[i] = 0;
    }
  }
}

ULONGLONG KxHandleBytesToU64(const BYTE* bytes) {
  // Spelled out, so that the compiler reads the 8 bytes as one word (a loop
  // it leaves as one byte at a time): a load takes this once per member.
  static_assert(kKxHandleByteCount == 8);
  return ULONGLONG{bytes[0]} << 56 | ULONGLONG{bytes[1]} << 48 | ULONGLONG{bytes[2]} << 40 | ULONGLONG{bytes[3]} << 32 |
         ULONGLONG{bytes[4]} << 24 | ULONGLONG{bytes[5]} << 16 | ULONGLONG{bytes[6]} << 8 | ULONGLONG{bytes[7]};
}

void KxHexToBytes(const CString& hex, BYTE* bytes) {
  for (int i = 0; i < kKxHandleByteCount; ++i) bytes[i] = 0;
  const int length = hex.GetLength();
  if (length > kDigits) return;
  char16_t digits[kDigits];
  for (int i = 0; i < kDigits; ++i) {
    const int source = i - (kDigits - length);
    digits[i] = source < 0 ? u'0' : hex.GetAt(source);
  }
  for (int i = 0; i < kKxHandleByteCount; ++i) bytes[i] = PairValue(digits[2 * i], digits[2 * i + 1]);
}

CString KxBytesToHex(const BYTE* bytes) {
  static constexpr char16_t kUpper[] = u"0123456789ABCDEF";
  CString text;
  int first = 0;
  while (first < kKxHandleByteCount && bytes[first] == 0) ++first;
  for (int i = first; i < kKxHandleByteCount; ++i) {
    text.AppendChar(kUpper[bytes[i] >> 4]);
    text.AppendChar(kUpper[bytes[i] & 0x0F]);
  }
  return text;
}

CString KxHandleText(const BYTE* bytes) { return KxHandleTextOf(KxHandleBytesToU64(bytes)); }

ULONGLONG KxHandleValue(const CString& handle) {
  BYTE bytes[kKxHandleByteCount];
  KxHexToBytes(handle, bytes);
  return KxHandleBytesToU64(bytes);
}

std::u16string_view KxHandleCharacters(ULONGLONG value, KxHandleDigits& room) {
  static constexpr char16_t kUpper[] = u"0123456789ABCDEF";
  std::size_t first = room.size();
  for (; value != 0; value >>= 4) room[--first] = kUpper[value & 0x0F];
  return {room.data() + first, room.size() - first};
}

CString KxHandleTextOf(ULONGLONG value) {
  KxHandleDigits room;
  return CString(KxHandleCharacters(value, room));
}

namespace {

// Upper-case digits only: a lower-case text would not come back alike.
// Every other byte gives 0xFF, whose high bits refuse it.
constexpr auto kUpperDigits = [] {
  std::array<unsigned char, 256> digits{};
  digits.fill(0xFF);
  for (int i = 0; i < 10; ++i) digits[static_cast<std::size_t>('0' + i)] = static_cast<unsigned char>(i);
  for (int i = 0; i < 6; ++i) digits[static_cast<std::size_t>('A' + i)] = static_cast<unsigned char>(10 + i);
  return digits;
}();

// Without a branch per character: a load parses a handle for every record.
template <class CharacterAt>
bool ParseHandle(std::size_t count, CharacterAt characterAt, ULONGLONG& value) {
  if (count > kDigits || (count > 0 && characterAt(0) == u'0')) return false;
  ULONGLONG number = 0;
  unsigned refused = 0;
  for (std::size_t i = 0; i < count; ++i) {
    const unsigned ch = characterAt(i);
    const unsigned digit = kUpperDigits[ch & 0xFF];
    refused |= (ch >> 8) | (digit & 0xF0);
    number = (number << 4) | digit;
  }
  if (refused != 0) return false;
  value = number;
  return true;
}

}  // namespace

bool KxParseHandleText(std::u16string_view text, ULONGLONG& value) {
  return ParseHandle(
      text.size(), [text](std::size_t i) { return text[i]; }, value);
}

bool KxParseHandleLittleEndian(const BYTE* bytes, std::size_t characters, ULONGLONG& value) {
  return ParseHandle(
      characters, [bytes](std::size_t i) { return static_cast<char16_t>(bytes[2 * i] | (bytes[2 * i + 1] << 8)); },
      value);
}
