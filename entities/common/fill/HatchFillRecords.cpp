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

}  // namespace

void KxHatchFill::SerializeNative(CKxArchive& archive, KxHatchNameGate gate) {
  SerializeNativeStyle(archive);
  SerializeNativeHatchName(archive, gate);
  SerializeNativePattern(archive);
}

// A load reads the word and both colours in one step and makes no colour
// object: the packed values are kept as the figure keeps its pen colour.
void KxHatchFill::SerializeNativeStyle(CKxArchive& archive) {
  if (archive.IsStoring()) {
    archive << m_fillWord;
    WriteNativeColor(kFill, archive);
    WriteNativeColor(kBackground, archive);
    return;
  }
  const bool packed = kxCmEntityColor::IsPackedRecord(archive);
  KxReadFieldRun(archive, sizeof m_fillWord + 2 * (packed ? 4 : 2), [&](auto& fields) {
    const auto readColor = [&](ColorSlot slot) {
      DWORD value = ColorValue(slot);
      kxCmEntityColor::ReadValue(value, fields, packed);
      SetColorValue(slot, value);
    };
    fields.Read(m_fillWord);
    readColor(kFill);
    readColor(kBackground);
  });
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
  // A plain archive string: the name is never re-decoded through the
  // drawing's code page.
  if (archive.IsStoring()) {
    archive << GetHatchBlock();
    WriteDoubleVersioned2(GetHatchScale(), archive);
    return;
  }
  // Most fills name no block: an empty name is skipped in the buffer, as
  // the string read would read it, and a default fill makes nothing.
  CString block;
  if (!SkipEmptyString(archive)) archive >> block;
  KxReadFieldRun(archive, KxNativeDoubleBytes(archive), [&](auto& fields) {
    const double scale = fields.ReadDouble2();
    StoreBlock(block);
    StoreDouble(&HatchParts::scale, scale);
  });
}

void KxHatchFill::SerializeNativePattern(CKxArchive& archive) {
  if (!archive.IsAtLeast(3, 7)) return;
  if (archive.IsStoring()) {
    WriteDoubleVersioned2(GetHatchAngle(), archive);
    KxWriteHatchFamilies(archive, m_familyCount, Parts().pattern);
    return;
  }
  KxHatchFamilyHead head;
  KxReadFieldRun(archive, KxNativeDoubleBytes(archive) + KxHatchFamilyHead::kBytes, [&](auto& fields) {
    StoreDouble(&HatchParts::angle, fields.ReadDouble2());
    head.Read(fields);
  });
  // Most fills carry no families: one without a copy then makes nothing.
  if (head.IsEmpty() && !m_parts) {
    m_familyCount = 0;
    return;
  }
  std::vector<BYTE> pattern;
  KxReadHatchFamilyData(archive, head, m_familyCount, pattern);
  if (m_parts || !pattern.empty()) EditParts().pattern = std::move(pattern);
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
  const std::vector<BYTE>& pattern = Parts().pattern;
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
  if (m_parts || !pattern.empty()) EditParts().pattern = std::move(pattern);
  return true;
}
