// Raster images through the file roads: a drawing of images saved at every
// version this module writes, as .qnb and .qnw, and opened again keeps each
// image's rectangle, file name, display flags and scale, and its clip
// polygon where the body carries one (native bodies from 5.1).

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/object/ObjectRef.h"
#include "document/DataBase.h"
#include "entities/image/Image.h"
#include "tests/support/TempDir.h"

namespace {

using quarn::test::TempDir;
namespace fs = std::filesystem;

struct Version {
  int major;
  int minor;
};

CString Name(const fs::path& path) { return CString::FromUtf8(path.string()); }

// One image's values, used twice: ImageDrawing sets them and the test compares them with what was
// read. A field added here needs both steps, or it is never checked.
struct Sample {
  const char16_t* fileName;
  WORD display;
  double scale;
  KxPoint3d corner;
  double width;
  double height;
  std::vector<PlineVertex> clip;
};

// Values every form holds exactly (4-byte floats too).
const std::vector<Sample>& Samples() {
  // The three clips cover no polygon, a rectangle of four vertices and a triangle of three. The
  // list is static, so the reference handed out stays valid for every caller.
  static const std::vector<Sample> samples = {
      {u"plan.bmp", 9, 2.5, {1, 2, 0}, 4.0, 2.0, {}},
      {u"photo.png", 21, 0.5, {-3, 4, 0.5}, 1.5, 0.75, {{0, 0, 0, 0}, {10, 0, 0, 0}, {10, 5, 0, 0}, {0, 5, 0, 0}}},
      {u"tri.jpg", 5, 1.0, {0, 0, 0}, 1.0, 1.0, {{0, 0, 0, 0}, {8, 0, 0, 0}, {4, 6, 0, 0}}},
  };
  return samples;
}

KxObjectRef<CQUARNDataBase> ImageDrawing(Version version) {
  auto document = KxMakeObject<CQUARNDataBase>();
  document->NewDocument(true, false, false);
  document->SetNativeVersion(version.major, version.minor);
  for (const Sample& s : Samples()) {
    auto* image = new CKxImage;
    image->SetInsertionPointValue(s.corner);
    image->SetWidthValue(s.width);
    image->SetHeightValue(s.height);
    // The test creates no picture under this name, so what it can compare afterwards is the name,
    // not any pixels.
    image->LoadImage(s.fileName);
    image->SetDisplay(s.display);
    image->SetImageScaleValue(s.scale);
    image->SetClipVertices(s.clip);
    // The pointer is not kept after this. The images are added in the order of Samples(), which
    // the test relies on when it compares by index.
    document->GetModelEntities().Add(image);
  }
  return document;
}

// An entity that is no image stays in the result as a null pointer instead of being dropped, so
// index i still matches sample i and the test can report which one is wrong.
std::vector<const CKxImage*> Images(const CQUARNDataBase& document) {
  std::vector<const CKxImage*> images;
  const CKxObList& model = document.GetModelEntities();
  for (int i = 0; i < model.GetCount(); ++i)
    images.push_back(dynamic_cast<const CKxImage*>(model.GetAt(model.FindIndex(i))));
  return images;
}

// For example 5.0 gives false and 5.1 gives true for either extension, while 3.5 as .qnw is an
// internet body and gives false.
bool CarriesClip(Version version, const char* extension) {
  const bool internetBody =
      std::string(extension) == ".qnw" && (version.major < 3 || (version.major == 3 && version.minor < 6));
  return !internetBody && (version.major > 5 || (version.major == 5 && version.minor >= 1));
}

// The folder's global environment registers every class; the image alone is
// registered here, so that no other suite's stand-in for a code is replaced.
class ImageFile : public ::testing::TestWithParam<Version> {
 protected:
  static void SetUpTestSuite() { CKxImage::kKind.Register(); }
};

TEST_P(ImageFile, ImagesSurviveSaveAndOpen) {
  const Version version = GetParam();
  TempDir folder;
  for (const char* extension : {".qnb", ".qnw"}) {
    SCOPED_TRACE(extension);
    const fs::path path = folder / (std::string("images") + extension);
    // A new drawing for each extension, so the second save cannot be affected by the first.
    const auto written = ImageDrawing(version);
    ASSERT_TRUE(written->SaveFile(Name(path))) << "error " << written->GetFileError();

    const auto read = KxMakeObject<CQUARNDataBase>();
    ASSERT_TRUE(read->OpenFile(Name(path))) << "error " << read->GetFileError();
    const auto images = Images(*read);
    // Must stop the test on a mismatch, since the loop uses the same index for Samples().
    ASSERT_EQ(images.size(), Samples().size());
    for (std::size_t i = 0; i < images.size(); ++i) {
      SCOPED_TRACE(i);
      const Sample& s = Samples()[i];
      ASSERT_NE(images[i], nullptr);
      EXPECT_EQ(images[i]->GetImageFileName(), CString(s.fileName));
      EXPECT_EQ(images[i]->GetDisplay(), s.display);
      EXPECT_EQ(images[i]->GetImageScale(), s.scale);
      EXPECT_EQ(images[i]->GetInsertionPoint(), s.corner);
      EXPECT_EQ(images[i]->GetWidth(), s.width);
      EXPECT_EQ(images[i]->GetHeight(), s.height);
      const auto& clip = images[i]->GetClipVertices();
      // Two of the three samples were given a clip before the save, so an empty one here shows
      // that the body did not carry it.
      if (!CarriesClip(version, extension)) {
        EXPECT_TRUE(clip.empty());
        continue;
      }
      // Equal sizes are needed before the vertices are indexed. For plan.bmp both are 0 and the
      // loop below does not run.
      ASSERT_EQ(clip.size(), s.clip.size());
      for (std::size_t v = 0; v < clip.size(); ++v) EXPECT_EQ(clip[v].GetPoint(), s.clip[v].GetPoint()) << v;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Versions, ImageFile,
                         ::testing::Values(Version{3, 1}, Version{3, 5}, Version{3, 6}, Version{3, 7}, Version{4, 0},
                                           Version{4, 5}, Version{4, 6}, Version{4, 7}, Version{5, 0}, Version{5, 1}),
                         [](const auto& info) {
                           // A test name may not contain a dot, so 5.1 becomes 5 * 10 + 1, or V51.
                           // Names stay distinct while the minor is a single digit: 4.10 would
                           // collide with 5.0.
                           std::string name = "V";
                           name += std::to_string(info.param.major * 10 + info.param.minor);
                           return name;
                         });

}  // namespace
