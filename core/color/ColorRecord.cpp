// The native colour record: from 4.7 the packed value, below it the palette
// index.

#include <algorithm>

#include "core/archive/Archive.h"
#include "core/color/EntityColor.h"

void kxCmEntityColor::Serialize(CKxArchive& archive) {
  const bool packed = archive.IsAtLeast(4, 7);
  if (archive.IsStoring()) {
    if (packed)
      archive << m_value;
    else
      archive << static_cast<WORD>(ColorIndexIn(archive.GetColorPalette()));
    return;
  }
  if (packed) {
    DWORD value;
    archive >> value;
    m_value = value;
    return;
  }
  SHORT index;
  archive >> index;
  SetColorIndex(std::clamp<int>(index, kByLayerIndex, kByBlockIndex));
}
