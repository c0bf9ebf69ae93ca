// The name rules of recovery and of the repair for old DXF readers, and
// FixDXF14TableNames over every table.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "annotation/AnnotationClasses.h"
#include "annotation/blocks/Block.h"
#include "annotation/blocks/BlockList.h"
#include "annotation/dimstyles/DimStyle.h"
#include "annotation/textstyles/TextStyle.h"
#include "core/object/ObjectRef.h"
#include "document/DataBase.h"
#include "document/defaults/DefaultTableEntry.h"
#include "document/layers/LayerList.h"
#include "document/maintenance/TableNameRules.h"
#include "document/tables/NamedTableEntry.h"
#include "entities/EntityClasses.h"
#include "entities/line/Line.h"
#include "tests/document/persist/DrawingClasses.h"
#include "typelib/generated/document.h"

namespace {

// Two name rules are checked on plain strings first, each row giving a name, its expected form and
// whether the call should report a replacement. The FixNames tests then run FixDXF14TableNames on
// a fresh document and look at block, layer, text style, dimension style and line type names
// afterwards. They also cover name clashes, the modified flag and an entry that refuses its new
// name.
struct NameCase {
  const char16_t* name;
  const char16_t* fixed;
  bool replaced;
};

// The letter follows the character's place in the first row: < comes first and gives A, = comes
// twelfth and gives L. So A<B becomes AAB, while space, hyphen and dollar stay.
TEST(TableNameRules, ForbiddenCharactersBecomeTheLettersAToL) {
  for (const NameCase& c : {
           NameCase{u"<>/\\\"':;?*,=", u"ABCDEFGHIJKL", true},
           NameCase{u"A<B", u"AAB", true},
           NameCase{u"plain name-1 $", u"plain name-1 $", false},
           NameCase{u"", u"", false},
       }) {
    CString name(c.name);
    EXPECT_EQ(c.replaced, ReplaceInvalidTableChars(name)) << CString(c.name);
    EXPECT_EQ(CString(c.fixed), name);
  }
}

TEST(TableNameRules, OldDxfNamesKeepDigitsLettersUnderscoreAndDollarIn31Characters) {
  // The cut to 31 characters counts before the replacement: a dot in place 32 is dropped and
  // reports false, while a dot in place 31 survives the cut, becomes an underscore and reports
  // true.
  for (const NameCase& c : {
           NameCase{u"my block-x", u"my_block_x", true},
           NameCase{u"Az09_$", u"Az09_$", false},
           NameCase{u"\u00e4", u"_", true},
           // The cut alone replaces nothing.
           NameCase{u"ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789", u"ABCDEFGHIJKLMNOPQRSTUVWXYZ01234", false},
           NameCase{u"ABCDEFGHIJKLMNOPQRSTUVWXYZ01234.", u"ABCDEFGHIJKLMNOPQRSTUVWXYZ01234", false},
           NameCase{u"ABCDEFGHIJKLMNOPQRSTUVWXYZ0123.", u"ABCDEFGHIJKLMNOPQRSTUVWXYZ0123_", true},
       }) {
    CString name(c.name);
    // The name is changed in place, so the result tells only of replaced characters; a name that
    // was merely shortened still gives false.
    EXPECT_EQ(c.replaced, FixDXF14Name(name)) << CString(c.name);
    EXPECT_EQ(CString(c.fixed), name);
  }
}

class FixNames : public ::testing::Test {
 protected:
  void SetUp() override { document->NewDocument(true, false, false); }

  CKxBlock* AddBlock(const CString& name) { return KxAddBlock(document->GetBlocks(), name, KxPoint3d{}); }
  // Lists the live blocks in table order, so a comparison also notices a block that moved.
  std::vector<std::string> BlockNames() const {
    std::vector<std::string> names;
    for (const CKxObject& block : KxLiveMembers<CKxObject>(document->GetBlocks())) {
      names.push_back(KxTableEntryName(&block).ToUtf8());
    }
    return names;
  }

