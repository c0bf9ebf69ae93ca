#include "document/tables/HatchPatternTableRecord.h"

#include <utility>

#include "core/archive/Archive.h"
#include "document/tables/HatchPatternTable.h"
#include "document/tables/TableArchive.h"

namespace {

constexpr ULONGLONG kFixedRecordBytes = KxHatchPatternRecord::kNameBytes + 2 + 4;

}  // namespace

void SerializeHatchPatternTable(CKxArchive& archive, KxHatchPatternTable& table) {
  if (!archive.IsAtLeast(4, 7)) return;
  if (archive.IsStoring()) {
    archive << static_cast<DWORD>(table.GetCount());
    for (int i = 0; i < table.GetCount(); ++i) table.GetAt(i)->SerializeNative(archive);
    return;
  }
  table.FreeHatchPatterns();
  DWORD count = 0;
  archive >> count;
  KxCheckRecordsFit(archive, count, kFixedRecordBytes);
  table.Reserve(count);
  for (DWORD i = 0; i < count; ++i) {
    KxHatchPatternRecord record;
    record.SerializeNative(archive);
    table.Append(std::move(record));
  }
}
