// Selection sets and their table: members kept once by their figure's id,
// the cursor that never stays on a removed member, the drawing's purge
// reaching every set, and the previous selection of a drawing.

#include <gtest/gtest.h>

#include "core/geometry/Extents.h"
#include "tests/document/selection/SelectionTestDrawing.h"

namespace quarn::test {
namespace {

using SelectionSets = SelectionDrawing;

TEST_F(SelectionSets, ANewSetIsEmptyUnnamedAndGivesNoHighlight) {
  auto set = KxMakeObject<CKxSelectionSet>();
  EXPECT_EQ(0u, set->GetCount());
  EXPECT_TRUE(set->GetName().IsEmpty());
  EXPECT_EQ(-1, set->GetHighlightMode());
  EXPECT_EQ(0, set->GetHighlight());
  l1->SetHighLightState(kKxHighLightNormal);
  EXPECT_EQ(1, set->AddItem(l1, true));
  EXPECT_EQ(kKxHighLightNormal, l1->GetHighLight());
}

TEST_F(SelectionSets, TheDuplicateTestKeepsAFigureOnce) {
  CKxSelectionSet& set = Set();
  EXPECT_EQ(1, set.AddItem(l1, true));
  EXPECT_EQ(0, set.AddItem(l1, true));
  EXPECT_EQ(1u, set.GetCount());
  EXPECT_EQ(1, set.AddItem(l1, false));
  EXPECT_EQ(2u, set.GetCount());
  // Each removal takes one node; the figure stays a member until the last.
  EXPECT_EQ(1, set.RemoveItem(l1));
  EXPECT_TRUE(set.Contains(*l1));
  EXPECT_EQ(1, set.RemoveItem(l1));
  EXPECT_FALSE(set.Contains(*l1));
  EXPECT_EQ(0, set.RemoveItem(l1));
}

TEST_F(SelectionSets, OnlyLiveFiguresJoin) {
  CKxSelectionSet& set = Set();
  EXPECT_EQ(0, set.AddItem(nullptr, true));
  EXPECT_EQ(0, set.AddItem(&document->GetLayers(), true));  // a table is no figure
  l2->Erase();
  EXPECT_EQ(0, set.AddItem(l2, true));
  EXPECT_EQ(0u, set.GetCount());
}

TEST_F(SelectionSets, AHighlightModeMarksWhatJoinsAndRemovalUnmarksIt) {
  CKxSelectionSet& set = Set();
  set.SetHighlightMode(1, true);
  set.AddItem(l1, true);
  set.AddItem(l2, true);
  EXPECT_EQ(kKxHighLightDotted, l1->GetHighLight());
  set.RemoveItem(l1);
  EXPECT_EQ(kKxHighLightNormal, l1->GetHighLight());
  set.RemoveAll();
  EXPECT_EQ(kKxHighLightDotted, l2->GetHighLight());  // RemoveAll leaves the states
  set.AddItem(l1, true);
  set.SetHighlightMode(7, false);  // above 2 counts as normal; not stored
  EXPECT_EQ(kKxHighLightNormal, l1->GetHighLight());
  EXPECT_EQ(1, set.GetHighlightMode());
}

TEST_F(SelectionSets, TheCursorWalksBothWaysAndLeavesARemovedMember) {
  CKxSelectionSet& set = Set();
  for (CKxFigure* figure : {static_cast<CKxFigure*>(l1), static_cast<CKxFigure*>(l2), static_cast<CKxFigure*>(p1)}) {
    set.AddItem(figure, true);
  }
  EXPECT_EQ(l1, set.Start());
  EXPECT_EQ(l2, set.Next());
  EXPECT_EQ(p1, set.Next());
  EXPECT_EQ(nullptr, set.Next());
  EXPECT_EQ(p1, set.Last());
  EXPECT_EQ(l2, set.Previous());
  EXPECT_EQ(l1, set.Previous());
  EXPECT_EQ(nullptr, set.Previous());

  // The cursor stands on L2; removing L2 clears it rather than leave it on a
  // node that is gone.
  set.Start();
  set.RemoveItem(l2);
  EXPECT_EQ(nullptr, set.Next());
  EXPECT_EQ(l1, set.Start());
  EXPECT_EQ(p1, set.Next());

  EXPECT_EQ(l1, set.get_Item(0));
  EXPECT_EQ(p1, set.get_Item(1));
  EXPECT_EQ(nullptr, set.get_Item(2));
  EXPECT_EQ(nullptr, set.get_Item(-1));
}

TEST_F(SelectionSets, SetPositionPutsTheCursorOnTheMember) {
  CKxSelectionSet& set = Set();
  set.AddItem(l1, true);
  set.AddItem(l2, true);
  EXPECT_EQ(std::optional<bool>(true), set.SetPosition(l2->GetIDispatch(FALSE)));
  EXPECT_EQ(l2, set.Next());
  EXPECT_EQ(std::optional<bool>(false), set.SetPosition(p1->GetIDispatch(FALSE)));
  EXPECT_EQ(std::nullopt, set.SetPosition(nullptr));
}

TEST_F(SelectionSets, ClearAllErasesItsMembersFromTheDrawing) {
  CKxSelectionSet& set = Set();
  set.AddItem(l1, true);
  set.AddItem(p1, true);
  set.ClearAll();
  EXPECT_EQ(0u, set.GetCount());
  EXPECT_TRUE(l1->IsDeleted());
  EXPECT_TRUE(p1->IsDeleted());
  EXPECT_FALSE(l2->IsDeleted());
}

TEST_F(SelectionSets, AnErasedFigureLeavesEverySetWhenTheDrawingPurges) {
  CKxSelectionSet& first = Set(u"first");
  CKxSelectionSet& second = Set(u"second");
  for (CKxSelectionSet* set : {&first, &second}) {
    set->AddItem(l1, true);
    set->AddItem(l2, true);
  }
  first.Start();  // gives L1; the cursor stands on L2
  l2->Erase();
  // Erased members stay (and count) until the purge.
  EXPECT_EQ(2u, first.GetCount());
  document->ClearDeletedObjects();
  for (CKxSelectionSet* set : {&first, &second}) {
    EXPECT_EQ(1u, set->GetCount());
    EXPECT_EQ(l1, set->get_Item(0));
  }
  EXPECT_EQ(nullptr, first.Next());
}

TEST_F(SelectionSets, TheBoundExtentsCoverTheLiveMembers) {
  CKxSelectionSet& set = Set();
  EXPECT_EQ(std::vector<double>(6, 0.0), set.GetBoundExtends());
  set.AddItem(l1, true);
  set.AddItem(p1, true);
  EXPECT_EQ((std::vector<double>{0, 0, 20, 20, 0, 0}), set.GetBoundExtends());
  l1->MoveImpl(0, 0, 0, -5, 0, 0);
  EXPECT_EQ((std::vector<double>{-5, 0, 20, 20, 0, 0}), set.GetBoundExtends());
}

TEST_F(SelectionSets, TheTableFindsSetsWithoutRegardToCaseAndKeepsNamesOnce) {
  CKxSelectionSetList& sets = document->GetSelections();
  CKxSelectionSet* a = sets.AddSet(CString(u"A"));
  EXPECT_EQ(a, sets.AddSet(CString(u"a")));
  EXPECT_EQ(a, sets.FindName(CString(u"a")));
  auto other = KxMakeObject<CKxSelectionSet>();
  other->SetName(CString(u"A"));
  EXPECT_FALSE(sets.AddSet(*other));
  other->SetName(CString(u"B"));
  EXPECT_TRUE(sets.AddSet(*other));
  EXPECT_TRUE(sets.RemoveSet(*other));
  EXPECT_FALSE(sets.RemoveSet(*other));
  EXPECT_FALSE(document->IsModified());  // sets are no drawing content
}

TEST_F(SelectionSets, FreeingThePreviousSelectionMakesANewEmptyOne) {
  CKxSelectionSet* previous = KxDrawingTables::Of(*document).GetPreviousSelectionSet();
  ASSERT_NE(nullptr, previous);
  previous->AddItem(l1, true);
  previous->ExternalAddRef();  // a client's reference
  previous->Free();
  CKxSelectionSet* renewed = KxDrawingTables::Of(*document).GetPreviousSelectionSet();
  ASSERT_NE(nullptr, renewed);
  EXPECT_NE(previous, renewed);
  EXPECT_EQ(0u, renewed->GetCount());
  EXPECT_EQ(0u, previous->GetCount());
  previous->ExternalRelease();

  Set(u"one").AddItem(l1, true);
  document->GetSelections().FreeAll();
  ASSERT_EQ(1, document->GetSelections().GetCount());
  EXPECT_EQ(KxDrawingTables::Of(*document).GetPreviousSelectionSet(), document->GetSelections().get_Item(0));
  EXPECT_EQ(CString(u"QUARN_PREVIOUS_SELSET"), KxDrawingTables::Of(*document).GetPreviousSelectionSet()->GetName());
}

TEST_F(SelectionSets, RemovingThePreviousSelectionFromTheTableLeavesNoDanglingReference) {
  CKxSelectionSet* previous = KxDrawingTables::Of(*document).GetPreviousSelectionSet();
  ASSERT_TRUE(document->GetSelections().RemoveSet(*previous));
  EXPECT_EQ(nullptr, KxDrawingTables::Of(*document).GetPreviousSelectionSet());
}

TEST_F(SelectionSets, ANewDrawingFreesItsSetsAndHoldsOnlyAnEmptyPreviousSelection) {
  Set(u"one").AddItem(l1, true);
  document->NewDocument(true, false, false);
  ASSERT_EQ(1, document->GetSelections().GetCount());
  EXPECT_EQ(0u, KxDrawingTables::Of(*document).GetPreviousSelectionSet()->GetCount());
}

}  // namespace
}  // namespace quarn::test
