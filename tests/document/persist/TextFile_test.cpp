// Texts through the file roads: a drawing of texts saved at every version
// this module writes, as .qnb and .qnw, and opened again keeps every field
// its records carry there (flag, width factor and alignment point from 3.8);
// a user style of a shape font and one of a TrueType face come back with
// their fonts.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "annotation/text/Text.h"
#include "annotation/textstyles/TextStyle.h"
#include "annotation/textstyles/TextStyleList.h"
#include "core/object/ListMembers.h"
#include "core/object/ObjectRef.h"
#include "document/DataBase.h"
#include "tests/annotation/shapefonts/ShapeFontImages.h"
#include "tests/support/TempDir.h"

namespace {

using quarn::test::TempDir;
namespace fs = std::filesystem;

struct Version {
  int major;
  int minor;
};

CString Name(const fs::path& path) { return CString::FromUtf8(path.string()); }

// Samples() fills this by position, so the field order must match the rows there. The fields from
// flag to alignment are the ones the test expects back only from 3.8.
struct Sample {
  const char16_t* string;
  const char16_t* style;
  KxPoint3d insertion;
  double height;
  double rotation;
  WORD hor;
  WORD ver;
  WORD flag;
  double widthFactor;
  KxPoint3d alignment;
};

// Values every form holds exactly (4-byte floats too).
const std::vector<Sample>& Samples() {
  // Order matters: the test pairs text i of the opened drawing with row i, and at its end measures
  // texts[0] as the TrueType text and texts[1] as the shape-font one. The first row holds flag 0,
  // width factor 1.0 and a zero alignment point, the same values an older record gives back; only
  // the other two rows can tell carried from dropped.
  static const std::vector<Sample> samples = {
      {u"Plan %%c 12", u"Faces", {1.5, -2.25, 0.5}, 2.5, 0.5, 0, 8, 0, 1.0, {}},
      {u"\u00C9t\u00E9", u"Shapes", {-3, 4, 0}, 0.75, 0.0, 6, 24, 2, 0.75, {4, 5, 0}},
      {u"Title", u"STANDARD", {0, 0, 0}, 4.0, 1.25, 2, 100, 4, 2.0, {-1, 0.5, 0}},
  };
  return samples;
}

bool From38(Version v) { return v.major > 3 || (v.major == 3 && v.minor >= 8); }

void WriteFont(const fs::path& path) {
  using quarn::test::ShapeDefinition;
  // A small font with shapes for codes 65 and 63. The 10 given to Description is the height the
  // test later reads back as aboveHeight.
  const auto bytes =
      quarn::test::ShapeFileImage({quarn::test::Description(10, 2), ShapeDefinition{65, "A", {1, 0x44, 0}},
                                   ShapeDefinition{63, "q", {1, 0x20, 0}}});
  // The unnamed stream is destroyed at the end of this statement, which closes the file, so the
  // font is complete on disk when the function returns.
  std::ofstream(path, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// Builds a new drawing on each call, set to the version it will be saved as. The texts refer to
// their styles by name only, and the two user styles are added before any text names them.
KxObjectRef<CQUARNDataBase> TextDrawing(Version version) {
  auto document = KxMakeObject<CQUARNDataBase>();
  document->NewDocument(true, false, false);
  document->SetNativeVersion(version.major, version.minor);
  // The font is named without folder or extension, while the file on disk is hand.shx; opening has
  // to find it from the bare name.
  KxAddTextStyle(document->GetTextStyles(), u"Shapes")->SetFontFileValue(u"hand");
  KxAddTextStyle(document->GetTextStyles(), u"Faces")->SetFontFileValue(u"Arial");
  for (const Sample& s : Samples()) {
    auto* text = new CKxText(s.insertion, CString(s.string));
    text->SetStyleNameValue(s.style);
    text->SetHeightValue(s.height);
    text->SetRotationValue(s.rotation);
    text->SetHorJustifyValue(s.hor);
    text->SetVerJustifyValue(s.ver);
    text->SetFlagValue(s.flag);
    text->SetWidthFactorValue(s.widthFactor);
    text->SetAlignmentPointValue(s.alignment);
    // The drawing's entity list takes the text created above; nothing here deletes it.
    document->GetModelEntities().Add(text);
  }
  return document;
}

// Collects the texts in the order the entity list gives them. The pointers are borrowed, so they
// may be used only while the document lives.
std::vector<const CKxText*> Texts(const CQUARNDataBase& document) {
  std::vector<const CKxText*> texts;
  for (const CKxText& text : KxLiveMembers<CKxText>(document.GetModelEntities())) texts.push_back(&text);
  return texts;
}

class TextFile : public ::testing::TestWithParam<Version> {
 protected:
  // GoogleTest runs this once before the first test of the suite, so the text class is registered
  // before any drawing is written or read.
  static void SetUpTestSuite() { CKxText::kKind.Register(); }
};

TEST_P(TextFile, TextsSurviveSaveAndOpen) {
  const Version version = GetParam();
  TempDir folder;
  // The font must lie in the folder of the drawing before that is opened, because the shape style
  // is expected to find it there.
  WriteFont(folder / "hand.shx");
  for (const char* extension : {".qnb", ".qnw"}) {
    SCOPED_TRACE(extension);
    const fs::path path = folder / (std::string("texts") + extension);
    // Each extension gets a drawing built afresh, so nothing the first save did to its document
    // can reach the second.
    const auto written = TextDrawing(version);
    ASSERT_TRUE(written->SaveFile(Name(path))) << "error " << written->GetFileError();

    const auto read = KxMakeObject<CQUARNDataBase>();
    // The open road, which gives the drawing its name and so its folder.
    ASSERT_EQ(1, read->OpenFileGuarded(Name(path), 0, 0)) << "error " << read->GetFileError();
    const auto texts = Texts(*read);
    // Stops here on a wrong count, since the loop below indexes Samples() by the position of the
    // text read.
    ASSERT_EQ(texts.size(), Samples().size());
    for (std::size_t i = 0; i < texts.size(); ++i) {
      SCOPED_TRACE(i);
      const Sample& s = Samples()[i];
      const CKxText& t = *texts[i];
      EXPECT_EQ(t.GetTextString(), CString(s.string));
      EXPECT_EQ(t.GetStyleName(), CString(s.style));
      EXPECT_EQ(t.GetInsertionPoint(), s.insertion);
      EXPECT_EQ(t.GetHeight(), s.height);
      EXPECT_EQ(t.GetRotation(), s.rotation);
      EXPECT_EQ(t.GetHorJustify(), s.hor);
      EXPECT_EQ(t.GetVerJustify(), s.ver);
      // Before 3.8 the text comes back with defaults: the second sample, saved at 3.7, returns
      // flag 0 instead of 2, width factor 1.0 instead of 0.75 and alignment point (0, 0, 0)
      // instead of (4, 5, 0). The justify values above are compared at every version.
      const bool carried = From38(version);
      EXPECT_EQ(t.GetFlag(), carried ? s.flag : 0);
      EXPECT_EQ(t.GetWidthFactor(), carried ? s.widthFactor : 1.0);
      EXPECT_EQ(t.GetAlignmentPoint(), carried ? s.alignment : KxPoint3d{});
    }

    // Both user styles come back with their fonts: the shape font found
    // beside the drawing, the face among the installed ones.
    CKxTextStyle* shapes = read->GetTextStyles().FindName(u"Shapes");
    CKxTextStyle* faces = read->GetTextStyles().FindName(u"Faces");
    ASSERT_NE(nullptr, shapes);
    ASSERT_NE(nullptr, faces);
    shapes->Update();
    faces->Update();
    EXPECT_TRUE(shapes->IsShapeFont());
    EXPECT_TRUE(shapes->CreateFont());
    // The 10 comes from WriteFont, so a match shows that hand.shx itself was loaded and not some
    // substitute font.
    EXPECT_EQ(10, shapes->GetShapeFont().aboveHeight);
    EXPECT_FALSE(faces->IsShapeFont());
    EXPECT_EQ(CString(u"Arial"), faces->GetFontFile());
    C_extents box;
    // Texts() hands out const pointers, hence the casts. A result of 1 is expected for both kinds
    // of font.
    EXPECT_EQ(1, const_cast<CKxText*>(texts[0])->GetExtents(box, TRUE)) << "a TrueType text measures";
    EXPECT_EQ(1, const_cast<CKxText*>(texts[1])->GetExtents(box, TRUE)) << "a shape-font text measures";
  }
}

// Four versions lie below 3.8 and seven from it on, with 3.7 and 3.8 on either side of the change.
INSTANTIATE_TEST_SUITE_P(Versions, TextFile,
                         ::testing::Values(Version{3, 1}, Version{3, 5}, Version{3, 6}, Version{3, 7}, Version{3, 8},
                                           Version{4, 0}, Version{4, 5}, Version{4, 6}, Version{4, 7}, Version{5, 0},
                                           Version{5, 1}),
                         [](const auto& info) {
                           // GoogleTest allows no dot in a test name, so 3.8 becomes V38. The
                           // names stay unique as long as minor numbers are below 10.
                           std::string name = "V";
                           name += std::to_string(info.param.major * 10 + info.param.minor);
                           return name;
                         });

}  // namespace
