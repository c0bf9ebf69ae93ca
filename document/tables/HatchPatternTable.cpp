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
  if (GetCount() > 0) return;
  const auto patterns = KxBuiltInHatchPatterns();
  Reserve(patterns.size());
  for (const KxBuiltInHatchPattern& pattern : patterns) {
    KxHatchPatternRecord record;
    KxSetFieldText(record.name, pattern.name);
    for (const char* line : pattern.lines) record.AddDefinitionLine(line);
    Append(std::move(record));
  }
}

int KxHatchPatternTable::Add(const CString& name) {
  return KxNamedRecords::Add(name, [](KxHatchPatternRecord& record) { record.AddDefinitionLine(kNewPatternLine); });
}

bool KxHatchPatternTable::GetHatchPatternData(const CString& name, double scale, double angle, WORD& lineCount,
                                              std::vector<BYTE>& data) const {
  lineCount = 0;
  data.clear();
  for (const KxHatchPatternRecord& record : GetRecords()) {
    if (record.GetName().CompareNoCase(name) != 0) continue;
    lineCount = record.lineCount;
    data = record.data;
    RotateScaleHatchPattern(angle, scale, data, lineCount);
    return true;
  }
  return false;
}
