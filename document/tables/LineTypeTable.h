#pragma once

// The document's line-type table. Pen styles from 100 on select the line type
// at index pen style - 100; a new drawing holds the 24 predefined ones.

#include <string_view>
#include <vector>

#include "document/tables/LineType.h"
#include "platform/mfc/String.h"

class KxLineTypeTable {
 public:
  // Add refuses to grow the table beyond this many line types.
  static constexpr int kMaxLineTypes = 512;
  static constexpr int kFirstLineTypePenStyle = 100;

  // Replaces the table by the 24 predefined line types.
  void CreateDefaultLineTypes();
  void FreeLineTypeTable() { m_records.clear(); }
  void CopyLineTypes(const KxLineTypeTable& other) { m_records = other.m_records; }

  int GetCount() const { return static_cast<int>(m_records.size()); }
  // Null outside 0 .. count - 1.
  KxLineTypeRecord* GetAt(int index);
  const KxLineTypeRecord* GetAt(int index) const;
  // The line type a pen style selects, or null (below 100 or past the table;
  // the by-layer and by-block styles are resolved before this).
  const KxLineTypeRecord* FindByPenStyle(int penStyle) const;

  // Index of the first line type named name ignoring the case of ASCII
  // letters, or -1; a name that does not fit 512 bytes finds nothing.
  int FindName(const CString& name) const;
  int FindNameAnsi(std::string_view name) const;

  // The line type named name (found, or appended with dashes 0.125 and
  // -0.0625 and the comments "Unknown"), or -1 for a name over 511 bytes or a
  // full table.
  int Add(const CString& name);

  void Append(const KxLineTypeRecord& record) { m_records.push_back(record); }
  void Reserve(std::size_t count) { m_records.reserve(count); }
  const std::vector<KxLineTypeRecord>& GetRecords() const { return m_records; }

  bool operator==(const KxLineTypeTable&) const = default;

 private:
  std::vector<KxLineTypeRecord> m_records;
};
