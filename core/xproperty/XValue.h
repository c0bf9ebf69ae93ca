#pragma once

// The stored value of one extended property and the fixed-size exchange record
// through which values are built, copied, converted and (in the oldest file
// form) stored. Both hold the value's bytes exactly as the files carry them:
// points as three little-endian doubles, reals as one, integers as a
// little-endian i32, texts without terminator.

#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "core/geometry/Point3d.h"
#include "platform/win32/Types.h"
// The group codes (KxConstXPropType, XD_STRING ... XD_LONG).
#include "typelib/generated/xproperty_constants.h"

namespace kxxvalue {

inline constexpr int kMaxBinaryBytes = 127;
// Text area of the exchange record, terminator included.
inline constexpr int kValueAreaSize = 2050;
inline constexpr int kPointBytes = 24;
inline constexpr int kRealBytes = 8;
inline constexpr int kIntegerBytes = 4;

bool IsValueKind(DWORD code);
bool IsTextKind(DWORD code);     // 1000, 1005
bool IsPointKind(DWORD code);    // 1010-1013
bool IsRealKind(DWORD code);     // 1040-1042
bool IsIntegerKind(DWORD code);  // 1070, 1071
// The codes whose values follow geometric transformations: 1011-1013, 1041, 1042.
bool FollowsTransformations(DWORD code);

double GetDoubleLE(const BYTE* bytes);
void PutDoubleLE(BYTE* bytes, double value);
LONG GetLongLE(const BYTE* bytes);
void PutLongLE(BYTE* bytes, LONG value);

}  // namespace kxxvalue

// The exchange record: group code, 4 reserved bytes, the zero-filled value
// area and the byte count that only XD_BINDATA uses.
struct KxXValueRecord {
  DWORD code = 0;
  DWORD reserved = 0;
  std::array<BYTE, kxxvalue::kValueAreaSize> area{};
  SHORT byteCount = 0;

  void Clear() { *this = KxXValueRecord{}; }

  // The area read as the value of each kind.
  std::string_view Text() const;  // up to the first NUL (at most area size - 1)
  KxPoint3d Point() const;
  double Real() const;
  LONG Integer() const;

  // Each clears the area first. SetText keeps at most area size - 1 bytes.
  void SetText(std::string_view text);
  void SetBytes(const BYTE* bytes, int count);  // count capped at 127
  void SetPoint(const KxPoint3d& point);
  void SetReal(double value);
  void SetInteger(LONG value);
};

// The value: group code, length (the number of bytes) and the bytes. The
// length is an i16 in every record, so a value never holds more than 32767
// bytes.
class KxXValue {
 public:
  static constexpr int kMaxLength = 32767;

  // bytes beyond kMaxLength are dropped.
  KxXValue(DWORD code, std::vector<BYTE> bytes);

  DWORD Code() const { return m_code; }
  SHORT Length() const { return static_cast<SHORT>(m_bytes.size()); }
  const std::vector<BYTE>& Bytes() const { return m_bytes; }
  std::string_view BytesAsText() const;

  // A new value of the record's kind (MakeValue): texts and handles get the
  // length of the NUL-terminated text, bytes min(byte count, 127), points 24,
  // reals 8, integers 4; no value for a code that is not a value kind.
  static std::optional<KxXValue> FromRecord(const KxXValueRecord& record);
  // The zero value of a code (empty text, no bytes, point (0,0,0), 0.0, 0);
  // none for a code that is not a value kind.
  static std::optional<KxXValue> Zero(DWORD code);

  // Fills record from the value (GetValueRecord): the whole record is cleared,
  // code and bytes copied (texts up to the area's capacity), the byte count set
  // for XD_BINDATA. False for a code that is not a value kind.
  bool ToRecord(KxXValueRecord& record) const;

  friend bool operator==(const KxXValue&, const KxXValue&) = default;

 private:
  DWORD m_code;
  std::vector<BYTE> m_bytes;
};
