// The fill group's parts of its entity's native, internet and undo records.
// Each gate is applied alike when storing and when loading, so every file
// written here reads back in step.

#include <utility>

#include "core/archive/Archive.h"
#include "core/archive/ArchiveExchange.h"
#include "core/archive/ArchiveValues.h"
#include "core/archive/FieldRun.h"
#include "core/color/EntityColor.h"
#include "core/undo/Undo.h"
#include "document/tables/HatchFamily.h"
#include "document/tables/HatchFamilyRecord.h"
#include "entities/common/fill/HatchFill.h"

namespace {

bool CarriesHatchName(const CKxArchive& archive, KxHatchNameGate gate) {
  return gate == KxHatchNameGate::kAlways || archive.CompareVersion(1, 10) > 0;
}

bool CarriesPattern(const CKxArchive& archive) { return archive.IsAtLeast(3, 7); }

UINT StyleBytes(bool packedColours) { return sizeof(WORD) + 2 * (packedColours ? 4 : 2); }

UINT AngleAndHeadBytes(const CKxArchive& archive) { return KxNativeDoubleBytes(archive) + KxHatchFamilyHead::kBytes; }

}  // namespace

// A load reads each run of fixed-size fields in one step; the scale and the
// pattern part's fixed fields stand together here and are one run.
void KxHatchFill::SerializeNative(CKxArchive& archive, KxHatchNameGate gate) {
  if (archive.IsStoring()) {
    SerializeNativeStyle(archive);
    SerializeNativeHatchName(archive, gate);
    SerializeNativePattern(archive);
    return;
  }
  const bool packed = kxCmEntityColor::IsPackedRecord(archive);
  KxReadFieldRun(archive, StyleBytes(packed), [&](auto& fields) { ReadNativeStyle(fields, packed); });
  const bool named = CarriesHatchName(archive, gate);
  const bool pattern = CarriesPattern(archive);
  CString block;
  if (named) ReadNativeBlock(archive, block);
  KxHatchFamilyHead head;
  const UINT runBytes = (named ? KxNativeDoubleBytes(archive) : 0) + (pattern ? AngleAndHeadBytes(archive) : 0);
  KxReadFieldRun(archive, runBytes, [&](auto& fields) {
    if (named) ReadNativeScale(fields, block);
    if (pattern) ReadNativeAngle(fields, head);
  });
  if (pattern) ReadNativeFamilies(archive, head);
}

void KxHatchFill::SerializeNativeStyle(CKxArchive& archive) {
  if (archive.IsStoring()) {
    archive << m_fillWord;
    WriteNativeColor(kFill, archive);
    WriteNativeColor(kBackground, archive);
    return;
  }
  const bool packed = kxCmEntityColor::IsPackedRecord(archive);
  KxReadFieldRun(archive, StyleBytes(packed), [&](auto& fields) { ReadNativeStyle(fields, packed); });
}

// A load makes no colour object: the packed values are kept as the figure
// keeps its pen colour.
template <class Fields>
inline void KxHatchFill::ReadNativeStyle(Fields& fields, bool packed) {
  const auto readColor = [&](ColorSlot slot) {
    DWORD value = ColorValue(slot);
    kxCmEntityColor::ReadValue(value, fields, packed);
    SetColorValue(slot, value);
  };
  fields.Read(m_fillWord);
  readColor(kFill);
  readColor(kBackground);
}

// A colour no client asked for has no object: its packed value travels by
// the colour's own record.
void KxHatchFill::WriteNativeColor(ColorSlot slot, CKxArchive& archive) const {
  DWORD value = ColorValue(slot);
  kxCmEntityColor::SerializeValue(value, OwnPalette(slot), archive);
}

void KxHatchFill::ExchangeInternetColor(ColorSlot slot, CKxArchive& archive) {
  DWORD value = ColorValue(slot);
  kxCmEntityColor::ExchangeIndexValue(value, OwnPalette(slot), archive);
  if (archive.IsLoading()) SetColorValue(slot, value);
}

void KxHatchFill::SerializeNativeHatchName(CKxArchive& archive, KxHatchNameGate gate) {
  if (!CarriesHatchName(archive, gate)) return;
  if (archive.IsStoring()) {
    archive << GetHatchBlock();
    WriteDoubleVersioned2(GetHatchScale(), archive);
    return;
  }
  CString block;
  ReadNativeBlock(archive, block);
  KxReadFieldRun(archive, KxNativeDoubleBytes(archive), [&](auto& fields) { ReadNativeScale(fields, block); });
}

