/*
 * Builds line-type records, either the predefined set or a dashed placeholder for a new name, and
 * maps pen styles to them. In both builders the dashes are in place before RecomputeSegmentLength
 * runs, so the stored length matches them.
 */
#include "document/tables/LineTypeTable.h"

#include "document/tables/PredefinedLineTypes.h"
#include "document/tables/TableText.h"

void KxLineTypeTable::CreateDefaultLineTypes() {
  Clear();
  const auto predefined = KxPredefinedLineTypes();
  Reserve(predefined.size());
  for (const KxPredefinedLineType& lineType : predefined) {
    KxLineTypeRecord record;
    KxSetFieldText(record.name, lineType.name);
    KxSetFieldText(record.comments, lineType.comments);
    record.dashCount = static_cast<LONG>(lineType.dashes.size());
    for (std::size_t i = 0; i < lineType.dashes.size(); ++i) record.elements[i].dashLength = lineType.dashes[i];
    record.RecomputeSegmentLength();
    Append(record);
  }
}

const KxLineTypeRecord* KxLineTypeTable::FindByPenStyle(int penStyle) const {
  // Pen style 100 gives index 0; in a table of 24 records, 124 gives index 24, which GetAt answers
  // with null.
  return penStyle >= kFirstLineTypePenStyle ? GetAt(penStyle - kFirstLineTypePenStyle) : nullptr;
}

int KxLineTypeTable::Add(const CString& name) {
  return KxNamedRecords::Add(name, [](KxLineTypeRecord& record) {
    KxSetFieldText(record.comments, "Unknown");
    record.dashCount = 2;
    record.elements[0].dashLength = 0.125;
    record.elements[1].dashLength = -0.0625;
    record.RecomputeSegmentLength();
  });
}
