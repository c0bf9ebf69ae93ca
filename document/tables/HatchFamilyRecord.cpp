/*
 * Writes a pattern's families as count, size and bytes, and reads them back with checks. The
 * one-step read only fetches the head and hands it to the two-step one, so both apply the same
 * checks.
 */
#include "document/tables/HatchFamilyRecord.h"

#include <utility>

#include "core/archive/Archive.h"
#include "core/archive/FieldRun.h"
#include "document/tables/HatchFamily.h"
#include "document/tables/TableArchive.h"

void KxWriteHatchFamilies(CKxArchive& archive, WORD lineCount, std::span<const BYTE> data) {
  archive << lineCount;
  archive << static_cast<LONG>(data.size());
  if (!data.empty()) archive.Write(data.data(), static_cast<UINT>(data.size()));
}

void KxReadHatchFamilies(CKxArchive& archive, WORD& lineCount, std::vector<BYTE>& data) {
  KxHatchFamilyHead head;
  KxReadFieldRun(archive, KxHatchFamilyHead::kBytes, [&](auto& fields) { head.Read(fields); });
  KxReadHatchFamilyData(archive, head, lineCount, data);
}

void KxReadHatchFamilyData(CKxArchive& archive, const KxHatchFamilyHead& head, WORD& lineCount,
                           std::vector<BYTE>& data) {
  // Most fills carry no families: nothing to check or allocate.
  if (head.IsEmpty()) {
    lineCount = 0;
    data.clear();
    return;
  }
  // Must precede the casts below, which would turn a negative size into a huge unsigned one.
  if (head.dataSize < 0) KxThrowDamagedRecord(archive);
  KxCheckRecordsFit(archive, static_cast<ULONGLONG>(head.dataSize), 1);
  std::vector<BYTE> readData(static_cast<std::size_t>(head.dataSize));
  if (head.dataSize > 0) KxReadExact(archive, readData.data(), static_cast<UINT>(head.dataSize));
  // Every user walks the families by the line count: they must agree.
  if (!KxIsWholeHatchPattern(readData, head.lineCount)) KxThrowDamagedRecord(archive);
  // Assigned only once nothing more can be refused.
  lineCount = head.lineCount;
  data = std::move(readData);
}
