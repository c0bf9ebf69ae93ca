// Recovery: the findings of a damaged drawing, their numbered lines, their
// repair, and the repaired drawing through a save and an open.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "annotation/AnnotationClasses.h"
#include "annotation/blocks/Block.h"
#include "annotation/blocks/BlockList.h"
#include "annotation/dimstyles/DimStyle.h"
#include "annotation/textstyles/TextStyle.h"
#include "core/object/ObjectRef.h"
#include "core/variant/VariantLists.h"
#include "document/DataBase.h"
#include "document/layers/Layer.h"
#include "document/layers/LayerList.h"
#include "document/tables/NamedTableEntry.h"
#include "entities/EntityClasses.h"
#include "entities/line/Line.h"
#include "tests/document/persist/DrawingClasses.h"
#include "tests/support/TempDir.h"
#include "typelib/generated/document.h"

namespace {

using Lines = std::vector<std::string>;

Lines LinesOf(const CStringArray& findings) {
  Lines lines;
  for (INT_PTR i = 0; i < findings.GetSize(); ++i) lines.push_back(findings[i].ToUtf8());
  return lines;
}

class Recovery : public ::testing::Test {
 protected:
  void SetUp() override { document->NewDocument(true, false, false); }

  // The handle is set after the line has joined the list, so that it overrides one given on
  // adding. An empty argument leaves the line's handle alone; a test that wants an empty handle
  // has to set it itself.
  CKxLine* AddLine(CKxObList& entities, const CString& layer, const CString& handle = {}) {
    auto* line = new CKxLine(KxPoint3d{0, 0, 0}, KxPoint3d{1, 1, 0});
    line->SetLayerNameText(layer);
    entities.Add(line);
    if (!handle.IsEmpty()) line->SetHandleText(handle);
    return line;
  }
  CKxLine* AddLine(const CString& layer, const CString& handle = {}) {
    return AddLine(document->GetModelEntities(), layer, handle);
  }

  // Every call also checks that the returned count equals the number of lines. With reportOnly
  // false the drawing is repaired as the findings are made, so a second call sees the repaired
  // state.
  Lines Recover(bool reportOnly) {
    CStringArray findings;
    const int count = document->RecoverDrawing(findings, reportOnly ? 1 : 0);
    EXPECT_EQ(count, findings.GetSize());
    return LinesOf(findings);
  }

