#include "document/tables/HatchPatternTable.h"

#include <limits>
#include <vector>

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
  // Parsing the definition lines costs more than the rest of a new drawing,
  // and every drawing (three times for an open) starts from the same records.
  // Never destroyed: a drawing kept in a static may be made new again while
  // the process exits.
  static const std::vector<KxHatchPatternRecord>& builtIn = *[] {
    auto* records = new std::vector<KxHatchPatternRecord>;
    for (const KxBuiltInHatchPattern& pattern : KxBuiltInHatchPatterns()) {
      KxHatchPatternRecord record;
      KxSetFieldText(record.name, pattern.name);
      for (const char* line : pattern.lines) record.AddDefinitionLine(line);
      records->push_back(std::move(record));
    }
    return records;
  }();
  Reserve(builtIn.size());
  for (const KxHatchPatternRecord& record : builtIn) Append(record);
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
