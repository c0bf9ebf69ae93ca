/*
 * Turns hexadecimal text into bytes and reads little-endian fields from such bytes. Fixed-size
 * reads go through Take, which checks the bound, moves the offset and remembers a failure, while
 * ReadString walks the bytes itself. The reader keeps a span and no copy, so the bytes must
 * outlive it.
 */
#include "annotation/proxy/ProxyBytes.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "document/tables/TableText.h"

namespace {

BYTE HexDigitValue(char16_t character) {
  // The mask comes first, so U+0141 is seen as 0x41, the letter A, and gives 10.
  const unsigned low = character & 0xFFu;
  if (low >= '0' && low <= '9') return static_cast<BYTE>(low - '0');
  if (low >= 'A' && low <= 'F') return static_cast<BYTE>(low - 'A' + 10);
  if (low >= 'a' && low <= 'f') return static_cast<BYTE>(low - 'a' + 10);
  return 0;
}

}  // namespace

std::vector<BYTE> KxProxyBytesFromHex(std::u16string_view text) {
  std::vector<BYTE> bytes(text.size() / 2);
  for (std::size_t i = 0; i < bytes.size(); ++i)
    bytes[i] = static_cast<BYTE>(HexDigitValue(text[2 * i]) << 4 | HexDigitValue(text[2 * i + 1]));
  return bytes;
}

bool KxProxyFieldReader::Take(std::size_t count, const BYTE*& bytes) {
  // The offset never passes the size, so the subtraction cannot wrap, whereas adding a huge count
  // to the offset could.
  if (m_failed || count > m_fields.size() - m_offset) {
    m_failed = true;
    return false;
  }
  bytes = m_fields.data() + m_offset;
  m_offset += count;
  return true;
}

bool KxProxyFieldReader::ReadInt(std::int32_t& value) {
  const BYTE* bytes = nullptr;
  if (!Take(4, bytes)) return false;
  const std::uint32_t raw = std::uint32_t{bytes[0]} | std::uint32_t{bytes[1]} << 8 | std::uint32_t{bytes[2]} << 16 |
                            std::uint32_t{bytes[3]} << 24;
  value = static_cast<std::int32_t>(raw);
  return true;
}

bool KxProxyFieldReader::ReadDouble(double& value) {
  const BYTE* bytes = nullptr;
  if (!Take(8, bytes)) return false;
  std::uint64_t raw = 0;
  // Goes from the highest byte down, so bytes[0] ends up lowest whatever the byte order of the
  // host.
  for (int i = 7; i >= 0; --i) raw = raw << 8 | bytes[i];
  std::memcpy(&value, &raw, sizeof value);
  return true;
}

bool KxProxyFieldReader::ReadPoint(KxPoint3d& point) {
  // Stops at the first failure; coordinates read before it stay stored in point.
  return ReadDouble(point.x) && ReadDouble(point.y) && ReadDouble(point.z);
}

bool KxProxyFieldReader::ReadByte(BYTE& value) {
  const BYTE* bytes = nullptr;
  if (!Take(1, bytes)) return false;
  value = bytes[0];
  return true;
}

bool KxProxyFieldReader::ReadMatrix(double (&elements)[16]) {
  for (double& element : elements)
    if (!ReadDouble(element)) return false;
  return true;
}

bool KxProxyFieldReader::ReadString(CString& text) {
  if (m_failed) return false;
  std::string narrow;
  bool ended = false;
  while (!ended && m_offset < m_fields.size()) {
    // Whole groups are consumed: "abcd" and its zero take 8 bytes, the last three being padding.
    // Only the group at the record's end may be shorter.
    const std::size_t group = std::min<std::size_t>(4, m_fields.size() - m_offset);
    for (std::size_t i = 0; i < group; ++i) {
      const BYTE byte = m_fields[m_offset + i];
      if (byte == 0) ended = true;
      if (!ended) narrow.push_back(static_cast<char>(byte));
    }
    m_offset += group;
  }
  text = KxAnsiToString(narrow);
  return true;
}