// A plain archive string: the name is never re-decoded through the drawing's
// code page. Most fills name no block: an empty name is skipped in the
// buffer, as the string read would read it.
inline void KxHatchFill::ReadNativeBlock(CKxArchive& archive, CString& block) {
  if (!SkipEmptyString(archive)) archive >> block;
}

// The name is taken with the scale after it, and a default fill makes
// nothing.
template <class Fields>
inline void KxHatchFill::ReadNativeScale(Fields& fields, const CString& block) {
  const double scale = fields.ReadDouble2();
  StoreBlock(block);
  StoreDouble(&HatchParts::scale, scale);
}

void KxHatchFill::SerializeNativePattern(CKxArchive& archive) {
  if (!CarriesPattern(archive)) return;
  if (archive.IsStoring()) {
    WriteDoubleVersioned2(GetHatchAngle(), archive);
    KxWriteHatchFamilies(archive, m_familyCount, Parts().pattern);
    return;
  }
  KxHatchFamilyHead head;
  KxReadFieldRun(archive, AngleAndHeadBytes(archive), [&](auto& fields) { ReadNativeAngle(fields, head); });
  ReadNativeFamilies(archive, head);
}

template <class Fields>
inline void KxHatchFill::ReadNativeAngle(Fields& fields, KxHatchFamilyHead& head) {
  StoreDouble(&HatchParts::angle, fields.ReadDouble2());
  head.Read(fields);
}

// Most fills carry no families: the empty list allocates nothing, and a fill
// without a copy then makes none.
inline void KxHatchFill::ReadNativeFamilies(CKxArchive& archive, const KxHatchFamilyHead& head) {
  std::vector<BYTE> pattern;
  KxReadHatchFamilyData(archive, head, m_familyCount, pattern);
  StorePattern(pattern);
}

void KxHatchFill::SerializeInternet(CKxArchive& archive) {
  KxExchange(archive, m_fillWord);
  ExchangeInternetColor(kFill, archive);
  ExchangeInternetColor(kBackground, archive);
  CString block = GetHatchBlock();
  double scale = GetHatchScale();
  KxExchangeString(archive, block);
  KxExchangeDouble(archive, scale);
  if (archive.IsLoading()) {
    StoreBlock(block);
    StoreDouble(&HatchParts::scale, scale);
  }
}

void KxHatchFill::WriteUndo(CUndo& undo) const {
  undo.WriteWord(m_fillWord);
  undo.WriteDword(ColorValue(kFill));
  undo.WriteDword(ColorValue(kBackground));
  const std::span<const BYTE> pattern = Parts().pattern;
  undo.WriteString(GetHatchBlock());
  undo.WriteDouble(GetHatchScale());
  undo.WriteDouble(GetHatchAngle());
  undo.WriteWord(m_familyCount);
  undo.WriteDword(static_cast<DWORD>(pattern.size()));
  if (!pattern.empty()) undo.WriteBytes(pattern.data(), static_cast<UINT>(pattern.size()));
}

// Read whole before anything is taken over, so that a cut record never
// leaves a family count that disagrees with the copy.
bool KxHatchFill::ReadUndo(CUndo& undo) {
  WORD fillWord = 0, familyCount = 0;
  DWORD fillColor = 0, fillBkColor = 0;
  CString hatchBlock;
  double hatchScale = 0.0, hatchAngle = 0.0;
  LONG byteSize = 0;
  if (!undo.ReadValue(fillWord) || !undo.ReadValue(fillColor) || !undo.ReadValue(fillBkColor) ||
      !undo.ReadString(hatchBlock) || !undo.ReadValue(hatchScale) || !undo.ReadValue(hatchAngle) ||
      !undo.ReadValue(familyCount) || !undo.ReadValue(byteSize)) {
    return false;
  }
  std::vector<BYTE> pattern;
  if (byteSize > 0 && !undo.ReadBlock(pattern, static_cast<ULONGLONG>(byteSize))) return false;
  if (!KxIsWholeHatchPattern(pattern, familyCount)) return false;
  m_fillWord = fillWord;
  SetColorValue(kFill, fillColor);
  SetColorValue(kBackground, fillBkColor);
  StoreBlock(hatchBlock);
  StoreDouble(&HatchParts::scale, hatchScale);
  StoreDouble(&HatchParts::angle, hatchAngle);
  m_familyCount = familyCount;
  StorePattern(pattern);
  return true;
}
