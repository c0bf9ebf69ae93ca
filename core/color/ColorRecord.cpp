// The native colour record: from 4.7 the packed value, below it the palette
// index.

#include <algorithm>

#include "core/archive/Archive.h"
#include "core/color/EntityColor.h"

void kxCmEntityColor::Serialize(CKxArchive& archive) { SerializeValue(m_value, m_palette.get(), archive); }

void kxCmEntityColor::SerializeValue(DWORD& value, const KxPalette* own, CKxArchive& archive) {
  const bool packed = archive.IsAtLeast(4, 7);
  if (archive.IsStoring()) {
    if (packed)
      archive << value;
    else
      archive << static_cast<WORD>(ColorIndexOf(value, own, archive.GetColorPalette()));
    return;
  }
  if (packed) {
    archive >> value;
    return;
  }
  SHORT index;
  archive >> index;
  SetIndexOf(value, std::clamp<int>(index, kByLayerIndex, kByBlockIndex));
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
