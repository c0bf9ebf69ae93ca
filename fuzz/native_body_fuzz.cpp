// The native body record straight from memory, as the bare .qnb road reads
// it: every table, entity and setting record it holds.

#include "core/archive/Archive.h"
#include "fuzz/FuzzDrawing.h"
#include "platform/mfc/Exception.h"
#include "platform/mfc/MemFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  auto document = quarn::fuzz::NewDocument();
  CMemFile file(const_cast<BYTE*>(data), static_cast<UINT>(size), 0);
  try {
    CKxArchive archive(&file, CArchive::load | CArchive::bNoFlushOnDelete, 16384);
    archive.SetDocument(document.get());
    document->SerializeNative(archive);
  } catch (const CException&) {
    // A refused body is a correct answer.
  }
  file.Detach();
  return 0;
}
