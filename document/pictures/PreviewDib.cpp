/*
 * Moves the preview between an archive's DIB block and a packed DIB in global memory. An archive
 * running the wrong way throws before anything is read or written.
 */
#include "document/pictures/PreviewDib.h"

#include <vector>

#include "core/archive/Archive.h"
#include "document/pictures/DibBlock.h"
#include "document/pictures/GlobalBlock.h"
#include "document/pictures/PackedDib.h"
#include "platform/mfc/ArchiveException.h"

HGLOBAL ReadPreviewDib(CKxArchive& archive, DWORD& blockBytes) {
  if (!archive.IsLoading()) AfxThrowArchiveException(CArchiveException::writeOnly);
  const std::vector<BYTE> file = KxReadDibBlock(archive);
  // Set before the checks, so the caller learns the size of a damaged picture too.
  blockBytes = static_cast<DWORD>(file.size());
  const auto dib = KxPackedDibOfBitmapFile(file);
  // An empty block, n = 0, also ends here.
  if (!dib) return nullptr;
  // Bytes past the pixels are sizes that disagree too: the picture is damaged.
  const auto layout = KxCheckPackedDib(*dib);
  if (!layout || layout->PixelOffset() + layout->pixelBytes != dib->size()) return nullptr;
  // Ownership passes to the caller; null when the allocation fails.
  return KxGlobalBlock::CopyOf(*dib).Release();
}

HGLOBAL ReadPreviewDib(CKxArchive& archive) {
  DWORD blockBytes = 0;
  return ReadPreviewDib(archive, blockBytes);
}

bool WritePreviewDib(HGLOBAL dib, CKxArchive& archive) {
  if (!archive.IsStoring()) AfxThrowArchiveException(CArchiveException::readOnly);
  return KxWriteDibBlock(archive, dib);
}
