#include "document/tables/HatchPatternTable.h"

#include <limits>

#include "document/tables/BuiltInHatchPatterns.h"
#include "document/tables/HatchPatternLine.h"
#include "document/tables/HatchPatternTransform.h"
#include "document/tables/TableText.h"

namespace {

// The one family a new pattern starts with.
constexpr const char* kNewPatternLine = "45, 0, 0, 0, 3.175 ";

}  // namespace

std::string KxHatchPatternRecord::GetNameText() const { return KxFieldText(name); }

CString KxHatchPatternRecord::GetName() const { return KxFieldToString(name); }

bool KxHatchPatternRecord::SetName(const CString& text) { return KxSetFieldString(name, text); }

bool KxHatchPatternRecord::AddDefinitionLine(const char* line) {
  if (lineCount == std::numeric_limits<WORD>::max()) return false;
  ParseHatchPatternLine(line, data, true);
  ++lineCount;
  return true;
}

void KxHatchPatternRecord::RemoveAllLines() {
  data.clear();
  lineCount = 0;
}

void KxHatchPatternTable::InitHatchPatterns() {
  if (!m_records.empty()) return;
  const auto patterns = KxBuiltInHatchPatterns();
  m_records.reserve(patterns.size());
  for (const KxBuiltInHatchPattern& pattern : patterns) {
    KxHatchPatternRecord record;
    KxSetFieldText(record.name, pattern.name);
    for (const char* line : pattern.lines) record.AddDefinitionLine(line);
    m_records.push_back(std::move(record));
  }
}

KxHatchPatternRecord* KxHatchPatternTable::GetAt(int index) {
  return index >= 0 && index < GetCount() ? &m_records[static_cast<std::size_t>(index)] : nullptr;
}

const KxHatchPatternRecord* KxHatchPatternTable::GetAt(int index) const {
  return index >= 0 && index < GetCount() ? &m_records[static_cast<std::size_t>(index)] : nullptr;
}

int KxHatchPatternTable::FindName(const CString& name) const {
  std::string ansi;
  if (!KxStringToAnsi(name, ansi)) return -1;
  return FindNameAnsi(ansi);
}

int KxHatchPatternTable::FindNameAnsi(std::string_view name) const {
  if (name.size() > KxHatchPatternRecord::kNameBytes - 1) return -1;
  for (std::size_t i = 0; i < m_records.size(); ++i)
    if (KxEqualNoCaseAnsi(m_records[i].GetNameText(), name)) return static_cast<int>(i);
  return -1;
}

int KxHatchPatternTable::Add(const CString& name) {
  if (GetCount() >= kMaxPatterns) return -1;
  if (const int found = FindName(name); found >= 0) return found;
  KxHatchPatternRecord record;
  if (!record.SetName(name)) return -1;
  record.AddDefinitionLine(kNewPatternLine);
  m_records.push_back(std::move(record));
  return FindName(name);
}

bool KxHatchPatternTable::GetHatchPatternData(const CString& name, double scale, double angle, WORD& lineCount,
                                              std::vector<BYTE>& data) const {
  lineCount = 0;
  data.clear();
  for (const KxHatchPatternRecord& record : m_records) {
    if (record.GetName().CompareNoCase(name) != 0) continue;
    lineCount = record.lineCount;
    data = record.data;
    RotateScaleHatchPattern(angle, scale, data, lineCount);
    return true;
  }
  return false;
}
