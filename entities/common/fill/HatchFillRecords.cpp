// The fill group's parts of its entity's native, internet and undo records.
// Each gate is applied alike when storing and when loading, so every file
// written here reads back in step.

#include <utility>

#include "core/archive/Archive.h"
#include "core/archive/ArchiveExchange.h"
#include "core/archive/ArchiveValues.h"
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

void KxHatchFill::SerializeNativeStyle(CKxArchive& archive) {
  KxExchange(archive, m_fillWord);
  SerializeNativeColor(kFill, archive);
  SerializeNativeColor(kBackground, archive);
}

// A colour no client asked for has no object: its packed value travels by
// the colour's own record, and a read leaves it without one.
void KxHatchFill::SerializeNativeColor(ColorSlot slot, CKxArchive& archive) {
  DWORD value = ColorValue(slot);
  kxCmEntityColor::SerializeValue(value, OwnPalette(slot), archive);
  if (archive.IsLoading()) SetColorValue(slot, value);
}

void KxHatchFill::ExchangeInternetColor(ColorSlot slot, CKxArchive& archive) {
  DWORD value = ColorValue(slot);
  kxCmEntityColor::ExchangeIndexValue(value, OwnPalette(slot), archive);
  if (archive.IsLoading()) SetColorValue(slot, value);
}

void KxHatchFill::SerializeNativeHatchName(CKxArchive& archive, KxHatchNameGate gate) {
  if (!CarriesHatchName(archive, gate)) return;
  // A plain archive string: the name is never re-decoded through the
  // drawing's code page. Most fills name no block: an empty name is skipped
  // in the buffer, as the exchange would read it.
  CString block = archive.IsStoring() ? GetHatchBlock() : CString();
  double scale = archive.IsStoring() ? GetHatchScale() : kDefaultScale;
  if (archive.IsStoring() || !SkipEmptyString(archive)) KxExchangeString(archive, block);
  KxExchangeDouble2(archive, scale);
  if (archive.IsLoading()) {
    StoreBlock(block);
    StoreDouble(&HatchParts::scale, scale);
  }
}

void KxHatchFill::SerializeNativePattern(CKxArchive& archive) {
  if (!archive.IsAtLeast(3, 7)) return;
  double angle = archive.IsStoring() ? GetHatchAngle() : kDefaultAngle;
  KxExchangeDouble2(archive, angle);
  if (archive.IsStoring()) {
    KxWriteHatchFamilies(archive, m_familyCount, Parts().pattern);
    return;
  }
  StoreDouble(&HatchParts::angle, angle);
  std::vector<BYTE> pattern(Parts().pattern.begin(), Parts().pattern.end());
  KxReadHatchFamilies(archive, m_familyCount, pattern);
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
