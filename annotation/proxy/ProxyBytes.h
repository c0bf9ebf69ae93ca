#pragma once

// The byte stream of a proxy entity's graphics, handed over as hexadecimal
// text, and a bounded reader over one of its records.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "core/geometry/Point3d.h"
#include "platform/mfc/String.h"
#include "platform/win32/Types.h"

// Two characters a byte, high digit first; an odd last character is dropped.
// Only the low 8 bits of a character count; a character that is no
// hexadecimal digit (either case) counts as 0.
std::vector<BYTE> KxProxyBytesFromHex(std::u16string_view text);

// Little-endian fields of one record. A read that would pass the record's
// end fails, leaves the reader where it was and keeps failing after it.
class KxProxyFieldReader {
 public:
  explicit KxProxyFieldReader(std::span<const BYTE> fields) : m_fields(fields) {}

  bool ReadInt(std::int32_t& value);
  bool ReadDouble(double& value);
  bool ReadPoint(KxPoint3d& point);
  bool ReadByte(BYTE& value);
  // 8-bit text ended by a zero and padded to a multiple of 4 bytes, widened
  // with the ANSI code page. Without a zero the text runs to the record's end.
  bool ReadString(CString& text);
  bool ReadMatrix(double (&elements)[16]);

  std::size_t Remaining() const { return m_failed ? 0 : m_fields.size() - m_offset; }

 private:
  bool Take(std::size_t count, const BYTE*& bytes);

  std::span<const BYTE> m_fields;
  std::size_t m_offset = 0;
  bool m_failed = false;
};
