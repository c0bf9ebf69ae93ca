/*
 * Carries the material records and the palette between a control and the archive. Storing takes
 * both from the control, or defaults where it has none; loading fills local copies and hands them
 * over at the end. Both directions must keep the same order: count, records, palette, then the
 * trailing word of older versions.
 */
#include "document/persist/MaterialsBlock.h"

#include "core/archive/Archive.h"
#include "core/color/DefaultPalette.h"
#include "document/DataBaseControl.h"
#include "document/persist/MaterialRecords.h"
#include "document/tables/TableArchive.h"

namespace {

// A record's least size: two doubles and an empty 8-bit string.
constexpr ULONGLONG kMinimumMaterialBytes = 8 + 1 + 8;

bool HasTrailingWord(const CKxArchive& archive) { return !archive.IsAtLeast(5, 0); }

KxMaterialRecords MaterialsOf(KxDocumentControl* control) {
  const KxMaterialRecords* held = control ? control->GetMaterials() : nullptr;
  return held ? *held : KxMaterialRecords{};
}

KxPaletteEntries PaletteOf(const KxDocumentControl* control) {
  const KxPalette* palette = control ? control->GetPalette() : nullptr;
  if (!palette) return KxDefaultPaletteEntries();
  KxPaletteEntries entries{};
  const DWORD* held = palette->GetEntries();
  for (int i = 0; i < kKxPaletteSize; ++i) entries[static_cast<std::size_t>(i)] = held[i];
  return entries;
}

void Store(CKxArchive& archive, KxDocumentControl* control) {
  KxMaterialRecords materials = MaterialsOf(control);
  archive << static_cast<DWORD>(kKxMaterialCount);
  for (KxMaterialRecord& material : materials.records) material.Serialize(archive);
  for (DWORD entry : PaletteOf(control)) archive << entry;
  if (HasTrailingWord(archive)) archive << WORD{0};
}

void Load(CKxArchive& archive, KxDocumentControl* control, bool apply) {
  LONG count = 0;
  archive >> count;
  // More records than colours is no file this system writes: reading on
  // would take the rest of the block for records.
  if (count > kKxMaterialCount) KxThrowDamagedRecord(archive);
  if (count < 0) count = 0;
  // Runs before the loop, with 17 bytes as the least per record, so a count of 10 stands for at
  // least 170 bytes.
  KxCheckRecordsFit(archive, static_cast<ULONGLONG>(count), kMinimumMaterialBytes);

  // Records the file does not carry keep what the control has.
  KxMaterialRecords materials = MaterialsOf(control);
  // A count of 3 replaces the records of colours 1 to 3 and leaves 4 to 255 alone.
  for (LONG i = 0; i < count; ++i) materials.records[static_cast<std::size_t>(i)].Serialize(archive);
  // The palette has no count of its own: its entries follow even when no records do.
  KxPaletteEntries palette{};
  for (DWORD& entry : palette) archive >> entry;
  if (HasTrailingWord(archive)) {
    WORD skipped = 0;
    archive >> skipped;
  }

  // Returning only here leaves the archive past the block even when nothing is applied, ready for
  // what follows.
  if (!apply || !control) return;
  if (KxMaterialRecords* held = control->GetMaterials()) *held = materials;
  control->SetPaletteEntries(palette.data());
}

}  // namespace

void KxSerializeMaterialsBlock(CKxArchive& archive, KxDocumentControl* control, bool apply) {
  if (archive.IsStoring()) {
    Store(archive, control);
  } else {
    Load(archive, control, apply);
  }
}
