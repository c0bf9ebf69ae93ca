// The line type's record in a native body, from its field tables: dash
// count, name, comments, the 30 elements and the segment length. From 5.1
// the record keeps every byte (6320: each element whole, 176 bytes); before
// it the 1520-byte form keeps the texts up to their terminators and of each
// element the dash length and its two reserved bytes (16 bytes, zeros for
// the elements past the dash count). Its doubles are 8 bytes at every
// version.

#include "document/tables/LineType.h"

#include <algorithm>
#include <array>

#include "core/archive/Archive.h"
#include "core/record/FieldTable.h"
#include "document/tables/FixedBytesField.h"
#include "document/tables/TableArchive.h"

namespace {

constexpr int kWholeMajor = 5;
constexpr int kWholeMinor = 1;
constexpr UINT kShortElementBytes = 16;
constexpr UINT kShortElementFillerBytes = 6;

// A line type has the native record alone.
template <class Owner>
constexpr KxStoredField<Owner> Native(KxStoredField<Owner> field) {
  return field.RawNative().NotInternet().NotInUndo();
}

template <auto kMember, int... kWholeFrom>
constexpr auto Bytes(const char* name) {
  return Native(KxHook(name, KxFixedBytesField<kMember, kWholeFrom...>::kHook));
}

void WriteZeros(CArchive& archive, UINT count) {
  static constexpr std::array<BYTE, kShortElementBytes> kZeros{};
  archive.Write(kZeros.data(), count);
}

LONG MeaningfulCount(const KxLineTypeRecord& record) {
  return std::clamp<LONG>(record.dashCount, 0, KxLineTypeRecord::kMaxDashes);
}

void WriteShortElements(CArchive& archive, const KxLineTypeRecord& record) {
  const LONG dashCount = MeaningfulCount(record);
  for (LONG i = 0; i < KxLineTypeRecord::kMaxDashes; ++i) {
    if (i >= dashCount) {
      WriteZeros(archive, kShortElementBytes);
      continue;
    }
    const KxLineTypeElement& element = record.elements[static_cast<std::size_t>(i)];
    archive << element.dashLength;
    archive.Write(element.reserved.data(), static_cast<UINT>(element.reserved.size()));
    WriteZeros(archive, kShortElementFillerBytes);
  }
}

// Only the dash lengths of the meaningful elements are taken.
void ReadShortElements(CArchive& archive, KxLineTypeRecord& record) {
  for (LONG i = 0; i < KxLineTypeRecord::kMaxDashes; ++i) {
    double dashLength = 0.0;
    archive >> dashLength;
    std::array<BYTE, kShortElementBytes - sizeof dashLength> rest{};
    KxReadExact(archive, rest.data(), static_cast<UINT>(rest.size()));
    if (i < record.dashCount) record.elements[static_cast<std::size_t>(i)].dashLength = dashLength;
  }
}

// The element list by the record's form; a dash count read outside 0..30
// is a damaged record.
void ExchangeElements(CKxArchive& archive, KxLineTypeRecord& record, KxRecordForm /*form*/) {
  if (archive.IsLoading() && MeaningfulCount(record) != record.dashCount) KxThrowDamagedRecord(archive);
  if (archive.IsAtLeast(kWholeMajor, kWholeMinor)) {
    for (KxLineTypeElement& element : record.elements) element.SerializeNative(archive);
  } else if (archive.IsStoring()) {
    WriteShortElements(archive, record);
  } else {
    ReadShortElements(archive, record);
  }
}

// A count outside 0..30 would make a record no reader takes.
void ClampDashCount(KxStoredValues& values, KxRecordForm /*form*/) {
  values[0] = std::clamp(values[0], 0.0, static_cast<double>(KxLineTypeRecord::kMaxDashes));
}

}  // namespace

const KxFieldTable<KxLineTypeElement>& KxLineTypeElement::StoredFields() {
  using E = KxLineTypeElement;
  static constexpr KxStoredField<E> kFields[] = {
      Native(KxField("DashLength", &E::dashLength)),
      Bytes<&E::reserved>("Reserved"),
      Native(KxField("Flag", &E::flag)),
      Native(KxField("ShapeNumber", &E::shapeNumber)),
      Bytes<&E::reserved2>("Reserved2"),
      Native(KxField("ShapeScale", &E::shapeScale)),
      Native(KxField("ShapeRotation", &E::shapeRotation)),
      Native(KxField("ShapeOffsetX", &E::shapeOffsetX)),
      Native(KxField("ShapeOffsetY", &E::shapeOffsetY)),
      Bytes<&E::shapeStyle>("ShapeStyle"),
      Bytes<&E::text>("Text"),
  };
  static constexpr auto kTable = KxFieldTable<E>::Of<kFields>();
  return kTable;
}

void KxLineTypeElement::SerializeNative(CKxArchive& archive) { StoredFields().SerializeNative(archive, *this); }

const KxFieldTable<KxLineTypeRecord>& KxLineTypeRecord::StoredFields() {
  using R = KxLineTypeRecord;
  static constexpr KxHookPart<R> kElements{&ExchangeElements, nullptr, nullptr,
                                           [](R& target, const R& source) { target.elements = source.elements; }};
  static constexpr KxStoredField<R> kFields[] = {
      Native(KxField("DashCount", &R::dashCount)),  // first: ClampDashCount's value 0
      Bytes<&R::name, kWholeMajor, kWholeMinor>("Name"),
      Bytes<&R::comments, kWholeMajor, kWholeMinor>("Comments"),
      Native(KxHook("Elements", kElements)),
      Native(KxField("SegmentLength", &R::segmentLength)),
  };
  static constexpr auto kTable = KxFieldTable<R>::Of<kFields>(&ClampDashCount);
  return kTable;
}

void KxLineTypeRecord::SerializeNative(CKxArchive& archive) { StoredFields().SerializeNative(archive, *this); }
