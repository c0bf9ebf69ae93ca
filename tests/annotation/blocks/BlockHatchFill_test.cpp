// The hatch block of a closed entity's fill follows the entity when its
// references are collected: into the purge's list of used blocks, or as a
// clone into a table that owns its blocks.

#include <gtest/gtest.h>

#include "annotation/blocks/Block.h"
#include "annotation/blocks/BlockList.h"
#include "core/object/ObjectRef.h"
#include "document/DataBase.h"
#include "document/tables/NamedTableEntry.h"
#include "entities/common/fill/FillWord.h"
#include "tests/annotation/AnnotationTestSupport.h"
#include "tests/entities/common/fill/FilledTestFigure.h"

namespace {

using quarn::test::AddBlock;
using quarn::test::ReferringList;

// The first member of a plain list with that name (a referring list has no index).
CKxObject* EntryNamed(const CKxObList& list, const CString& name) {
  // GetNext hands back the member and moves pos on in one call, so the loop header has no step of
  // its own; pos becomes null after the last member.
  for (POSITION pos = list.GetHeadPosition(); pos;) {
    CKxObject* member = list.GetNext(pos);
    if (KxTableEntryName(member).CompareNoCase(name.GetString()) == 0) return member;
  }
  return nullptr;
}

using quarn::test::FilledTestFigure;

// "TILE" holds a figure tiled with "INNER"; "INNER" is empty.
class BlockHatchFill : public ::testing::Test {
 protected:
  // INNER enters the table before TILE, the reverse of the order the collecting test expects, so
  // that order comes from following the fills and not from the table.
  BlockHatchFill() {
    inner = AddBlock(*document, u"INNER");
    tile = AddBlock(*document, u"TILE");
    auto* tiled = new FilledTestFigure;
    tiled->Fill().SetFillMode(KxFillModeHatchBlock);
    tiled->Fill().SetHatchBlock(CString(u"INNER"));
    tile->GetEntities().Add(tiled);
    // Set once the tiled figure is in the block, so that the document reaches the figure too. A
    // figure without a document copies no blocks, and INNER would then not be followed.
    tile->SetDocument(document.get());

    figure->SetDocument(document.get());
    figure->Fill().SetFillMode(KxFillModeHatchBlock);
    // Spelled in small letters while the block is "TILE": the tests that find the block through
    // this figure also show that the name is matched without regard to case.
    figure->Fill().SetHatchBlock(CString(u"tile"));
  }

