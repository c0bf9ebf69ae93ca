// The pictures: enhanced and Windows metafiles, read as entities and written
// by rendering the active layout, and the raster images, read as a drawing of
// one image entity and written by rendering too, through the control's image
// files. No metafile loader or writer is part of this build, so those entries
// have none (the roads say so); the layers that bring them register theirs
// over these.

#include "document/DataBase.h"
#include "document/entities/EntityList.h"
#include "document/formats/BuiltInFormats.h"
#include "document/formats/FileFormats.h"
#include "document/roads/RasterPicture.h"
#include "platform/com/SafeArray.h"
#include "platform/com/Variant.h"
#include "typelib/generated/fileerrors_constants.h"

namespace {

// The origin as a client point, the image's insertion point.
CVariant OriginPoint() {
  SAFEARRAY* array = SafeArrayCreateVector(VT_R8, 0, 3);
  if (!array) return CVariant();
  return CVariant::AttachArray(array, VT_R8);
}

// A new drawing of one image entity at the origin, scale 1, in the Model.
int OpenImageDrawing(CQUARNDataBase& document, const CString& path, WORD) {
  document.InitDefaultTables();
  document.SetActiveLayOut(nullptr);
  auto* entities = dynamic_cast<CKxEntityList*>(&document.GetActiveEntities());
  const CVariant origin = OriginPoint();
  if (!entities || !entities->AddImage(path, origin.get(), 1.0, true)) {
    document.SetFileError(KX_ERR_FILE_ACCESSDENIED);
    return 0;
  }
  return 1;
}

KxFileFormat Metafile(const char16_t* key, const char16_t* openLabel, int openPlace, const char16_t* saveLabel,
                      int savePlace) {
  return {.key = key,
          .openListing = KxOpenListing::kDrawing,
          .openLabel = openLabel,
          .openPlace = openPlace,
          .saveChoices = {{saveLabel, u""}},
          .savePlace = savePlace};
}

KxFileFormat RasterImage(const char16_t* key, const char16_t* saveLabel, int openPlace, int savePlace) {
  return {.key = key,
          .read = OpenImageDrawing,
          .write = KxSaveRasterPicture,
          .openListing = KxOpenListing::kPicture,
          .openPlace = openPlace,
          .saveChoices = {{saveLabel, u""}},
          .savePlace = savePlace};
}

}  // namespace

void KxAddPictureFormats(KxFileFormats& formats) {
  formats.Register(Metafile(u".EMF", u"EMF Files", 60, u"EMF (*.emf)", 90));
  formats.Register(Metafile(u".WMF", u"WMF Files", 70, u"WMF (*.wmf)", 80));
  formats.Register(RasterImage(u".BMP", u"BMP (*.bmp)", 100, 100));
  formats.Register(RasterImage(u".GIF", u"GIF (*.gif)", 110, 110));
  formats.Register(RasterImage(u".JPG", u"JPG (*.jpg)", 120, 120));
  formats.Register(RasterImage(u".TIF", u"TIF (*.tif)", 130, 130));
  formats.Register(RasterImage(u".TGA", u"TGA (*.tga)", 140, 150));
  formats.Register(RasterImage(u".PNG", u"PNG (*.png)", 150, 140));
}
