/*
 * Converts a packed DIB in memory to the length-prefixed BMP image of native files, and reads such
 * an image back with its file header still in front.
 */
#include "document/pictures/DibBlock.h"

#include <limits>

#include "core/archive/Archive.h"
#include "core/archive/ArchiveValues.h"
#include "document/pictures/GlobalBlock.h"
#include "document/pictures/PackedDib.h"
#include "document/tables/TableArchive.h"

std::vector<BYTE> KxReadDibBlock(CKxArchive& archive) {
  DWORD size = 0;
  archive >> size;
  KxCheckRecordsFit(archive, size, 1);
  std::vector<BYTE> bytes(size);
  if (size != 0) KxReadExact(archive, bytes.data(), size);
  return bytes;
}

bool KxWriteDibBlock(CKxArchive& archive, HGLOBAL dib) {
  if (!dib) {
    archive << DWORD{0};
    return false;
  }
  const KxGlobalBytes bytes(dib);
  const auto layout = KxCheckPackedDib(bytes.Bytes());
  // Sized from the layout, not from the memory block, so bytes behind the pixels are not written.
  const std::size_t dibBytes = layout ? layout->PixelOffset() + layout->pixelBytes : 0;
  // Only sound DIBs are written; anything else is stored as no picture.
  if (!layout || dibBytes > std::numeric_limits<DWORD>::max() - kBitmapFileHeaderBytes) {
    archive << DWORD{0};
    return false;
  }
  // A 40-byte header without masks or colour table and 8 bytes of pixels make dibBytes 48,
  // fileBytes 62 and a pixel offset of 54.
  const DWORD fileBytes = static_cast<DWORD>(kBitmapFileHeaderBytes + dibBytes);
  archive << fileBytes;
  archive << kBitmapFileType << fileBytes << WORD{0} << WORD{0}
          << static_cast<DWORD>(kBitmapFileHeaderBytes + layout->PixelOffset());
  archive.Write(bytes.Bytes().data(), static_cast<UINT>(dibBytes));
  return true;
}
