// A colour table read from outside bytes: the archive record and the global
// block a converter hands back.

#include <cstdint>
#include <cstring>
#include <vector>

#include "core/archive/Archive.h"
#include "platform/mfc/ArchiveException.h"
#include "platform/mfc/MemFile.h"
#include "render/colour/ColorTable.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const KxColorTableRef table = CColorTable::Create();

  std::vector<std::uint8_t> bytes(data, data + size);
  CMemFile file(bytes.data(), static_cast<UINT>(bytes.size()));
  try {
    CKxArchive archive(&file, CArchive::load);
    table->Serialize(archive);
  } catch (const CArchiveException&) {
    // A short record: refused, the table as it was.
  }

  if (HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, size)) {
    if (void* target = GlobalLock(block); target != nullptr && size > 0) std::memcpy(target, data, size);
    GlobalUnlock(block);
    table->LoadFromGlobal(block);
    GlobalFree(block);
  }
  return 0;
}
