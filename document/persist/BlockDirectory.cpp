#include "document/persist/BlockDirectory.h"

#include "core/archive/Archive.h"
#include "core/archive/ArchiveValues.h"
#include "core/object/ObList.h"
#include "core/object/Primary.h"
#include "document/tables/NamedTableEntry.h"
#include "document/tables/TableArchive.h"

namespace {

bool HasExternalReference(const CKxArchive& archive) { return archive.IsAtLeast(4, 6); }

}  // namespace

void KxWriteBlockDirectory(CKxArchive& archive, const CKxObList& blocks) {
  archive << static_cast<DWORD>(blocks.GetCount());
  for (POSITION pos = blocks.GetHeadPosition(); pos;) {
    const CKxObject* block = blocks.GetNext(pos);
    // Past the last live block the walk gives null: nothing to list.
    if (!block) continue;
    const auto* primary = dynamic_cast<const CKxPrimary*>(block);
    archive.WriteString(KxTableEntryName(block));
    WriteCStringToArchive(primary ? primary->GetHandle() : CString(), archive);
    if (!HasExternalReference(archive)) continue;
    const auto* entry = dynamic_cast<const KxBlockDirectoryEntry*>(block);
    const bool external = entry && entry->IsExternalReferenceBlock();
    archive << static_cast<DWORD>(external ? 1 : 0);
    WriteCStringToArchive(external ? entry->GetExternalReferencePath() : CString(), archive);
  }
}

void KxSkipBlockDirectory(CKxArchive& archive) {
  DWORD count = 0;
  archive >> count;
  // Two one-byte string lengths at least, and the flag and a third string.
  KxCheckRecordsFit(archive, count, HasExternalReference(archive) ? 7 : 2);
  CString dropped;
  DWORD flag = 0;
  for (DWORD i = 0; i < count; ++i) {
    ReadCStringFromArchive(dropped, archive);
    ReadCStringFromArchive(dropped, archive);
    if (!HasExternalReference(archive)) continue;
    archive >> flag;
    ReadCStringFromArchive(dropped, archive);
  }
}
