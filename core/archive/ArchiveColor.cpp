// The colour index of the internet variant and of old files.

#include "core/DocumentInterface.h"
#include "core/archive/Archive.h"
#include "core/archive/ArchiveValues.h"
#include "core/color/EntityColor.h"

void ReadColorFromArchive(kxCmEntityColor& color, CKxArchive& archive) {
  WORD index;
  archive >> index;
  color.SetColorIndex(index);
}

void WriteColorToArchive(const kxCmEntityColor& color, CKxArchive& archive) {
  if (const KxDocumentInterface* services = KxDocumentServices(archive.GetDocument())) {
    if (KxPalette* palette = services->GetControlPalette()) kxCmEntityColor::SetCurrentPalette(palette);
  }
  color.MakePaletteCurrent();
  archive << static_cast<WORD>(color.ColorIndex());
}
