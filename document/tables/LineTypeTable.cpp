#include "document/tables/LineTypeTable.h"

#include "document/tables/PredefinedLineTypes.h"
#include "document/tables/TableText.h"

void KxLineTypeTable::CreateDefaultLineTypes() {
  m_records.clear();
  const auto predefined = KxPredefinedLineTypes();
  m_records.reserve(predefined.size());
  for (const KxPredefinedLineType& lineType : predefined) {
    KxLineTypeRecord record;
    KxSetFieldText(record.name, lineType.name);
    KxSetFieldText(record.comments, lineType.comments);
    record.dashCount = static_cast<LONG>(lineType.dashes.size());
    for (std::size_t i = 0; i < lineType.dashes.size(); ++i) record.elements[i].dashLength = lineType.dashes[i];
    record.RecomputeSegmentLength();
    m_records.push_back(record);
  }
}

KxLineTypeRecord* KxLineTypeTable::GetAt(int index) {
  return index >= 0 && index < GetCount() ? &m_records[static_cast<std::size_t>(index)] : nullptr;
}

const KxLineTypeRecord* KxLineTypeTable::GetAt(int index) const {
  return index >= 0 && index < GetCount() ? &m_records[static_cast<std::size_t>(index)] : nullptr;
}

const KxLineTypeRecord* KxLineTypeTable::FindByPenStyle(int penStyle) const {
  return penStyle >= kFirstLineTypePenStyle ? GetAt(penStyle - kFirstLineTypePenStyle) : nullptr;
}

int KxLineTypeTable::FindName(const CString& name) const {
  std::string ansi;
  if (!KxStringToAnsi(name, ansi)) return -1;
  return FindNameAnsi(ansi);
}

int KxLineTypeTable::FindNameAnsi(std::string_view name) const {
  if (name.size() > KxLineTypeRecord::kNameBytes - 1) return -1;
  for (std::size_t i = 0; i < m_records.size(); ++i)
    if (KxEqualNoCaseAnsi(m_records[i].GetNameText(), name)) return static_cast<int>(i);
  return -1;
}

int KxLineTypeTable::Add(const CString& name) {
  if (GetCount() >= kMaxLineTypes) return -1;
  if (const int found = FindName(name); found >= 0) return found;
  KxLineTypeRecord record;
  if (!record.SetName(name)) return -1;
  KxSetFieldText(record.comments, "Unknown");
  record.dashCount = 2;
  record.elements[0].dashLength = 0.125;
  record.elements[1].dashLength = -0.0625;
  record.RecomputeSegmentLength();
  m_records.push_back(record);
  return FindName(name);
}
