// The layer table: layer "0" of a new drawing, lookups through the name map
// and the search behind it, Add with the document's active settings, erase,
// and renames with their uniqueness test, undo record and references.

#include <gtest/gtest.h>

#include "core/color/EntityColor.h"
#include "core/errors/RunTimeError.h"
#include "core/object/ObjectRef.h"
#include "core/undo/Undo.h"
#include "document/layouts/LayOut.h"
#include "tests/document/layers/LayerTestDocument.h"

namespace {

using quarn::test::LayerDocumentTest;

using LayerTable = LayerDocumentTest;

TEST_F(LayerTable, ANewDrawingHoldsLayerZeroAsTheActiveLayer) {
  ASSERT_EQ(1, Layers().GetCount());
  CKxLayer* zero = Layers().FindName(u"0");
  ASSERT_NE(nullptr, zero);
  EXPECT_EQ(zero, KxDrawingTables::Of(*document).GetActiveLayer());
  EXPECT_EQ(document, zero->GetDocument());
  EXPECT_FALSE(zero->GetHandle().IsEmpty());

  // Again, with another layer chosen meanwhile: no second "0", the choice stays.
  CKxLayer* other = Register(u"WALLS");
  document->SetActiveLayer(u"WALLS");
  document->InitDefaultTables();
  EXPECT_EQ(2, Layers().GetCount());
  EXPECT_EQ(other, KxDrawingTables::Of(*document).GetActiveLayer());
}

TEST_F(LayerTable, FindNameMissesTheMapWithAnotherCaseAndSearches) {
  CKxLayer* walls = Register(u"walls");
  EXPECT_EQ(walls, Layers().FindName(u"WALLS"));
  EXPECT_EQ(walls, Layers().FindName(u"walls"));
  EXPECT_EQ(nullptr, Layers().FindName(u"wall"));
}

TEST_F(LayerTable, AnErasedLayerInTheMapHidesItsNameEvenFromALaterLiveOne) {
  CKxLayer* upper = Register(u"DOORS");
  auto* lower = new CKxLayer;
  lower->SetLayerNameText(u"doors");
  Layers().Add(static_cast<CKxObject*>(lower));
  upper->Erase();
  EXPECT_EQ(nullptr, Layers().FindName(u"DOORS"));
  EXPECT_EQ(lower, Layers().FindName(u"doors"));
}

// The name field changes under records and undo without a rename: the
// spellings the index does not hold follow the field. (The spelling the
// layer was entered under still answers, as the index keeps it until the
// layer leaves or is renamed.)
TEST_F(LayerTable, OtherSpellingsFollowTheNameFieldWhateverChangedIt) {
  CKxLayer* walls = Register(u"Walls");
  walls->SetLayerNameText(u"Doors");
  EXPECT_EQ(walls, Layers().FindName(u"doors"));
  EXPECT_EQ(nullptr, Layers().FindName(u"WALLS"));
  EXPECT_EQ(walls, Layers().FindName(u"Walls"));
  Layers().RegisterLayer(u"walls");  // no live layer of that name any more
  EXPECT_EQ(3, Layers().GetCount());
}

TEST_F(LayerTable, AddOfAnExistingNameAnswersItAndChangesNothing) {
  CKxLayer* walls = Register(u"Walls");
  document->SetModifiedFlag(FALSE);
  EXPECT_EQ(walls->GetIDispatch(FALSE), Layers().Add(u"WALLS"));
  EXPECT_EQ(2, Layers().GetCount());
  EXPECT_EQ(Layers().FindName(u"0"), KxDrawingTables::Of(*document).GetActiveLayer());
  EXPECT_FALSE(document->IsModified());
}

TEST_F(LayerTable, AddOfANewNameMakesItActiveAndMarksTheDocument) {
  document->SetModifiedFlag(FALSE);
  Layers().Add(u"NEW");
  CKxLayer* added = Layers().FindName(u"NEW");
  ASSERT_NE(nullptr, added);
  EXPECT_EQ(added, KxDrawingTables::Of(*document).GetActiveLayer());
  EXPECT_TRUE(document->IsModified());
  EXPECT_EQ(0, added->GetLineWeight());
}

struct AddSettingsCase {
  DWORD activeColor;
  WORD activePenStyle;
  int expectedIndex;
  WORD expectedPenStyle;
};

// A by-layer active colour gives colour 7; a by-layer pen style turns solid,
// a by-block one stays, any other is taken.
const AddSettingsCase kAddSettingsCases[] = {
    {0xC3000000, 0xFFFF, 7, 0},
    {0xC3000001, 0xFFFE, 1, 0xFFFE},
    {0xC3000005, 3, 5, 3},
    {0xC3000002, 0x8000, 2, 0},
};

class AddSettings : public LayerDocumentTest, public ::testing::WithParamInterface<AddSettingsCase> {};

TEST_P(AddSettings, TheNewLayerTakesTheDocumentsActiveColourAndPenStyle) {
  const AddSettingsCase& c = GetParam();
  document->SetActiveColorValue(c.activeColor);
  document->SetActivePenStyle(c.activePenStyle);
  Layers().Add(u"NEW");
  const CKxLayer* added = Layers().FindName(u"NEW");
  ASSERT_NE(nullptr, added);
  EXPECT_EQ(c.expectedIndex, added->PenColor().ColorIndex());
  EXPECT_EQ(c.expectedPenStyle, added->GetPenStyle());
}

INSTANTIATE_TEST_SUITE_P(ActiveSettings, AddSettings, ::testing::ValuesIn(kAddSettingsCases));

TEST_F(LayerTable, RemoveItemErasesAndAddThenMakesASecondLayer) {
  CKxLayer* first = Register(u"TEMP");
  EXPECT_TRUE(Layers().RemoveItem(first->GetIDispatch(FALSE)));
  EXPECT_TRUE(first->IsDeleted());
  EXPECT_EQ(1, Layers().GetCount());
  EXPECT_EQ(nullptr, Layers().FindName(u"TEMP"));
  EXPECT_FALSE(Layers().RemoveItem(first->GetIDispatch(FALSE)));

  Layers().Add(u"TEMP");
  CKxLayer* second = Layers().FindName(u"TEMP");
  ASSERT_NE(nullptr, second);
  EXPECT_NE(first, second);
  EXPECT_EQ(3, Layers().GetCountAll());

  // Purging the erased one leaves the map entry of the live one alone.
  document->ClearDeletedObjects();
  EXPECT_EQ(second, Layers().FindName(u"TEMP"));
}

TEST_F(LayerTable, AMovedLayerIsStillFound) {
  CKxLayer* a = Register(u"A");
  CKxLayer* b = Register(u"B");
  EXPECT_TRUE(Layers().MoveAfter(a, b));
  EXPECT_EQ(a, Layers().FindName(u"A"));
  EXPECT_EQ(a, Layers().GetTail());
}

TEST_F(LayerTable, AddItemTakesALayerOfAnotherDrawingOnceAndNothingElse) {
  auto foreign = KxMakeObject<CKxLayer>();
  foreign->SetLayerNameText(u"0");
  EXPECT_TRUE(Layers().AddItem(foreign->GetIDispatch(FALSE)));
  EXPECT_EQ(document, foreign->GetDocument());
  // No name check: the second "0" takes over the map entry.
  EXPECT_EQ(foreign.get(), Layers().FindName(u"0"));
  EXPECT_FALSE(Layers().AddItem(foreign->GetIDispatch(FALSE)));
  EXPECT_EQ(2, Layers().GetCount());

  auto notALayer = KxMakeObject<CKxFigure>();
  EXPECT_FALSE(Layers().AddItem(notALayer->GetIDispatch(FALSE)));
  EXPECT_FALSE(Layers().AddItem(nullptr));
}

TEST_F(LayerTable, RenamingToAnotherLiveLayersNameFailsAndChangesNothing) {
  CKxLayer* walls = Register(u"WALLS");
  Register(u"DOORS");
  EXPECT_EQ(KxRunTimeErrorResult(KX_ERR_LAYER_SETLAYERNAME), walls->SetLayerName(u"doors"));
  EXPECT_EQ(static_cast<HRESULT>(0x80040208), walls->SetLayerName(u"doors"));
  EXPECT_EQ(CString(u"WALLS"), walls->GetLayerName());
  EXPECT_EQ(walls, Layers().FindName(u"WALLS"));
}

TEST_F(LayerTable, ACaseOnlyRenameChangesTheCaseAndNothingElse) {
  CKxLayer* walls = Register(u"WALLS");
  auto* entity = new CKxFigure;
  entity->SetLayerNameText(u"WALLS");
  document->GetModelEntities().Add(entity);
  EXPECT_EQ(S_OK, walls->SetLayerName(u"Walls"));
  EXPECT_EQ(CString(u"Walls"), walls->GetLayerName());
  EXPECT_EQ(CString(u"WALLS"), entity->GetLayerName());
}

TEST_F(LayerTable, ARenameMovesEveryEntityOnTheLayerAndTheMapEntry) {
  CKxLayer* walls = Register(u"WALLS");
  auto* on = new CKxFigure;
  on->SetLayerNameText(u"walls");
  auto* off = new CKxFigure;
  off->SetLayerNameText(u"DOORS");
  document->GetModelEntities().Add(on);
  document->GetModelEntities().Add(off);

  EXPECT_EQ(S_OK, walls->SetLayerName(u"PARTITIONS"));
  EXPECT_EQ(CString(u"PARTITIONS"), on->GetLayerName());
  EXPECT_EQ(CString(u"DOORS"), off->GetLayerName());
  EXPECT_EQ(walls, Layers().FindName(u"PARTITIONS"));
  EXPECT_EQ(nullptr, Layers().FindName(u"WALLS"));
  EXPECT_TRUE(document->IsModified());
}

TEST_F(LayerTable, ARenameReachesTheEntitiesOfEveryLayout) {
  CKxLayer* walls = Register(u"WALLS");
  auto* layout = new CKxLayOut;
  layout->SetNameText(u"Sheet");
  KxDrawingTables::Of(*document).GetLayouts().Add(static_cast<CKxObject*>(layout));
  auto* on = new CKxFigure;
  on->SetLayerNameText(u"WALLS");
  layout->GetEntityList()->Add(on);
  EXPECT_EQ(S_OK, walls->SetLayerName(u"PARTITIONS"));
  EXPECT_EQ(CString(u"PARTITIONS"), on->GetLayerName());
}

TEST_F(LayerTable, TheEntitiesOfADrawingThatIsNotTheControlsOwnKeepTheirNames) {
  CKxLayer* walls = Register(u"WALLS");
  auto* on = new CKxFigure;
  on->SetLayerNameText(u"WALLS");
  document->GetModelEntities().Add(on);
  KxExternalReferences::Of(*document).SetMainDocument(false);
  EXPECT_EQ(S_OK, walls->SetLayerName(u"PARTITIONS"));
  EXPECT_EQ(CString(u"WALLS"), on->GetLayerName());
  EXPECT_EQ(CString(u"PARTITIONS"), walls->GetLayerName());
}

TEST_F(LayerTable, TheRenameRecordIsWrittenBeforeTheNameChanges) {
  CUndo* undo = document->GetUndo();
  ASSERT_NE(nullptr, undo);
  CKxLayer* walls = Register(u"WALLS");
  walls->SetFlags(CKxLayer::kLockedFlag);
  undo->ReleaseObjects();

  ASSERT_EQ(S_OK, walls->SetLayerName(u"PARTITIONS"));
  ASSERT_EQ(1u, undo->GetRecordCount());
  undo->Seek(static_cast<LONGLONG>(undo->GetRecordOffset(0) + 20), CFile::begin);
  auto replayed = KxMakeObject<CKxLayer>();
  ASSERT_TRUE(replayed->ReadUndo(undo, static_cast<int>(kUndoModified)));
  EXPECT_EQ(CString(u"WALLS"), replayed->GetLayerName());
  EXPECT_EQ(CKxLayer::kLockedFlag, replayed->GetFlags());
}

TEST_F(LayerTable, AFailedRenameRecordsNothing) {
  CUndo* undo = document->GetUndo();
  ASSERT_NE(nullptr, undo);
  CKxLayer* walls = Register(u"WALLS");
  Register(u"DOORS");
  undo->ReleaseObjects();
  walls->SetLayerName(u"DOORS");
  EXPECT_EQ(0u, undo->GetRecordCount());
}

struct SwitchCase {
  const char* name;
  void (CKxLayer::*set)(bool);
  LONG (CKxLayer::*get)() const;
  WORD bit;
};

const SwitchCase kSwitchCases[] = {
    {"Frozen", &CKxLayer::SetFrozen, &CKxLayer::GetFrozen, CKxLayer::kFrozenFlag},
    {"Lock", &CKxLayer::SetLock, &CKxLayer::GetLock, CKxLayer::kLockedFlag},
};

class LayerSwitch : public LayerDocumentTest, public ::testing::WithParamInterface<SwitchCase> {};

TEST_P(LayerSwitch, SetsOneBitKeepsTheOthersAndRecordsTheStateBefore) {
  const SwitchCase& c = GetParam();
  CKxLayer* layer = Register(u"L");
  layer->SetFlags(0x8000);
  CUndo* undo = document->GetUndo();
  undo->ReleaseObjects();
  document->SetModifiedFlag(FALSE);

  (layer->*c.set)(true);
  EXPECT_EQ(1, (layer->*c.get)());
  EXPECT_EQ(0x8000 | c.bit, layer->GetFlags());
  EXPECT_TRUE(document->IsModified());
  ASSERT_EQ(1u, undo->GetRecordCount());
  undo->Seek(static_cast<LONGLONG>(undo->GetRecordOffset(0) + 20), CFile::begin);
  auto replayed = KxMakeObject<CKxLayer>();
  ASSERT_TRUE(replayed->ReadUndo(undo, static_cast<int>(kUndoModified)));
  EXPECT_EQ(0x8000, replayed->GetFlags());

  (layer->*c.set)(false);
  EXPECT_EQ(0, (layer->*c.get)());
  EXPECT_EQ(0x8000, layer->GetFlags());
}

INSTANTIATE_TEST_SUITE_P(Switches, LayerSwitch, ::testing::ValuesIn(kSwitchCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LayerTable, ACloneCopiesEverythingButTheHandleAndBelongsToNoList) {
  CKxLayer* walls = Register(u"WALLS");
  walls->SetFlags(5);
  walls->SetLabelText(u"label");
  walls->PenColor().SetColorIndex(3);
  CKxFigure* made = walls->Clone();
  ASSERT_NE(nullptr, made);
  KxObjectRef<CKxLayer> clone(dynamic_cast<CKxLayer*>(made));
  ASSERT_NE(nullptr, clone);
  EXPECT_EQ(CString(u"WALLS"), clone->GetLayerName());
  EXPECT_EQ(5, clone->GetFlags());
  EXPECT_EQ(CString(u"label"), clone->GetLabel());
  EXPECT_EQ(3, clone->PenColor().ColorIndex());
  EXPECT_TRUE(clone->GetHandle().IsEmpty());
  EXPECT_EQ(nullptr, clone->GetOwnerList());
}

}  // namespace

namespace {

using FigureLayers = quarn::test::LayerDocumentTest;

// Figures resolve their layer through the table, falling back to "0".
TEST_F(FigureLayers, AFigureResolvesItsLayerByNameOrFallsBackToLayerZero) {
  CKxLayer* walls = Register(u"WALLS");
  auto* onWalls = new CKxFigure;
  onWalls->SetLayerNameText(u"walls");
  auto* nowhere = new CKxFigure;
  nowhere->SetLayerNameText(u"MISSING");
  document->GetModelEntities().Add(onWalls);
  document->GetModelEntities().Add(nowhere);

  EXPECT_EQ(walls, onWalls->ResolveLayer());
  EXPECT_EQ(Layers().FindName(u"0"), nowhere->ResolveLayer());
  walls->SetLock(true);
  EXPECT_TRUE(onWalls->IsLayerLocked());
  EXPECT_FALSE(nowhere->IsLayerLocked());
}

TEST_F(FigureLayers, NamingAnUnknownLayerOnAFigureCreatesThatLayer) {
  auto* entity = new CKxFigure;
  document->GetModelEntities().Add(entity);
  Layers().Add(u"ACTIVE");
  entity->SetLayerName(u"FRESH");
  CKxLayer* fresh = Layers().FindName(u"FRESH");
  ASSERT_NE(nullptr, fresh);
  EXPECT_EQ(7, fresh->PenColor().ColorIndex());
  EXPECT_EQ(CString(u"ACTIVE"), document->GetActiveLayerName());
  entity->SetLayerName(u"fresh");
  EXPECT_EQ(3, Layers().GetCount());
}

}  // namespace

namespace {

using PurgedLayers = quarn::test::LayerDocumentTest;

// A figure that resolved a layer later purged must not keep its address.
TEST_F(PurgedLayers, APurgedLayerLeavesNoFigureHoldingIt) {
  CKxLayer* temp = Register(u"TEMP");
  auto* entity = new CKxFigure;
  entity->SetLayerNameText(u"TEMP");
  document->GetModelEntities().Add(entity);
  ASSERT_EQ(temp, entity->ResolveLayer());

  EXPECT_TRUE(Layers().RemoveItem(temp->GetIDispatch(FALSE)));
  document->ClearDeletedObjects();
  EXPECT_EQ(1, Layers().GetCountAll());
  EXPECT_EQ(Layers().FindName(u"0"), entity->ResolveLayer());
  EXPECT_FALSE(entity->IsLayerLocked());
}

TEST_F(PurgedLayers, AMovedLayerStaysCachedAndFound) {
  CKxLayer* a = Register(u"A");
  CKxLayer* b = Register(u"B");
  auto* entity = new CKxFigure;
  entity->SetLayerNameText(u"A");
  document->GetModelEntities().Add(entity);
  ASSERT_EQ(a, entity->ResolveLayer());
  ASSERT_TRUE(Layers().MoveBefore(b, a));
  EXPECT_EQ(a, entity->ResolveLayer());
}

}  // namespace
