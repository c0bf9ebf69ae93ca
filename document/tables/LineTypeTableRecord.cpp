#include "document/tables/LineTypeTableRecord.h"

#include <algorithm>
#include <array>

#include "core/archive/Archive.h"
#include "document/tables/LineTypeTable.h"
#include "document/tables/TableArchive.h"

namespace {

constexpr UINT kShortElementBytes = 16;
constexpr UINT kShortElementFillerBytes = 6;

template <std::size_t N>
void WriteBytes(CArchive& archive, const std::array<char, N>& field) {
  archive.Write(field.data(), static_cast<UINT>(N));
}

template <std::size_t N>
void WriteBytes(CArchive& archive, const std::array<BYTE, N>& field) {
  archive.Write(field.data(), static_cast<UINT>(N));
}

template <typename T, std::size_t N>
void ReadBytes(CArchive& archive, std::array<T, N>& field) {
  KxReadExact(archive, field.data(), static_cast<UINT>(N));
}

void WriteZeros(CArchive& archive, UINT count) {
  static constexpr std::array<BYTE, 64> kZeros{};
  while (count > 0) {
    const UINT now = std::min<UINT>(count, kZeros.size());
    archive.Write(kZeros.data(), now);
    count -= now;
  }
}

// A text up to its terminator, then zeros: the bytes after a terminator mean
// nothing in the short form.
template <std::size_t N>
std::array<char, N> TerminatedCopy(const std::array<char, N>& field) {
  std::array<char, N> copy{};
  const auto end = std::find(field.begin(), field.begin() + (N - 1), '\0');
  std::copy(field.begin(), end, copy.begin());
  return copy;
}

LONG CheckedDashCount(const CArchive& archive, LONG dashCount) {
  if (dashCount < 0 || dashCount > KxLineTypeRecord::kMaxDashes) KxThrowDamagedRecord(archive);
  return dashCount;
}

void WriteShortRecord(CArchive& archive, const KxLineTypeRecord& record) {
  const LONG dashCount = std::clamp<LONG>(record.dashCount, 0, KxLineTypeRecord::kMaxDashes);
  archive << dashCount;
  WriteBytes(archive, TerminatedCopy(record.name));
  WriteBytes(archive, TerminatedCopy(record.comments));
  for (LONG i = 0; i < KxLineTypeRecord::kMaxDashes; ++i) {
    if (i >= dashCount) {
      WriteZeros(archive, kShortElementBytes);
      continue;
    }
    const KxLineTypeElement& element = record.elements[static_cast<std::size_t>(i)];
    archive << element.dashLength;
    WriteBytes(archive, element.reserved);
    WriteZeros(archive, kShortElementFillerBytes);
  }
  archive << record.segmentLength;
}

KxLineTypeRecord ReadShortRecord(CArchive& archive) {
  KxLineTypeRecord record;
  archive >> record.dashCount;
  CheckedDashCount(archive, record.dashCount);
  std::array<char, KxLineTypeRecord::kNameBytes> name{};
  ReadBytes(archive, name);
  record.name = TerminatedCopy(name);
  std::array<char, KxLineTypeRecord::kCommentsBytes> comments{};
  ReadBytes(archive, comments);
  record.comments = TerminatedCopy(comments);
  for (LONG i = 0; i < KxLineTypeRecord::kMaxDashes; ++i) {
    double dashLength = 0.0;
    archive >> dashLength;
    std::array<BYTE, kShortElementBytes - 8> rest{};
    ReadBytes(archive, rest);
    // Only the dash lengths of the meaningful elements are taken.
    if (i < record.dashCount) record.elements[static_cast<std::size_t>(i)].dashLength = dashLength;
  }
  archive >> record.segmentLength;
  return record;
}

void WriteElement(CArchive& archive, const KxLineTypeElement& element) {
  archive << element.dashLength;
  WriteBytes(archive, element.reserved);
  archive << element.flag << element.shapeNumber;
  WriteBytes(archive, element.reserved2);
  archive << element.shapeScale << element.shapeRotation << element.shapeOffsetX << element.shapeOffsetY;
  WriteBytes(archive, element.shapeStyle);
  WriteBytes(archive, element.text);
}

void ReadElement(CArchive& archive, KxLineTypeElement& element) {
  archive >> element.dashLength;
  ReadBytes(archive, element.reserved);
  archive >> element.flag >> element.shapeNumber;
  ReadBytes(archive, element.reserved2);
  archive >> element.shapeScale >> element.shapeRotation >> element.shapeOffsetX >> element.shapeOffsetY;
  ReadBytes(archive, element.shapeStyle);
  ReadBytes(archive, element.text);
}

void WriteFullRecord(CArchive& archive, const KxLineTypeRecord& record) {
  archive << record.dashCount;
  WriteBytes(archive, record.name);
  WriteBytes(archive, record.comments);
  for (const KxLineTypeElement& element : record.elements) WriteElement(archive, element);
  archive << record.segmentLength;
}

KxLineTypeRecord ReadFullRecord(CArchive& archive) {
  KxLineTypeRecord record;
  archive >> record.dashCount;
  ReadBytes(archive, record.name);
  ReadBytes(archive, record.comments);
  for (KxLineTypeElement& element : record.elements) ReadElement(archive, element);
  archive >> record.segmentLength;
  CheckedDashCount(archive, record.dashCount);
  return record;
}

}  // namespace

void SerializeLineTypeTable(CKxArchive& archive, KxLineTypeTable& table) {
  if (!archive.IsAtLeast(4, 0)) {
    if (archive.IsLoading()) table.CreateDefaultLineTypes();
    return;
  }
  const bool fullRecords = archive.IsAtLeast(5, 1);
  if (archive.IsStoring()) {
    archive << static_cast<DWORD>(table.GetCount());
    for (const KxLineTypeRecord& record : table.GetRecords()) {
      if (fullRecords)
        WriteFullRecord(archive, record);
      else
        WriteShortRecord(archive, record);
    }
    return;
  }

  table.FreeLineTypeTable();
  DWORD count = 0;
  archive >> count;
  KxCheckRecordsFit(archive, count, fullRecords ? KxLineTypeRecord::kRecordBytes : kKxLineTypeShortRecordBytes);
  table.Reserve(count);
  for (DWORD i = 0; i < count; ++i) {
    KxLineTypeRecord record = fullRecords ? ReadFullRecord(archive) : ReadShortRecord(archive);
    record.RecomputeSegmentLength();
    table.Append(record);
  }
}
