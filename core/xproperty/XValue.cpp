/*
 * Holds the conversions between a stored value, whose byte vector has a variable length, and the
 * fixed exchange record. FromRecord derives the length from the code and the area's content;
 * ToRecord goes the other way. The record's setters fill the area but leave code alone, so whoever
 * builds a record sets the code as well before calling FromRecord. The little-endian helpers below
 * give both sides the same byte layout.
 */
#include "core/xproperty/XValue.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace kxxvalue {

bool IsTextKind(DWORD code) { return code == XD_STRING || code == XD_OBJHANDLE; }
// This range test and the one for reals rely on the codes of a kind being consecutive, 1010 to
// 1013 and 1040 to 1042.
bool IsPointKind(DWORD code) { return code >= XD_POINT && code <= XD_WORLDDIR; }
bool IsRealKind(DWORD code) { return code >= XD_REAL && code <= XD_SCALE; }
bool IsIntegerKind(DWORD code) { return code == XD_INT || code == XD_LONG; }

bool IsValueKind(DWORD code) {
  return IsTextKind(code) || code == XD_BINDATA || IsPointKind(code) || IsRealKind(code) || IsIntegerKind(code);
}

// XD_POINT and XD_REAL are left out on purpose of the rule: plain points and reals keep their
// numbers when the drawing is transformed.
bool FollowsTransformations(DWORD code) {
  return code == XD_WORLDPOS || code == XD_WORLDDISP || code == XD_WORLDDIR || code == XD_DIST || code == XD_SCALE;
}

double GetDoubleLE(const BYTE* bytes) {
  ULONGLONG bits = 0;
  // Starts at the most significant byte, so the result does not depend on the host's byte order.
  for (int i = 7; i >= 0; --i) bits = (bits << 8) | bytes[i];
  return std::bit_cast<double>(bits);
}

void PutDoubleLE(BYTE* bytes, double value) {
  auto bits = std::bit_cast<ULONGLONG>(value);
  for (int i = 0; i < 8; ++i, bits >>= 8) bytes[i] = static_cast<BYTE>(bits & 0xFF);
}

LONG GetLongLE(const BYTE* bytes) {
  // Each byte is widened to DWORD before shifting, which keeps a high byte of 0x80 or more out of
  // signed overflow. Bytes 2E 04 00 00 give 0x042E = 1070, and four FF bytes give -1.
  const DWORD bits = DWORD{bytes[0]} | (DWORD{bytes[1]} << 8) | (DWORD{bytes[2]} << 16) | (DWORD{bytes[3]} << 24);
  return static_cast<LONG>(bits);
}

void PutLongLE(BYTE* bytes, LONG value) {
  auto bits = static_cast<DWORD>(value);
  for (int i = 0; i < 4; ++i, bits >>= 8) bytes[i] = static_cast<BYTE>(bits & 0xFF);
}

}  // namespace kxxvalue

using namespace kxxvalue;

std::string_view KxXValueRecord::Text() const {
  const auto* begin = reinterpret_cast<const char*>(area.data());
  // The limit of 2049 bounds the scan even if the area was filled from a file without any NUL.
  return {begin, ::strnlen(begin, area.size() - 1)};
}

KxPoint3d KxXValueRecord::Point() const {
  return {GetDoubleLE(area.data()), GetDoubleLE(area.data() + 8), GetDoubleLE(area.data() + 16)};
}

double KxXValueRecord::Real() const { return GetDoubleLE(area.data()); }

LONG KxXValueRecord::Integer() const { return GetLongLE(area.data()); }

void KxXValueRecord::SetText(std::string_view text) {
  area.fill(0);
  const size_t n = std::min(text.size(), area.size() - 1);
  if (n > 0) std::memcpy(area.data(), text.data(), n);
}

void KxXValueRecord::SetBytes(const BYTE* bytes, int count) {
  area.fill(0);
  // A negative count becomes 0, and then bytes is not read, so it may be null.
  const int n = std::clamp(count, 0, kMaxBinaryBytes);
  if (n > 0) std::memcpy(area.data(), bytes, static_cast<size_t>(n));
  byteCount = static_cast<SHORT>(n);
}

void KxXValueRecord::SetPoint(const KxPoint3d& point) {
  area.fill(0);
  PutDoubleLE(area.data(), point.x);
  PutDoubleLE(area.data() + 8, point.y);
  PutDoubleLE(area.data() + 16, point.z);
}

void KxXValueRecord::SetReal(double value) {
  area.fill(0);
  PutDoubleLE(area.data(), value);
}

void KxXValueRecord::SetInteger(LONG value) {
  area.fill(0);
  PutLongLE(area.data(), value);
}

KxXValue::KxXValue(DWORD code, std::vector<BYTE> bytes) : m_code(code), m_bytes(std::move(bytes)) {
  // Keeps the first 32767 bytes, so that Length() can return the size as a SHORT without wrapping.
  if (m_bytes.size() > static_cast<size_t>(kMaxLength)) m_bytes.resize(kMaxLength);
}

std::string_view KxXValue::BytesAsText() const {
  return {reinterpret_cast<const char*>(m_bytes.data()), m_bytes.size()};
}

// Bytes past the derived length are ignored. An area holding A, B, NUL, C gives a 2-byte value for
// a text code, but a full 8-byte one for a real.
std::optional<KxXValue> KxXValue::FromRecord(const KxXValueRecord& record) {
  const DWORD code = record.code;
  size_t length = 0;
  if (IsTextKind(code)) {
    length = record.Text().size();
  } else if (code == XD_BINDATA) {
    // byteCount is a public field that can hold any SHORT, so it is limited again here before it
    // becomes a length.
    length = static_cast<size_t>(std::clamp<int>(record.byteCount, 0, kMaxBinaryBytes));
  } else if (IsPointKind(code)) {
    length = kPointBytes;
  } else if (IsRealKind(code)) {
    length = kRealBytes;
  } else if (IsIntegerKind(code)) {
    length = kIntegerBytes;
  } else {
    return std::nullopt;
  }
  return KxXValue(code, std::vector<BYTE>(record.area.begin(), record.area.begin() + length));
}

std::optional<KxXValue> KxXValue::Zero(DWORD code) {
  KxXValueRecord record;
  record.code = code;
  return FromRecord(record);
}

bool KxXValue::ToRecord(KxXValueRecord& record) const {
  // Clearing first means that a value stored with too few bytes reads as if padded with zeros, and
  // that a false return leaves an empty record with code 0.
  record.Clear();
  if (!IsValueKind(m_code)) return false;
  record.code = m_code;
  // A text keeps room for its terminator; other kinds fit the area whole.
  const size_t capacity = IsTextKind(m_code) ? record.area.size() - 1 : record.area.size();
  const size_t n = std::min(m_bytes.size(), capacity);
  std::copy_n(m_bytes.begin(), n, record.area.begin());
  // The area may receive more than the count admits: 200 stored bytes are all copied, but
  // byteCount says 127, and FromRecord then keeps 127.
  if (m_code == XD_BINDATA) record.byteCount = static_cast<SHORT>(std::min<size_t>(n, kMaxBinaryBytes));
  return true;
}
