/*
 * Moves one material's scale, file name and transparency through the archive, storing and loading
 * in the same order so the fields line up.
 */
#include "document/persist/MaterialRecords.h"

#include "core/archive/Archive.h"
#include "core/archive/ArchiveValues.h"

void KxMaterialRecord::Serialize(CKxArchive& archive) {
  if (archive.IsStoring()) {
    archive << scale;
    WriteCStringToArchive(fileName, archive);
    archive << transparency;
    return;
  }
  archive >> scale;
  ReadCStringFromArchive(fileName, archive);
  archive >> transparency;
}
