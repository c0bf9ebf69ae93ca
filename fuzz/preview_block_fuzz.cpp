// The preview block of native files on any bytes: n and the bitmap inside
// are checked against what the archive holds, a damaged picture is dropped,
// and a picture read writes back as the same block.

#include <cstdlib>
#include <cstring>
#include <vector>

#include "core/archive/Archive.h"
#include "document/pictures/GlobalBlock.h"
#include "document/pictures/PreviewDib.h"
#include "platform/mfc/ArchiveException.h"
#include "platform/mfc/MemFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::vector<std::uint8_t> bytes(data, data + size);
  CMemFile file(bytes.data(), static_cast<UINT>(bytes.size()));
  KxGlobalBlock dib;
  DWORD blockBytes = 0;
  try {
    CKxArchive archive(&file, CArchive::load);
    dib.Reset(ReadPreviewDib(archive, blockBytes));
  } catch (const CArchiveException&) {
    return 0;  // a block longer than the bytes: refused
  }
  if (!dib) return 0;

  CMemFile out;
  {
    CKxArchive archive(&out, CArchive::store);
    if (!WritePreviewDib(dib.Get(), archive)) std::abort();
    archive.Close();
  }
  const auto written = out.GetData();
  // The same block but for the file header's reserved words, written as 0.
  if (written.size() != 4 + blockBytes || std::memcmp(written.data(), data, 10) != 0 ||
      std::memcmp(written.data() + 14, data + 14, written.size() - 14) != 0)
    std::abort();
  return 0;
}