  KxObjectRef<CQUARNDataBase> document = KxMakeObject<CQUARNDataBase>();
};

TEST_F(Recovery, ASoundDrawingHasNoFindingsAndAnEmptyResult) {
  AddLine(u"0");
  // Cleared first, because adding the line may have set it. A repair run that finds nothing must
  // not mark the drawing as changed.
  document->SetModifiedFlag(FALSE);
  EXPECT_EQ(Lines{}, Recover(false));
  EXPECT_FALSE(document->IsModified());

  CVariant result;
  EXPECT_EQ(S_OK, document->GetDocumentInterface().Recover(VARIANT_FALSE, result.out()));
  // No findings give an empty variant and not an array of length zero, so clients must test the
  // type before reading it as an array.
  EXPECT_EQ(VT_EMPTY, result.vt());
}

// The first holder of a handle keeps it, and each later one is the finding, shown in its own
// spelling "1a". The report-only run must leave both the handle and the handle counter as they
// were.
TEST_F(Recovery, ADuplicatedHandleIsReportedOnceAndTheSecondObjectGetsAFreshOne) {
  CKxLine* first = AddLine(u"0", u"1A");
  CKxLine* second = AddLine(u"0", u"1a");  // handles match without regard to case
  AddLine(u"0", u"FF");                    // a handle above the counter
  const CString counter = document->GetMaxHandle();

  EXPECT_EQ(Lines{"    1:Invalid or Dublicated Handle(1a)"}, Recover(true));
  EXPECT_EQ(CString(u"1a"), second->GetHandle());
  EXPECT_EQ(counter, document->GetMaxHandle());

  EXPECT_EQ(Lines{"    1:Invalid or Dublicated Handle(1a)"}, Recover(false));
  EXPECT_EQ(CString(u"1A"), first->GetHandle());
  // The new handle meets none that a later object holds.
  EXPECT_EQ(CString(u"100"), second->GetHandle());
  EXPECT_TRUE(document->IsModified());
  // A third run without findings shows that the repair holds and brought in no new duplicate.
  EXPECT_EQ(Lines{}, Recover(true));
}

TEST_F(Recovery, AnEmptyHandleIsAFinding) {
  CKxLine* line = AddLine(u"0");
  // Cleared after the line was added, when it would otherwise hold a usable handle.
  line->SetHandleText(CString());
  EXPECT_EQ(Lines{"    1:Invalid or Dublicated Handle()"}, Recover(false));
  EXPECT_FALSE(line->GetHandle().IsEmpty());
}

TEST_F(Recovery, EntitiesOnAMissingLayerAreReportedEachUntilTheLayerIsAdded) {
  AddLine(u"WALLS");
  AddLine(u"WALLS");
  AddLine(CString());  // resolves to layer "0": no finding
  const CString active = document->GetActiveLayerName();

  // A report-only run adds no layer, so both lines on WALLS are found and numbered separately.
  EXPECT_EQ((Lines{"    1:Not Exisiting Layer Name(WALLS)", "    2:Not Exisiting Layer Name(WALLS)"}), Recover(true));
  EXPECT_EQ(nullptr, document->GetLayers().FindName(u"WALLS"));

  // In a repair run the first finding adds the layer at once. By the time the second line is
  // reached its layer exists, which leaves one finding where the report had two.
  EXPECT_EQ(Lines{"    1:Not Exisiting Layer Name(WALLS)"}, Recover(false));
  EXPECT_NE(nullptr, document->GetLayers().FindName(u"WALLS"));
  // The layer is added, not made active.
  EXPECT_EQ(active, document->GetActiveLayerName());
  EXPECT_EQ(Lines{}, Recover(true));
}

TEST_F(Recovery, ForbiddenCharactersInEveryTableAreReplacedByTheirLetters) {
  document->GetLayers().RegisterLayer(u"A<B");
  document->GetLayers().RegisterLayer(u"x>/\\\"':;?*,=");
  AddLine(u"A<B");
  KxAddBlock(document->GetBlocks(), u"DOOR:1", KxPoint3d{});
  document->GetTextStyles().FindOrAdd(u"NOTE?", [](CKxTextStyle& style) { style.SetNameValue(u"NOTE?"); });
  document->GetDimStyles().FindOrAdd(u"ISO*", [](CKxDimStyle& style) { style.SetNameValue(u"ISO*"); });

  // The lines quote the names as they were before the repair. Blocks come first, then layers, text
  // styles and dimension styles, whatever order they were added in.
  EXPECT_EQ((Lines{"    1:Invalid characters in object table name(DOOR:1)",
                   "    2:Invalid characters in object table name(A<B)",
                   "    3:Invalid characters in object table name(x>/\\\"':;?*,=)",
                   "    4:Invalid characters in object table name(NOTE?)",
                   "    5:Invalid characters in object table name(ISO*)"}),
            Recover(false));
  EXPECT_NE(nullptr, document->GetBlocks().FindName(u"DOORG1"));
  EXPECT_NE(nullptr, document->GetLayers().FindName(u"AAB"));
  EXPECT_NE(nullptr, document->GetLayers().FindName(u"xBCDEFGHIJKL"));
  EXPECT_NE(nullptr, document->GetTextStyles().FindName(u"NOTEI"));
  EXPECT_NE(nullptr, document->GetDimStyles().FindName(u"ISOJ"));
  // A layer rename takes the entities on the layer along.
  EXPECT_EQ(CString(u"AAB"), static_cast<CKxFigure*>(document->GetModelEntities().GetHead())->GetLayerName());
  EXPECT_EQ(Lines{}, Recover(true));
}

// "A<B" would turn into "AAB", which is another layer. Two layers of one name could not be told
// apart, so the name is reported but not changed.
TEST_F(Recovery, ARenameToANameTakenLeavesTheEntryAsItWas) {
  document->GetLayers().RegisterLayer(u"A<B");
  document->GetLayers().RegisterLayer(u"AAB");
  EXPECT_EQ(Lines{"    1:Invalid characters in object table name(A<B)"}, Recover(false));
  EXPECT_NE(nullptr, document->GetLayers().FindName(u"A<B"));
}

// Things are added in nearly the reverse of the expected order, so the numbers can only come from
// the walk through the drawing: the line in the model is added last and is still number 1.
TEST_F(Recovery, FindingsAreNumberedInTheOrderModelLayoutsBlocksThenTables) {
  document->GetLayers().RegisterLayer(u"L;1");
  CKxLayOut* layout = KxDrawingTables::Of(*document).GetLayouts().Add(u"Sheet");
  ASSERT_NE(nullptr, layout);
  AddLine(layout->GetEntities(), u"ONSHEET");
  // This block yields two findings at different stages: its line is checked with the entities as
  // number 3, its own name later with the tables as number 4.
  CKxBlock* block = KxAddBlock(document->GetBlocks(), u"B=1", KxPoint3d{});
  ASSERT_NE(nullptr, block);
  AddLine(block->GetEntities(), u"INBLOCK");
  AddLine(u"ONMODEL");

  EXPECT_EQ((Lines{"    1:Not Exisiting Layer Name(ONMODEL)", "    2:Not Exisiting Layer Name(ONSHEET)",
                   "    3:Not Exisiting Layer Name(INBLOCK)", "    4:Invalid characters in object table name(B=1)",
                   "    5:Invalid characters in object table name(L;1)"}),
            Recover(true));
}

TEST_F(Recovery, RecoverGivesTheLinesAsAStringArray) {
  AddLine(u"WALLS");
  CVariant result;
  EXPECT_EQ(S_OK, document->GetDocumentInterface().Recover(VARIANT_TRUE, result.out()));
  CStringArray lines;
  ASSERT_TRUE(VariantToStringArray(result.get(), lines));
  EXPECT_EQ(Lines{"    1:Not Exisiting Layer Name(WALLS)"}, LinesOf(lines));
  // A null result pointer is refused with an error code, although there is a finding to return.
  EXPECT_EQ(E_POINTER, document->GetDocumentInterface().Recover(VARIANT_TRUE, nullptr));
}

// The set-up holds three faults: handle 50 used twice, the missing layer WALLS and the name "A<B".
// Each gives one finding, and each repair has to survive being written to a file.
TEST_F(Recovery, ARepairedDrawingIsSavedAndOpensSound) {
  quarn::test::TempDir dir;
  AddLine(u"0", u"50");
  AddLine(u"WALLS", u"50");
  document->GetLayers().RegisterLayer(u"A<B");
  AddLine(u"A<B");
  ASSERT_EQ(3u, Recover(false).size());

  const CString path = CString::FromUtf8((dir / "repaired.qnb").string());
  VARIANT_BOOL saved = 0;
  ASSERT_EQ(S_OK, document->GetDocumentInterface().SaveAs(CBstr(path.View()).get(), static_cast<KxConstFileVer>(501),
                                                          &saved));
  // VARIANT_TRUE is -1, so success is tested as not zero and not as equal to 1.
  ASSERT_NE(0, saved) << document->GetFileError();

  // A second document object is used, so what is checked below comes from the file and not from
  // the repaired drawing in memory.
  auto reopened = KxMakeObject<CQUARNDataBase>();
  ASSERT_TRUE(reopened->OpenFileGuarded(path, 0, 0));
  CStringArray findings;
  EXPECT_EQ(0, reopened->RecoverDrawing(findings, 1));
  // A set drops repeated values, so its size of 3 proves that the three lines have three different
  // handles. The layers go into a vector instead, where order and repeats count.
  std::set<std::string> handles;
  std::vector<std::string> layers;
  for (CKxFigure& line : KxLiveMembers<CKxFigure>(reopened->GetModelEntities())) {
    handles.insert(line.GetHandle().ToUtf8());
    layers.push_back(line.GetLayerName().ToUtf8());
  }
  EXPECT_EQ(3u, handles.size());
  EXPECT_EQ((std::vector<std::string>{"0", "WALLS", "AAB"}), layers);
  EXPECT_NE(nullptr, reopened->GetLayers().FindName(u"WALLS"));
  EXPECT_NE(nullptr, reopened->GetLayers().FindName(u"AAB"));
  EXPECT_EQ(nullptr, reopened->GetLayers().FindName(u"A<B"));
}

}  // namespace
