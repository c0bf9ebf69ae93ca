#include "document/tables/HatchPatternTableRecord.h"

#include "core/archive/Archive.h"
#include "document/tables/HatchFamilyRecord.h"
#include "document/tables/HatchPatternTable.h"
#include "document/tables/TableArchive.h"

namespace {

constexpr ULONGLONG kFixedRecordBytes = KxHatchPatternRecord::kNameBytes + 2 + 4;

void StoreTable(CKxArchive& archive, const KxHatchPatternTable& table) {
  archive << static_cast<DWORD>(table.GetCount());
  for (const KxHatchPatternRecord& record : table.GetRecords()) {
    archive.Write(record.name.data(), static_cast<UINT>(record.name.size()));
    KxWriteHatchFamilies(archive, record.lineCount, record.data);
  }
}

KxHatchPatternRecord LoadRecord(CKxArchive& archive) {
  KxHatchPatternRecord record;
  KxReadExact(archive, record.name.data(), static_cast<UINT>(record.name.size()));
  KxReadHatchFamilies(archive, record.lineCount, record.data);
  return record;
}

void LoadTable(CKxArchive& archive, KxHatchPatternTable& table) {
  table.FreeHatchPatterns();
  DWORD count = 0;
  archive >> count;
  KxCheckRecordsFit(archive, count, kFixedRecordBytes);
  table.Reserve(count);
  for (DWORD i = 0; i < count; ++i) table.Append(LoadRecord(archive));
}

}  // namespace

void SerializeHatchPatternTable(CKxArchive& archive, KxHatchPatternTable& table) {
  if (!archive.IsAtLeast(4, 7)) return;
  if (archive.IsStoring())
    StoreTable(archive, table);
  else
    LoadTable(archive, table);
}
