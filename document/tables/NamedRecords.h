#pragma once

// KxNamedRecords: the named tables whose entries are plain records rather
// than drawing objects (line types, hatch patterns): no handles, nothing
// erased, and a name that is a fixed 8-bit field in the ANSI code page. The
// records keep the order they were added in; a name is found as those tables
// compare names, ignoring the case of ASCII letters, and a name that needs
// more than the field holds finds nothing. A caller may change a record's
// name through GetAt, so look-ups read the names as they are.
//
// Record gives kNameBytes (the field, terminator included), GetNameText()
// (the 8-bit name) and SetName(const CString&) (false for a name that does
// not fit).

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "document/tables/TableText.h"
#include "platform/mfc/String.h"

template <class Record, int kMaxRecords>
class KxNamedRecords {
 public:
  // Add refuses to grow the table beyond this many records.
  static constexpr int kMaxCount = kMaxRecords;

  int GetCount() const { return static_cast<int>(m_records.size()); }
  // Null outside 0 .. count - 1.
  Record* GetAt(int index) { return IsIndex(index) ? &m_records[static_cast<std::size_t>(index)] : nullptr; }
  const Record* GetAt(int index) const {
    return IsIndex(index) ? &m_records[static_cast<std::size_t>(index)] : nullptr;
  }

  // Index of the first record named name, or -1.
  int FindName(const CString& name) const {
    std::string ansi;
    return KxStringToAnsi(name, ansi) ? FindNameAnsi(ansi) : -1;
  }
  int FindNameAnsi(std::string_view name) const {
    if (name.size() > Record::kNameBytes - 1) return -1;
    for (std::size_t i = 0; i < m_records.size(); ++i)
      if (KxEqualNoCaseAnsi(m_records[i].GetNameText(), name)) return static_cast<int>(i);
    return -1;
  }

  void Append(Record record) { m_records.push_back(std::move(record)); }
  // Nothing outside 0 .. count - 1.
  void RemoveAt(int index) {
    if (IsIndex(index)) m_records.erase(m_records.begin() + index);
  }
  void Reserve(std::size_t count) { m_records.reserve(count); }
  void Clear() { m_records.clear(); }
  const std::vector<Record>& GetRecords() const { return m_records; }

  bool operator==(const KxNamedRecords&) const = default;

 protected:
  // The index of the record named name: the one there, or a new one named
  // name and set up by fill, appended. -1 for a full table (even when the
  // name is there) and for a name that does not fit.
  template <class Fill>
  int Add(const CString& name, Fill fill) {
    if (GetCount() >= kMaxRecords) return -1;
    if (const int found = FindName(name); found >= 0) return found;
    Record record;
    if (!record.SetName(name)) return -1;
    fill(record);
    m_records.push_back(std::move(record));
    return FindName(name);
  }

 private:
  bool IsIndex(int index) const { return index >= 0 && index < GetCount(); }

  std::vector<Record> m_records;
};