  KxObjectRef<CQUARNDataBase> document = KxMakeObject<CQUARNDataBase>();
};

TEST_F(FixNames, EveryTableIsFixedAndATakenNameGetsDollarsUntilItIsFree) {
  AddBlock(u"my_block");
  AddBlock(u"my_block$");
  // Fixed, this is my_block, which is taken, as is my_block$; the second dollar gives the first
  // free name.
  AddBlock(u"my block");
  document->GetLayers().RegisterLayer(u"WALL-1");
  auto* line = new CKxLine(KxPoint3d{}, KxPoint3d{1, 0, 0});
  // The line names its layer by text, so it must follow the layer's new name.
  line->SetLayerNameText(u"WALL-1");
  document->GetModelEntities().Add(line);
  document->GetTextStyles().FindOrAdd(u"NOTE 2", [](CKxTextStyle& style) { style.SetNameValue(u"NOTE 2"); });
  document->GetDimStyles().FindOrAdd(u"ISO.25", [](CKxDimStyle& style) { style.SetNameValue(u"ISO.25"); });
  // Cleared after the additions, so that the flag checked at the end can come only from the fix.
  document->SetModifiedFlag(FALSE);

  EXPECT_EQ(S_OK, document->GetDocumentInterface().FixDXF14TableNames());
  const std::vector<std::string> blocks = BlockNames();
  // Only the last three names are compared, whatever blocks the new document holds ahead of them.
  EXPECT_EQ((std::vector<std::string>{"my_block", "my_block$", "my_block$$"}),
            std::vector<std::string>(blocks.end() - 3, blocks.end()));
  EXPECT_NE(nullptr, document->GetLayers().FindName(u"WALL_1"));
  EXPECT_EQ(CString(u"WALL_1"), line->GetLayerName());
  EXPECT_NE(nullptr, document->GetTextStyles().FindName(u"NOTE_2"));
  EXPECT_NE(nullptr, document->GetDimStyles().FindName(u"ISO_25"));
  EXPECT_TRUE(document->IsModified());
}

// The entry to be fixed stands ahead of the one that already owns the name, so later entries must
// count as taken too. The sound name stays and the fixed one gets the dollar.
TEST_F(FixNames, LineTypesAreFixedWithoutTwoOfOneName) {
  KxLineTypeTable& lineTypes = KxDrawingTables::Of(*document).GetLineTypes();
  const int first = lineTypes.Add(u"MY-LT");
  const int taken = lineTypes.Add(u"MY_LT");
  document->FixDXF14TableNames();
  EXPECT_EQ(CString(u"MY_LT$"), lineTypes.GetAt(first)->GetName());
  EXPECT_EQ(CString(u"MY_LT"), lineTypes.GetAt(taken)->GetName());
}

TEST_F(FixNames, ASoundDrawingIsLeftAlone) {
  document->SetModifiedFlag(FALSE);
  const std::vector<std::string> before = BlockNames();
  document->FixDXF14TableNames();
  EXPECT_EQ(before, BlockNames());
  EXPECT_FALSE(document->IsModified());
}

TEST_F(FixNames, AnEntryThatTakesNoNameEndsTheDollarLoop) {
  // A stand-in entry of a kind not linked in cannot be renamed: every try
  // fails, and the loop still ends.
  struct Unnamed : CKxDefaultTableEntry {
    // The space makes the name need fixing; a sound name would never reach the refused rename.
    Unnamed() : CKxDefaultTableEntry(3, u"KXBLOCK", u"NO NAME") {}
    bool SetTableEntryName(const CString&) override { return false; }
  };
  document->GetBlocks().Add(new Unnamed);
  // A refused rename is no failure of the whole call, and the entry stays under its old name.
  EXPECT_EQ(S_OK, document->GetDocumentInterface().FixDXF14TableNames());
  EXPECT_NE(nullptr, document->GetBlocks().FindEntry(u"NO NAME"));
}

}  // namespace