  // Declared before the figure, so the figure is released first and the document it refers to
  // outlives it. The two block pointers below own nothing; the document's block table does.
  KxObjectRef<CQUARNDataBase> document = KxMakeObject<CQUARNDataBase>();
  KxObjectRef<FilledTestFigure> figure = KxMakeObject<FilledTestFigure>();
  CKxBlock* inner = nullptr;
  CKxBlock* tile = nullptr;
};

TEST_F(BlockHatchFill, TheUsedBlocksAreCollectedThemselvesWithTheBlocksTheyUse) {
  const auto used = ReferringList();
  // The result is 1 although two blocks arrive: the nested INNER shows in the list's count, not in
  // the returned number.
  EXPECT_EQ(figure->AddBlocks(used.get()), 1);
  ASSERT_EQ(used->GetCount(), 2);
  EXPECT_EQ(used->GetAt(used->FindIndex(0)), tile);
  EXPECT_EQ(used->GetAt(used->FindIndex(1)), inner);
  // Being collected does not move a block: its owner is still the document's table, which a purge
  // relies on.
  EXPECT_EQ(tile->GetOwnerList(), &document->GetBlocks());
  // Collected once.
  EXPECT_EQ(figure->AddBlocks(used.get()), 0);
  EXPECT_EQ(used->GetCount(), 2);
}

TEST_F(BlockHatchFill, AnOwningTableGetsClonesAndTheDrawingKeepsItsBlocks) {
  const auto target = KxMakeObject<CKxBlockList>();
  EXPECT_EQ(figure->AddBlocks(target.get()), 1);
  ASSERT_EQ(target->GetCount(), 2);
  for (const char16_t* name : {u"TILE", u"INNER"}) {
    CKxObject* copy = target->FindEntry(name);
    ASSERT_NE(copy, nullptr) << CString(name).ToUtf8();
    // The initial of the name picks the original to compare with: T stands for tile, the other
    // name for inner.
    EXPECT_NE(copy, static_cast<CKxObject*>(name[0] == u'T' ? tile : inner));
    EXPECT_EQ(copy->GetOwnerList(), target.get());
  }
  EXPECT_EQ(tile->GetOwnerList(), &document->GetBlocks());
  EXPECT_EQ(inner->GetOwnerList(), &document->GetBlocks());
}

TEST_F(BlockHatchFill, TheExplicitFlagChoosesBetweenTheBlockAndAClone) {
  const auto target = ReferringList();
  // With true the fill puts a clone even into a referring list, where the figure's own AddBlocks
  // puts the block itself.
  EXPECT_EQ(figure->Fill().AddBlocks(target.get(), true), 1);
  CKxObject* copy = EntryNamed(*target, u"TILE");
  ASSERT_NE(copy, nullptr);
  EXPECT_NE(copy, static_cast<CKxObject*>(tile));
  // The referring list does not own the clone: release it here.
  target->RemoveAll();
  copy->ExternalRelease();
}

TEST_F(BlockHatchFill, OnlyABareBlockFillWithANameTheDrawingHasIsCopied) {
  struct Case {
    const char* what;
    WORD word;
    const char16_t* name;
  };
  // The first two cases add one flag to the hatch block mode, the third has another mode, and the
  // last two have the right mode but a name that leads to no block.
  const Case cases[] = {
      {"boundary hidden", KxFillModeHatchBlock | kKxFillBoundaryHidden, u"TILE"},
      {"second pattern method", KxFillModeHatchBlock | kKxFillPatternMethod2, u"TILE"},
      {"a named pattern", KxFillModeUnknown, u"TILE"},
      {"no name", KxFillModeHatchBlock, u""},
      {"a block the drawing lacks", KxFillModeHatchBlock, u"DOOR"},
  };
  for (const Case& c : cases) {
    // The one figure serves all cases, so mode and name are both set anew each time, and each case
    // gets an empty list.
    figure->Fill().SetFillMode(c.word);
    figure->Fill().SetHatchBlock(CString(c.name));
    const auto used = ReferringList();
    EXPECT_EQ(figure->AddBlocks(used.get()), 0) << c.what;
    EXPECT_EQ(used->GetCount(), 0) << c.what;
  }
}

TEST_F(BlockHatchFill, ATargetThatHasTheNameAlreadyGetsNothing) {
  const auto target = KxMakeObject<CKxBlockList>();
  auto* own = new CKxBlock;
  own->SetNameValue(u"Tile");
  target->Add(own);
  EXPECT_EQ(figure->AddBlocks(target.get()), 0);
  // "Tile" already answers for the wanted "tile". The count of 1 also shows that INNER is not
  // brought in when its user is not copied.
  EXPECT_EQ(target->GetCount(), 1);
}

TEST(BlockHatchFillWithoutDocument, AFreeEntityCopiesNothing) {
  const auto figure = KxMakeObject<FilledTestFigure>();
  figure->Fill().SetFillMode(KxFillModeHatchBlock);
  figure->Fill().SetHatchBlock(CString(u"TILE"));
  const auto target = KxMakeObject<CKxBlockList>();
  // The fill itself would qualify; what is lacking is a document to look the name up in. The
  // fixture is not used here because its figure has one.
  EXPECT_EQ(figure->AddBlocks(target.get()), 0);
  EXPECT_EQ(figure->AddBlocks(nullptr), 0);
}

}  // namespace
