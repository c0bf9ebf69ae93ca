/*
 * Skips the hatch-pattern table for archives before 4.7 and otherwise hands it to the shared
 * named-record routine.
 */
#include "document/tables/HatchPatternTableRecord.h"

#include "core/archive/Archive.h"
#include "document/tables/HatchPatternTable.h"
#include "document/tables/TableArchive.h"

namespace {

// 38 bytes, the size of a record without families.
constexpr ULONGLONG kFixedRecordBytes = KxHatchPatternRecord::kNameBytes + 2 + 4;

}  // namespace

void SerializeHatchPatternTable(CKxArchive& archive, KxHatchPatternTable& table) {
  if (!archive.IsAtLeast(4, 7)) return;
  KxSerializeNamedRecords(archive, table, kFixedRecordBytes, [](KxHatchPatternRecord&) {});
}
