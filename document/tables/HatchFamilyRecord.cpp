#include "document/tables/HatchFamilyRecord.h"

#include <algorithm>
#include <utility>

#include "core/archive/Archive.h"
#include "document/tables/HatchFamily.h"
#include "document/tables/TableArchive.h"

void KxWriteHatchFamilies(CKxArchive& archive, WORD lineCount, std::span<const BYTE> data) {
  archive << lineCount;
  archive << static_cast<LONG>(data.size());
  if (!data.empty()) archive.Write(data.data(), static_cast<UINT>(data.size()));
}

void KxReadHatchFamilies(CKxArchive& archive, WORD& lineCount, std::vector<BYTE>& data) {
  // Most fills carry no families: a count and a size of 0 the buffer holds
  // are taken in place.
  constexpr UINT kHeadBytes = sizeof(WORD) + sizeof(LONG);
  if (const BYTE* head = archive.PeekBuffered(kHeadBytes);
      head && std::all_of(head, head + kHeadBytes, [](BYTE b) { return b == 0; })) {
    archive.Skip(kHeadBytes);
    lineCount = 0;
    data.clear();
    return;
  }
  WORD readCount = 0;
  LONG dataSize = 0;
  archive >> readCount;
  archive >> dataSize;
  if (dataSize < 0) KxThrowDamagedRecord(archive);
  KxCheckRecordsFit(archive, static_cast<ULONGLONG>(dataSize), 1);
  std::vector<BYTE> readData(static_cast<std::size_t>(dataSize));
  if (dataSize > 0) KxReadExact(archive, readData.data(), static_cast<UINT>(dataSize));
  // Every user walks the families by the line count: they must agree.
  if (!KxIsWholeHatchPattern(readData, readCount)) KxThrowDamagedRecord(archive);
  lineCount = readCount;
  data = std::move(readData);
}
