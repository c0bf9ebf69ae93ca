// The picture-list record: a count, then per picture its name, from 4.7 its
// quality and key colour, and its DIB block (u32 n, then n bytes of a BMP
// file; n = 0 for none). A DIB block whose bitmap disagrees with n or with its
// own header is a damaged picture: its n bytes are consumed, the picture is
// dropped and the rest of the record is read.

#include "core/archive/Archive.h"
#include "core/archive/ArchiveValues.h"
#include "document/pictures/DibBlock.h"
#include "document/pictures/DibPixels.h"
#include "document/pictures/PictureDib.h"
#include "document/pictures/PictureList.h"
#include "document/tables/TableArchive.h"

namespace {

bool HasQualityFields(const CKxArchive& archive) { return archive.IsAtLeast(4, 7); }

}  // namespace

void KxPictureList::ReadPictureList(CKxArchive& archive, const Context& context) {
  FreePictureList();
  LONG count = 0;
  archive >> count;
  if (count <= 0) return;
  const bool qualityFields = HasQualityFields(archive);
  // The least a picture takes: a one-byte name length and the DIB block's n.
  KxCheckRecordsFit(archive, static_cast<ULONGLONG>(count), qualityFields ? 13 : 5);
  for (LONG i = 0; i < count; ++i) {
    Picture picture{CString(), {}, {}, kDefaultQuality, kNoTransparency};
    ReadCStringFromArchive(picture.name, archive);
    if (qualityFields) archive >> picture.quality >> picture.transparency;
    const std::vector<BYTE> file = KxReadDibBlock(archive);
    std::optional<KxLoadedDib> loaded;
    if (!file.empty()) {
      loaded = KxLoadDibFromBitmapFile(file);
      if (!loaded) continue;
    }
    const int existing = FindPictureIndex(picture.name);
    if (existing >= 0) {
      if (GetAt(existing).dib) continue;
      RemovePictureAt(existing);
    }
    if (loaded) {
      if (KxDibIsMonochrome(loaded->layout))
        KxPictureMonochromeColor(*loaded, picture.transparency);
      else if (!qualityFields)
        KxPictureTransparentColor(*loaded, picture.transparency);
      picture.rgb = KxPictureRgbCopy(*loaded, context.monochromeCopies);
      picture.dib = std::move(loaded->block);
    }
    m_pictures.push_back(std::move(picture));
  }
}

void KxPictureList::WritePictureList(CKxArchive& archive, bool writeNoPictures) const {
  if (writeNoPictures) {
    archive << LONG{0};
    return;
  }
  archive << static_cast<LONG>(m_pictures.size());
  const bool qualityFields = HasQualityFields(archive);
  for (const Picture& picture : m_pictures) {
    WriteCStringToArchive(picture.name, archive);
    if (qualityFields) archive << picture.quality << picture.transparency;
    KxWriteDibBlock(archive, picture.dib.Get());
  }
}
