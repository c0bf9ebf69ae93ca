// The native colour record: from 4.7 the packed value, below it the palette
// index.

#include <algorithm>

#include "core/DocumentInterface.h"
#include "core/archive/Archive.h"
#include "core/archive/ArchiveValues.h"
#include "core/color/EntityColor.h"

void kxCmEntityColor::Serialize(CKxArchive& archive) {
  MakeArchivePaletteCurrent(archive);
  const bool packed = archive.IsAtLeast(4, 7);
  if (archive.IsStoring()) {
    if (packed)
      archive << m_value;
    else
      archive << static_cast<WORD>(ColorIndex());  // ColorIndex applies the colour's own palette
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
