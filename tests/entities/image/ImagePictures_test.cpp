// Image entities as the document's pictures see them: which pictures they
// show decides what the purge keeps, through kxImages and kxDocument alike.

#include <gtest/gtest.h>

#include <vector>

#include "core/automation/TypeLibrary.h"
#include "document/DataBase.h"
#include "document/layouts/LayOut.h"
#include "document/layouts/LayOutList.h"
#include "document/pictures/DocumentPictures.h"
#include "document/pictures/PackedDib.h"
#include "document/tables/DrawingTables.h"
#include "entities/image/Image.h"
#include "platform/com/ComRef.h"
#include "tests/entities/common/EntityTestSupport.h"
#include "tests/support/LateBoundClient.h"

namespace {

// A BMP file of one 24-bit pixel.
std::vector<BYTE> OnePixelBitmap() {
  std::vector<BYTE> dib(40 + 4, 0);
  dib[0] = 40;
  dib[4] = 1;
  dib[8] = 1;
  dib[12] = 1;
  dib[14] = 24;
  return KxBitmapFileOfPackedDib(dib);
}

class ImagePictures : public quarn::test::EntityDrawing, protected quarn::test::LateBoundClient {
 protected:
  ImagePictures() {
    EXPECT_TRUE(KxLoadTypeInfos(9));
    for (const char16_t* name : {u"C:\\pics\\model.bmp", u"layout.bmp", u"erased.bmp", u"spare.bmp"})
      EXPECT_NE(Pictures().AddPictureToList(name, OnePixelBitmap(), false), nullptr) << CString(name);
    // Named by other paths and cases than the list's: the file-name part
    // ignoring case is what matches.
    Show(document->GetModelEntities(), u"D:\\elsewhere\\MODEL.BMP");
    Show(KxDrawingTables::Of(*document).GetLayouts().Add(u"Plan")->GetEntities(), u"Layout.Bmp");
    Show(document->GetModelEntities(), u"erased.bmp")->SetDeleted(TRUE);
  }
  ~ImagePictures() override { KxReleaseTypeInfos(); }

  KxPictureList& Pictures() const { return KxDocumentPictures::Of(*document).GetList(); }

  static CKxImage* Show(CKxObList& list, const char16_t* name) {
    auto* image = new CKxImage;
    list.Add(image);
    image->SetImageFileNameValue(CString(name));
    return image;
  }

  std::vector<CString> Names() const {
    std::vector<CString> names;
    for (int i = 0; i < Pictures().GetCount(); ++i) names.push_back(Pictures().GetAt(i).name);
    return names;
  }
};

TEST_F(ImagePictures, AnImageEntityNamesThePictureItShows) {
  EXPECT_TRUE(document->IsPictureUsed(u"model.bmp"));
  EXPECT_TRUE(document->IsPictureUsed(u"C:\\other\\layout.BMP"));
  EXPECT_FALSE(document->IsPictureUsed(u"erased.bmp"));  // only an erased image shows it
  EXPECT_FALSE(document->IsPictureUsed(u"spare.bmp"));
}

TEST_F(ImagePictures, ImagesPurgeKeepsWhatLiveImagesShowAndAnswersTheCount) {
  const KxComRef<kxImages> images = KxComRef<kxImages>::Attach(KxDocumentPictures::Of(*document).GetCollection());
  ASSERT_TRUE(images);
  EXPECT_EQ(Get(*images.get(), u"Count").lVal, 4);
  EXPECT_EQ(Call(*images.get(), u"Purge", DISPATCH_METHOD, {}).lVal, 2);
  EXPECT_EQ(Names(), (std::vector<CString>{u"C:\\pics\\model.bmp", u"layout.bmp"}));
  // Nothing more to purge.
  EXPECT_EQ(Call(*images.get(), u"Purge", DISPATCH_METHOD, {}).lVal, 2);
}

TEST_F(ImagePictures, TheDocumentsImagesPurgeDoesTheSame) {
  CVariant out;
  ASSERT_EQ(document->Purge(u"images", out.out()), S_OK);
  EXPECT_EQ(Names(), (std::vector<CString>{u"C:\\pics\\model.bmp", u"layout.bmp"}));
}

}  // namespace
