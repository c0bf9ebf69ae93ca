#pragma once

// The document's hatch-pattern table: named patterns held as plain records,
// each a 32-byte 8-bit name, a line count and the packed families of its
// lines (see HatchFamily.h). A new drawing holds the 53 built-in patterns.

#include <array>
#include <string_view>
#include <vector>

#include "platform/mfc/String.h"
#include "platform/win32/Types.h"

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

  bool operator==(const KxHatchPatternRecord&) const = default;
};

class KxHatchPatternTable {
 public:
  // Add refuses to grow the table beyond this many patterns.
  static constexpr int kMaxPatterns = 512;

  // The built-in patterns, unless the table already holds some.
  void InitHatchPatterns();
  void FreeHatchPatterns() { m_records.clear(); }
  void CopyHatchPatterns(const KxHatchPatternTable& other) { m_records = other.m_records; }

  int GetCount() const { return static_cast<int>(m_records.size()); }
  // Null outside 0 .. count - 1.
  KxHatchPatternRecord* GetAt(int index);
  const KxHatchPatternRecord* GetAt(int index) const;

  // Index of the first pattern named name ignoring the case of ASCII letters,
  // or -1; a name that needs more than 31 bytes finds nothing.
  int FindName(const CString& name) const;
  int FindNameAnsi(std::string_view name) const;

  // The pattern named name (found or appended with one family equal to
  // ANSI31's), or -1 for a name too long or a full table.
  int Add(const CString& name);

  // A copy of the named pattern's families turned by angle and scaled by
  // scale; false (lineCount 0, data empty) when no pattern has that name.
  bool GetHatchPatternData(const CString& name, double scale, double angle, WORD& lineCount,
                           std::vector<BYTE>& data) const;

  // Appends a record read from a file.
  void Append(KxHatchPatternRecord record) { m_records.push_back(std::move(record)); }
  void Reserve(std::size_t count) { m_records.reserve(count); }
  const std::vector<KxHatchPatternRecord>& GetRecords() const { return m_records; }

  bool operator==(const KxHatchPatternTable&) const = default;

 private:
  std::vector<KxHatchPatternRecord> m_records;
};
