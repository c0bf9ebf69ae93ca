// The native colour record: from 4.7 the packed value, below it the palette
// index.

#include "core/archive/FieldRun.h"
#include "core/color/EntityColor.h"

void kxCmEntityColor::Serialize(CKxArchive& archive) { SerializeValue(m_value, m_palette.get(), archive); }

bool kxCmEntityColor::IsPackedRecord(const CKxArchive& archive) { return archive.IsAtLeast(4, 7); }

void kxCmEntityColor::SerializeValue(DWORD& value, const KxPalette* own, CKxArchive& archive) {
  const bool packed = IsPackedRecord(archive);
  if (archive.IsStoring()) {
    if (packed)
      archive << value;
    else
      archive << static_cast<WORD>(ColorIndexOf(value, own, archive.GetColorPalette()));
    return;
  }
  KxArchiveFields fields(archive);
  ReadValue(value, fields, packed);
}

void kxCmEntityColor::ExchangeIndexValue(DWORD& value, const KxPalette* own, CKxArchive& archive) {
  if (archive.IsStoring()) {
    archive << static_cast<WORD>(ColorIndexOf(value, own, archive.GetColorPalette()));
    return;
  }
  WORD index;
  archive >> index;
  SetIndexOf(value, index);
}
