#include "document/tables/LineTypeTableRecord.h"

#include <utility>

#include "core/archive/Archive.h"
#include "document/tables/LineTypeTable.h"
#include "document/tables/TableArchive.h"

void SerializeLineTypeTable(CKxArchive& archive, KxLineTypeTable& table) {
  if (!archive.IsAtLeast(4, 0)) {
    if (archive.IsLoading()) table.CreateDefaultLineTypes();
    return;
  }
  if (archive.IsStoring()) {
    archive << static_cast<DWORD>(table.GetCount());
    for (int i = 0; i < table.GetCount(); ++i) table.GetAt(i)->SerializeNative(archive);
    return;
  }

  table.FreeLineTypeTable();
  DWORD count = 0;
  archive >> count;
  const bool fullRecords = archive.IsAtLeast(5, 1);
  KxCheckRecordsFit(archive, count, fullRecords ? KxLineTypeRecord::kRecordBytes : kKxLineTypeShortRecordBytes);
  table.Reserve(count);
  for (DWORD i = 0; i < count; ++i) {
    KxLineTypeRecord record;
    record.SerializeNative(archive);
    record.RecomputeSegmentLength();
    table.Append(std::move(record));
  }
}
