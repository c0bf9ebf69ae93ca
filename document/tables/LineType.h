#pragma once

// One line type: a named dash pattern with optional shapes and texts along
// the line. The record is held with every byte a 5.1 file stores (reserved
// bytes and the bytes after each text's terminator included), so a table read
// from such a file is written back byte for byte.

#include <array>
#include <string_view>

#include "platform/mfc/String.h"
#include "platform/win32/Types.h"

class CKxArchive;
template <class Owner>
class KxFieldTable;

struct KxLineTypeElement {
  static constexpr std::size_t kTextBytes = 64;

  double dashLength = 0.0;         // positive a dash, negative a gap, 0 a dot
  std::array<BYTE, 2> reserved{};  // the two bytes the 1520-byte form carries
  WORD flag = 0;
  WORD shapeNumber = 0;
  std::array<BYTE, 2> reserved2{};
  double shapeScale = 0.0;
  double shapeRotation = 0.0;
  double shapeOffsetX = 0.0;
  double shapeOffsetY = 0.0;
  std::array<char, kTextBytes> shapeStyle{};  // the text style of the shape
  std::array<char, kTextBytes> text{};

  // Its fields in the 176-byte form of a 5.1 record (LineTypeRecords.cpp).
  static const KxFieldTable<KxLineTypeElement>& StoredFields();
  void SerializeNative(CKxArchive& archive);

  bool operator==(const KxLineTypeElement&) const = default;
};

struct KxLineTypeRecord {
  static constexpr int kMaxDashes = 30;
  static constexpr std::size_t kNameBytes = 512;
  static constexpr std::size_t kCommentsBytes = 516;
  static constexpr std::size_t kRecordBytes = 6320;
  static constexpr std::size_t kElementBytes = 176;

  LONG dashCount = 0;  // 0..30: the meaningful elements
  std::array<char, kNameBytes> name{};
  std::array<char, kCommentsBytes> comments{};
  std::array<KxLineTypeElement, kMaxDashes> elements{};
  double segmentLength = 0.0;  // the sum of |dash length| of the first dashCount elements

  // The record in the line-type table of a native body (LineTypeTableRecord.h),
  // in the form of the archive's version. A count outside 0..30 is written as
  // the nearest of them; read, it raises the generic archive exception.
  static const KxFieldTable<KxLineTypeRecord>& StoredFields();
  void SerializeNative(CKxArchive& archive);

  std::string GetNameText() const;
  CString GetName() const;
  CString GetComments() const;
  // false (unchanged) for a text that needs more than 511 bytes.
  bool SetName(const CString& text);
  bool SetComments(const CString& text);

  void RecomputeSegmentLength();
  // Clamped to 0..30; added dashes are 0.0; elements beyond a lowered count are
  // kept as they are.
  void SetDashCount(int count);
  // Index within 0 .. dashCount - 1, else nothing (0 from the getter).
  void SetDashAt(int index, double length);
  double GetDashAt(int index) const;
  // The element at index when 0 <= index < dashCount, else null.
  KxLineTypeElement* GetElement(int index);
  const KxLineTypeElement* GetElement(int index) const;
  // false (unchanged) for an index out of range or a text over 63 bytes.
  bool SetShapeStyleAt(int index, const CString& style);
  bool SetTextAt(int index, const CString& text);
  CString GetShapeStyleAt(int index) const;
  CString GetTextAt(int index) const;

  bool operator==(const KxLineTypeRecord&) const = default;
};
