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

void MakeArchivePaletteCurrent(const CKxArchive& archive) {
  KxPalette* palette = nullptr;
  if (const KxDocumentInterface* document = archive.GetDocument()) palette = document->GetControlPalette();
  kxCmEntityColor::SetCurrentPalette(palette);
}

void WriteColorToArchive(const kxCmEntityColor& color, CKxArchive& archive) {
  MakeArchivePaletteCurrent(archive);
  archive << static_cast<WORD>(color.ColorIndex());  // ColorIndex applies the colour's own palette
}
