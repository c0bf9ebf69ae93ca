// The hatch pattern's record in a native body, from its field table: the
// name's bytes as they stand, then the pattern's families.

#include "core/archive/Archive.h"
#include "core/record/FieldTable.h"
#include "document/tables/FixedBytesField.h"
#include "document/tables/HatchFamilyRecord.h"
#include "document/tables/HatchPatternTable.h"

const KxFieldTable<KxHatchPatternRecord>& KxHatchPatternRecord::StoredFields() {
  using R = KxHatchPatternRecord;
  // The line count and the data it counts, checked against each other.
  static constexpr KxHookPart<R> kFamilies{[](CKxArchive& archive, R& record, KxRecordForm) {
                                             if (archive.IsStoring()) {
                                               KxWriteHatchFamilies(archive, record.lineCount, record.data);
                                             } else {
                                               KxReadHatchFamilies(archive, record.lineCount, record.data);
                                             }
                                           },
                                           nullptr, nullptr,
                                           [](R& target, const R& source) {
                                             target.lineCount = source.lineCount;
                                             target.data = source.data;
                                           }};
  // A hatch pattern has the native record alone.
  static constexpr KxStoredField<R> kFields[] = {
      KxHook("Name", KxFixedBytesField<&R::name>::kHook).NotInternet().NotInUndo(),
      KxHook("Families", kFamilies).NotInternet().NotInUndo(),
  };
  static constexpr auto kTable = KxFieldTable<R>::Of<kFields>();
  return kTable;
}

void KxHatchPatternRecord::SerializeNative(CKxArchive& archive) { StoredFields().SerializeNative(archive, *this); }
