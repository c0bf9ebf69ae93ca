#include "document/tables/HatchPatternTableRecord.h"

#include "core/archive/Archive.h"
#include "document/tables/HatchFamily.h"
#include "document/tables/HatchPatternTable.h"
#include "document/tables/TableArchive.h"
#include "platform/mfc/ArchiveException.h"

namespace {

constexpr ULONGLONG kFixedRecordBytes = KxHatchPatternRecord::kNameBytes + 2 + 4;

void StoreTable(CKxArchive& archive, const KxHatchPatternTable& table) {
  archive << static_cast<DWORD>(table.GetCount());
  for (const KxHatchPatternRecord& record : table.GetRecords()) {
    archive.Write(record.name.data(), static_cast<UINT>(record.name.size()));
    archive << record.lineCount;
    archive << static_cast<LONG>(record.GetDataSize());
    if (!record.data.empty()) archive.Write(record.data.data(), static_cast<UINT>(record.data.size()));
  }
}

KxHatchPatternRecord LoadRecord(CKxArchive& archive) {
  KxHatchPatternRecord record;
  KxReadExact(archive, record.name.data(), static_cast<UINT>(record.name.size()));
  archive >> record.lineCount;
  LONG dataSize = 0;
  archive >> dataSize;
  if (dataSize < 0) KxThrowDamagedRecord(archive);
  KxCheckRecordsFit(archive, static_cast<ULONGLONG>(dataSize), 1);
  record.data.resize(static_cast<std::size_t>(dataSize));
  if (dataSize > 0) KxReadExact(archive, record.data.data(), static_cast<UINT>(dataSize));
  // Every user walks the families by the line count: they must agree.
  std::vector<KxHatchLineFamily> families;
  if (!KxDecodeHatchFamilies(record.data, record.lineCount, families)) KxThrowDamagedRecord(archive);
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
