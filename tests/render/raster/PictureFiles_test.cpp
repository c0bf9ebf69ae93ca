// A drawing's pictures in every image format: the picture list reads them
// through the render layer's files and exports them the same way, and without
// those files it knows bitmap files only.

#include "render/document/PictureFiles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "annotation/AnnotationClasses.h"
#include "core/object/ObjectRef.h"
#include "document/DataBase.h"
#include "document/pictures/DocumentPictures.h"
#include "document/pictures/PictureList.h"
#include "document/tables/automation/ImageDef.h"
#include "document/tables/automation/Images.h"
#include "entities/EntityClasses.h"
#include "entities/image/Image.h"
#include "platform/com/Bstr.h"
#include "render/raster/BitmapFile.h"
#include "render/raster/DibColours.h"
#include "tests/document/DocumentTestSupport.h"
#include "tests/render/raster/DibFixtures.h"
#include "tests/support/ScopedEnvironment.h"
#include "tests/support/TempDir.h"

namespace quarn::test {
namespace {

// A 24-bit DIB of one colour, which a JPEG keeps within a few levels.
std::vector<BYTE> FlatDib(LONG width, LONG height, BYTE red, BYTE green, BYTE blue) {
  std::vector<BYTE> bytes = MakeDibBytes({width, height, 24});
  const std::size_t stride = (static_cast<std::size_t>(width) * 3 + 3) / 4 * 4;
  for (LONG y = 0; y < height; ++y)
    for (LONG x = 0; x < width; ++x) {
      BYTE* pixel = bytes.data() + 40 + y * stride + x * 3;
      pixel[0] = blue;
      pixel[1] = green;
      pixel[2] = red;
    }
  return bytes;
}

int LargestDifference(const std::vector<BYTE>& a, const std::vector<BYTE>& b) {
  if (a.size() != b.size()) return 256;
  int largest = 0;
  for (std::size_t i = 0; i < a.size(); ++i) largest = std::max(largest, std::abs(int{a[i]} - int{b[i]}));
  return largest;
}

class PictureFiles : public ::testing::Test {
 protected:
  PictureFiles() { environment.Set("QUARN_INSTALL_DIR", QUARN_IMAGE_MODULE_DIR); }

  CString PathOf(const std::string& name) const { return CString((dir / name).u16string().c_str()); }
  CString PathOfName(const CString& name) const { return PathOf(name.ToUtf8()); }
  // Finds names in the test's folder only, as the document's search would.
  KxPictureList::Context Context(const KxPictureFiles* with) const {
    KxPictureList::Context context;
    context.findFile = [this](const CString& name) { return PathOfName(KxPictureKey(name)); };
    context.files = with;
    return context;
  }

