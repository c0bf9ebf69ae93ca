/*
 * Reads or writes the line-type table, choosing the layout by archive version.
 */
#include "document/tables/LineTypeTableRecord.h"

#include "core/archive/Archive.h"
#include "document/tables/LineTypeTable.h"
#include "document/tables/TableArchive.h"

void SerializeLineTypeTable(CKxArchive& archive, KxLineTypeTable& table) {
  if (!archive.IsAtLeast(4, 0)) {
    if (archive.IsLoading()) table.CreateDefaultLineTypes();
    return;
  }
  // Version 5.0 fails the 5.1 test and so uses the short records; 5.1 itself uses the full ones.
  const ULONGLONG recordBytes = archive.IsAtLeast(5, 1) ? KxLineTypeRecord::kRecordBytes : kKxLineTypeShortRecordBytes;
  KxSerializeNamedRecords(archive, table, recordBytes,
                          [](KxLineTypeRecord& record) { record.RecomputeSegmentLength(); });
}
