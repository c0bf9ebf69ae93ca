#pragma once

// The document's hatch-pattern table: named patterns held as plain records,
// each a 32-byte 8-bit name, a line count and the packed families of its
// lines (see HatchFamily.h). A new drawing holds the 53 built-in patterns.

#include <array>
#include <string>
#include <vector>

#include "document/tables/NamedRecords.h"
#include "platform/mfc/String.h"
#include "platform/win32/Types.h"

class CKxArchive;
template <class Owner>
class KxFieldTable;

struct KxHatchPatternRecord {
  static constexpr std::size_t kNameBytes = 32;

  // 8-bit text in the ANSI code page; the bytes after the terminator are kept
  // as a file gave them.
  std::array<char, kNameBytes> name{};
  WORD lineCount = 0;
  std::vector<BYTE> data;

  LONG GetDataSize() const { return static_cast<LONG>(data.size()); }
  std::string GetNameText() const;
  CString GetName() const;
  // false (name unchanged) for a name that needs more than 31 bytes.
  bool SetName(const CString& text);

  // One more family from a definition line, its offset in the line's frame;
  // false (nothing added) when the u16 line count is full.
  bool AddDefinitionLine(const char* line);
  void RemoveAllLines();

  // The record in the hatch-pattern table of a native body
  // (HatchPatternTableRecord.h): the name's 32 bytes, then the line count,
  // data size and data (HatchFamilyRecord.h).
  static const KxFieldTable<KxHatchPatternRecord>& StoredFields();
  void SerializeNative(CKxArchive& archive);

  bool operator==(const KxHatchPatternRecord&) const = default;
};

// Names are found as KxNamedRecords finds them: a name that needs more than
// 31 bytes finds nothing.
class KxHatchPatternTable : public KxNamedRecords<KxHatchPatternRecord, 512> {
 public:
  static constexpr int kMaxPatterns = kMaxCount;

  // The built-in patterns, unless the table already holds some.
  void InitHatchPatterns();
  void FreeHatchPatterns() { Clear(); }
  void CopyHatchPatterns(const KxHatchPatternTable& other) { *this = other; }

  // The pattern named name (found or appended with one family equal to
  // ANSI31's), or -1 for a name too long or a full table.
  int Add(const CString& name);

  // A copy of the named pattern's families turned by angle and scaled by
  // scale; false (lineCount 0, data empty) when no pattern has that name.
  bool GetHatchPatternData(const CString& name, double scale, double angle, WORD& lineCount,
                           std::vector<BYTE>& data) const;

  bool operator==(const KxHatchPatternTable&) const = default;
};