  ScopedEnvironment environment;
  TempDir dir;
  KxRenderPictureFiles files;
};

TEST_F(PictureFiles, PicturesOfEveryFormatJoinTheList) {
  struct Case {
    const char* name;
    WORD bitCount;
    LONG width;
    LONG height;
  };
  const Case cases[] = {
      {"a.png", 24, 9, 4}, {"b.tif", 24, 5, 7}, {"c.TGA", 24, 6, 3}, {"d.gif", 8, 7, 5}, {"e.bmp", 4, 3, 2},
  };
  KxPictureList list;
  for (const Case& c : cases) {
    const Block source(MakeDibBytes({c.width, c.height, c.bitCount}));
    ASSERT_TRUE(SaveDIBToFile(source.get(), PathOf(c.name), 75, -1)) << c.name;
    const HGLOBAL dib = list.AddPicture(CString(u"C:/elsewhere/") + CString(c.name), Context(&files));
    ASSERT_NE(dib, nullptr) << c.name;
    const int index = list.FindPictureIndex(CString(c.name));
    ASSERT_GE(index, 0) << c.name;
    const KxPictureList::Picture& picture = list.GetAt(index);
    EXPECT_EQ(picture.rgb, DIBToRGBBuffer(source.get())) << c.name;
    EXPECT_EQ(DIBToRGBBuffer(dib), DIBToRGBBuffer(source.get())) << c.name;
  }
  EXPECT_EQ(list.GetCount(), 5);
}

TEST_F(PictureFiles, JpegAndKeyedPicturesKeepTheirQualityAndKey) {
  const Block source(FlatDib(16, 8, 200, 90, 30));
  ASSERT_TRUE(SaveDIBToFile(source.get(), PathOf("flat.jpg"), 90, -1));
  KxPictureList list;
  ASSERT_NE(list.AddPicture(u"flat.jpg", Context(&files)), nullptr);
  const KxPictureList::Picture& picture = list.GetAt(0);
  EXPECT_EQ(picture.rgb.size(), 16u * 8u * 3u);
  EXPECT_LE(LargestDifference(picture.rgb, DIBToRGBBuffer(source.get())), 4);
  EXPECT_EQ(picture.quality, 90);
  EXPECT_EQ(picture.transparency, -1);

  // A key colour stored with a picture comes back as its transparency.
  const Block keyed(MakeDibBytes({5, 5, 24}));
  ASSERT_TRUE(SaveDIBToFile(keyed.get(), PathOf("keyed.png"), 75, RGB(10, 200, 30)));
  ASSERT_NE(list.AddPicture(u"keyed.png", Context(&files)), nullptr);
  EXPECT_EQ(list.GetAt(1).transparency, RGB(10, 200, 30));
  EXPECT_EQ(list.GetAt(1).quality, 75);
}

TEST_F(PictureFiles, WithoutFilesOnlyBitmapsLoad) {
  const Block source(MakeDibBytes({4, 4, 24}));
  ASSERT_TRUE(SaveDIBToFile(source.get(), PathOf("p.png"), 75, -1));
  ASSERT_TRUE(SaveDIBToFile(source.get(), PathOf("p.bmp"), 75, -1));
  KxPictureList list;
  EXPECT_EQ(list.AddPicture(u"p.png", Context(nullptr)), nullptr);
  EXPECT_NE(list.AddPicture(u"p.bmp", Context(nullptr)), nullptr);
  // The unread one keeps its entry, which a reader filling it in later takes.
  ASSERT_EQ(list.GetCount(), 2);
  EXPECT_NE(list.AddPicture(u"p.png", Context(&files)), nullptr);
  EXPECT_EQ(list.GetCount(), 2);
  EXPECT_EQ(list.GetAt(0).rgb, DIBToRGBBuffer(source.get()));
}

// A control that hands the document the render layer's image files, or none.
class FilesControl : public RecordingControl {
 public:
  const KxPictureFiles* GetPictureFiles() const override { return files; }
  const KxPictureFiles* files = nullptr;
};

TEST_F(PictureFiles, ExportWritesTheListedPictureInTheNamedFormat) {
  const Block source(MakeDibBytes({6, 5, 24}));
  ASSERT_TRUE(SaveDIBToFile(source.get(), PathOf("brick.png"), 75, -1));
  FilesControl control;
  control.files = &files;
  const auto document = KxMakeObject<CQUARNDataBase>(&control);
  KxDocumentPictures& pictures = KxDocumentPictures::Of(*document);
  ASSERT_NE(pictures.GetList().AddPicture(u"brick.png", Context(&files)), nullptr);
  pictures.GetList().SetQualityAt(0, 60);

  auto* images = new CkxImages(&pictures);
  kxImageDef* item = nullptr;
  ASSERT_EQ(images->get_Item(0, &item), S_OK);
  ASSERT_NE(item, nullptr);
  const auto exportTo = [&](const std::string& name) {
    LONG success = -1;
    const CBstr path(PathOf(name).GetString());
    EXPECT_EQ(item->ExportToFile(path.get(), &success), S_OK) << name;
    return success;
  };
  for (const char* name : {"out.bmp", "out.tif", "out.tga", "out.PNG"}) {
    ASSERT_EQ(exportTo(name), 1) << name;
    DWORD quality = 0;
    LONG key = 0;
    const Block back(ReadImageFile(PathOf(name), quality, key, false));
    ASSERT_TRUE(back) << name;
    EXPECT_EQ(DIBToRGBBuffer(back.get()), DIBToRGBBuffer(source.get())) << name;
  }
  EXPECT_EQ(exportTo("out.xyz"), 0);
  EXPECT_EQ(exportTo("x"), 0);

  // A control without image files writes nothing, and neither does a
  // collection cut off from its pictures.
  control.files = nullptr;
  EXPECT_EQ(exportTo("none.bmp"), 0);
  control.files = &files;
  images->SetTable(nullptr);
  EXPECT_EQ(exportTo("gone.bmp"), 0);
  item->Release();
  images->Release();
}

// A package of the drawing takes in the files its image entities name, of
// any kind the control's image files read, and writes each under its bare
// name in its own format; the image then names the bare file.
TEST_F(PictureFiles, APackageWritesThePicturesOfEveryKind) {
  KxRegisterEntityClasses();
  KxRegisterAnnotationClasses();
  const Block source(MakeDibBytes({6, 5, 24}));
  ASSERT_TRUE(SaveDIBToFile(source.get(), PathOf("brick.png"), 75, -1));
  ASSERT_TRUE(SaveDIBToFile(source.get(), PathOf("tile.tga"), 75, -1));
  FilesControl control;
  control.files = &files;
  const auto document = KxMakeObject<CQUARNDataBase>(&control);
  document->NewDocument(true, false, false);
  // The drawing's folder is where its pictures are found.
  document->SetFileName(PathOf("plan.qnb"));
  for (const char16_t* name : {u"C:/elsewhere/brick.png", u"tile.tga"}) {
    auto* image = new CKxImage;
    document->GetModelEntities().Add(image);
    image->SetImageFileNameValue(CString(name));
  }
  std::filesystem::create_directory(dir / "package");
  CStringArray written;
  ASSERT_EQ(document->ExportDistributionPackage(PathOf("package"), u".qnb", 501, written), 1);
  std::vector<std::string> names;
  for (INT_PTR i = 0; i < written.GetSize(); ++i) names.push_back(written[i].ToUtf8());
  EXPECT_EQ(names, (std::vector<std::string>{"brick.png", "tile.tga", "plan.qnb"}));
  for (const char* name : {"package/brick.png", "package/tile.tga"}) {
    DWORD quality = 0;
    LONG key = 0;
    const Block back(ReadImageFile(PathOf(name), quality, key, false));
    ASSERT_TRUE(back) << name;
    EXPECT_EQ(DIBToRGBBuffer(back.get()), DIBToRGBBuffer(source.get())) << name;
  }
  // Without the control's image files only bitmaps travel.
  control.files = nullptr;
  std::filesystem::create_directory(dir / "bare");
  CStringArray bare;
  ASSERT_EQ(document->ExportDistributionPackage(PathOf("bare"), u".qnb", 501, bare), 1);
  ASSERT_EQ(bare.GetSize(), 1);
  EXPECT_EQ(bare[0], CString(u"plan.qnb"));
  document->SetControl(nullptr);
}

}  // namespace
}  // namespace quarn::test
