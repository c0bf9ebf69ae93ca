// A drawing of texts converted by the host to every native version, plain
// and compressed, and reopened: string, style, point, height, rotation and
// justification come back from every version, the flag, width factor and
// alignment point from 3.8 on; the user styles of a shape font and of a
// TrueType face keep their fonts' names.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "annotation/text/Text.h"
#include "annotation/textstyles/TextStyle.h"
#include "annotation/textstyles/TextStyleList.h"
#include "control/exports/FileVersionName.h"
#include "control/module/ModuleClasses.h"
#include "core/object/ListMembers.h"
#include "core/object/ObjectRef.h"
#include "document/DataBase.h"
#include "tests/support/ScopedEnvironment.h"
#include "tests/support/TempDir.h"
#include "tests/tools/quarn/NativeVersionNames.h"
#include "tools/quarn/HostCommands.h"

namespace {

using quarn::test::kNativeVersionNames;

// Saves a drawing of two texts in two user styles, converts it to the native versions with both
// extensions, and compares each reopened text with its row of Samples. The rows are both the input
// and the expected values, paired with the texts by their order in the model. The flag, width
// factor and alignment point are expected at defaults in versions before 3.8. The styles are
// looked up by name and checked for their font names before the texts are compared.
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

// Values a 4-byte float holds exactly.
const std::vector<Sample>& Samples() {
  // Built on the first call and kept, so the references handed out stay valid. The two rows differ
  // in every field, so values swapped between the texts would show.
  static const std::vector<Sample> samples = {
      {u"Room %%d 12", u"Faces", {1.5, -2.0, 3.0}, 2.5, 0.5, 6, 100, 2, 0.75, {4.0, 5.0, 3.0}},
      {u"\u00C5land", u"Shapes", {-8, 0.25, 0}, 0.5, 6.0, 2, 0, 4, 1.5, {-1, -1, 0}},
  };
  return samples;
}

class TextConvert : public testing::Test {
 protected:
  TextConvert() {
    KxRegisterModuleClasses();
    env.Set("QUARN_TEMP_DIR", temp.path().string());
  }

  std::string Path(const std::string& name) const { return (temp / name).string(); }

  // Made before env and destroyed after it, so the variable does not name a directory already
  // gone.
  quarn::test::TempDir temp;
  quarn::test::ScopedEnvironment env;
};

TEST_F(TextConvert, EveryVersionKeepsTheFieldsItsRecordsCarry) {
  auto source = KxMakeObject<CQUARNDataBase>();
  source->NewDocument(true, false, false);
  // Both styles are added before the texts that refer to them by name.
  KxAddTextStyle(source->GetTextStyles(), u"Shapes")->SetFontFileValue(u"hand");
  KxAddTextStyle(source->GetTextStyles(), u"Faces")->SetFontFileValue(u"Arial");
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
    text->SetLayerNameText(u"0");
    source->GetModelEntities().Add(text);
  }
  const std::string original = Path("texts.qnb");
  ASSERT_TRUE(source->SaveFile(CString::FromUtf8(original))) << source->GetFileError();

  for (const char* name : kNativeVersionNames) {
    for (const char* extension : {".qnb", ".qnw"}) {
      SCOPED_TRACE(std::string(name) + extension);
      const std::string converted = Path(std::string("texts-") + name + extension);
      // New streams for each conversion, so the message printed on a failure belongs to that run
      // alone.
      std::ostringstream out, err;
      ASSERT_EQ(0, KxRunHostCommand({"convert", original, converted, "--version", name}, out, err, false)) << err.str();
      const KxNativeVersion version = *KxNativeVersionFromName(CString::FromUtf8(name).View());
      // 3.7 gives false, 3.8 passes on the minor number, and 4.0 passes on the major number alone.
      const bool from38 = version.major > 3 || (version.major == 3 && version.minor >= 8);

      auto reopened = KxMakeObject<CQUARNDataBase>();
      ASSERT_TRUE(reopened->OpenFile(CString::FromUtf8(converted)));
      const CKxTextStyle* shapes = reopened->GetTextStyles().FindName(u"Shapes");
      const CKxTextStyle* faces = reopened->GetTextStyles().FindName(u"Faces");
      // Stops the test before the font names are read through a null pointer.
      ASSERT_NE(nullptr, shapes);
      ASSERT_NE(nullptr, faces);
      EXPECT_EQ(CString(u"hand"), shapes->GetFontFile());
      EXPECT_EQ(CString(u"Arial"), faces->GetFontFile());
      // Collected first so that the count can be checked before texts and rows are paired by
      // index. The pointers lead into the reopened document, which lives until the end of this
      // pass.
      std::vector<const CKxText*> texts;
      for (const CKxText& text : KxLiveMembers<CKxText>(reopened->GetModelEntities())) texts.push_back(&text);
      ASSERT_EQ(Samples().size(), texts.size());
      for (std::size_t i = 0; i < texts.size(); ++i) {
        SCOPED_TRACE(i);
        const Sample& s = Samples()[i];
        const CKxText& t = *texts[i];
        // The strings hold %%d and a letter outside ASCII; both must come back as written, with
        // the percent signs neither expanded nor dropped.
        EXPECT_EQ(CString(s.string), t.GetTextString());
        EXPECT_EQ(CString(s.style), t.GetStyleName());
        EXPECT_EQ(s.insertion, t.GetInsertionPoint());
        // Compared without a tolerance, which relies on the sample values being exact in a 4-byte
        // float.
        EXPECT_EQ(s.height, t.GetHeight());
        EXPECT_EQ(s.rotation, t.GetRotation());
        EXPECT_EQ(s.hor, t.GetHorJustify());
        EXPECT_EQ(s.ver, t.GetVerJustify());
        // Before 3.8 the flag is expected as 0, the width factor as 1.0 and the alignment point at
        // the origin. Neither row uses one of these values, so both texts show whether the fields
        // were carried.
        EXPECT_EQ(from38 ? s.flag : 0, t.GetFlag());
        EXPECT_EQ(from38 ? s.widthFactor : 1.0, t.GetWidthFactor());
        EXPECT_EQ(from38 ? s.alignment : KxPoint3d{}, t.GetAlignmentPoint());
      }
    }
  }
}

}  // namespace
