// The block table's look-ups (the name index first, then the case-free
// walk), the index kept in step with the list, adding by name, the
// dimension blocks of a drawing and the external-reference pass.

#include <gtest/gtest.h>

#include <tuple>

#include "annotation/blocks/Block.h"
#include "annotation/blocks/BlockList.h"
#include "core/color/EntityColor.h"
#include "core/object/ObjectFactory.h"
#include "core/object/ObjectRef.h"
#include "core/variant/VariantPoints.h"
#include "document/DataBase.h"
#include "document/defaults/BlockTableServices.h"
#include "document/defaults/DefaultTableEntry.h"
#include "document/entities/EntityMakers.h"
#include "platform/mfc/StringArray.h"
#include "tests/annotation/AnnotationTestSupport.h"

namespace {

CKxBlock* NewBlock(const CString& name) {
  auto* block = new CKxBlock;
  block->SetNameValue(name);
  return block;
}

class BlockTable : public ::testing::Test {
 protected:
  KxObjectRef<CKxBlockList> table = KxMakeObject<CKxBlockList>();
};

TEST_F(BlockTable, FindsByExactSpellingThenWithoutRegardToCase) {
  CKxBlock* door = NewBlock(u"Door");
  table->Add(door);
  struct Case {
    const char16_t* name;
    CKxBlock* found;
  };
  for (const Case& c : {Case{u"Door", door}, Case{u"DOOR", door}, Case{u"door", door}, Case{u"WINDOW", nullptr}}) {
    EXPECT_EQ(c.found, table->FindBlock(c.name)) << CString(c.name).ToUtf8();
    EXPECT_EQ(c.found, table->FindName(c.name)) << CString(c.name).ToUtf8();
  }
  EXPECT_EQ(door->GetIDispatch(FALSE), table->FindBlockDispatch(u"door"));
}

// The index hit of an erased block is a miss with no further search; other
// spellings still find the live block by the walk.
TEST_F(BlockTable, AnErasedBlockUnderTheExactNameHidesALiveNamesake) {
  CKxBlock* erased = NewBlock(u"DOOR");
  CKxBlock* live = NewBlock(u"door");
  table->Add(erased);
  table->Add(live);
  erased->SetDeleted(TRUE);
  EXPECT_EQ(nullptr, table->FindBlock(u"DOOR"));
  EXPECT_EQ(live, table->FindBlock(u"Door"));
  EXPECT_EQ(1, table->GetCount());
}

TEST_F(BlockTable, TheBlockEnteredLastTakesOverTheIndexEntry) {
  CKxBlock* first = NewBlock(u"DOOR");
  CKxBlock* second = NewBlock(u"DOOR");
  table->Add(first);
  table->Add(second);
  EXPECT_EQ(second, table->FindBlock(u"DOOR"));
  EXPECT_EQ(first, table->FindBlock(u"door"));  // the walk finds the first in order
}

// Unlinking and releasing leave no entry behind that names a block that went.
TEST_F(BlockTable, NoIndexEntryOutlivesItsBlock) {
  CKxBlock* door = NewBlock(u"DOOR");
  table->Add(door);
  door->SetNameValue(u"GATE");  // renamed without RenameIndex
  door->SetDeleted(TRUE);
  table->PurgeDeleted();
  EXPECT_EQ(0, table->GetCountAll());
  EXPECT_EQ(nullptr, table->FindBlock(u"DOOR"));

  table->Add(NewBlock(u"WINDOW"));
  table->ReleaseAll();
  EXPECT_EQ(nullptr, table->FindBlock(u"WINDOW"));

  KxObjectRef<CKxBlock> kept(NewBlock(u"WALL"));
  table->AddTail(kept.get());
  table->RemoveAll();
  EXPECT_EQ(nullptr, table->FindBlock(u"WALL"));
}

// A table without a document makes no default blocks: they belong to a drawing.
TEST_F(BlockTable, ATableWithoutADocumentMakesNoDimensionBlocks) {
  table->CreateDefaultDimBlocks();
  EXPECT_EQ(0, table->GetCountAll());
}

TEST_F(BlockTable, RenameIndexMovesTheEntryOnlyForAFreeNameOfAnotherSpelling) {
  CKxBlock* door = NewBlock(u"DOOR");
  CKxBlock* gate = NewBlock(u"GATE");
  table->Add(door);
  table->Add(gate);

  door->SetNameValue(u"GATE");
  table->RenameIndex(u"DOOR", u"GATE");  // taken: the index stays
  EXPECT_EQ(gate, table->FindBlock(u"GATE"));

  door->SetNameValue(u"PORTAL");
  table->RenameIndex(u"DOOR", u"PORTAL");
  EXPECT_EQ(door, table->FindBlock(u"PORTAL"));
  EXPECT_EQ(nullptr, table->FindBlock(u"DOOR"));
}

TEST_F(BlockTable, AddBlockReturnsAnExistingBlockWithItsOriginUnchanged) {
  CKxBlock* made = table->AddBlock(u"DOOR", {1.0, 2.0, 3.0});
  ASSERT_NE(nullptr, made);
  EXPECT_EQ(2.0, made->GetOriginPoint().y);
  EXPECT_EQ(made, KxAddBlock(*table, u"door", {9.0, 9.0, 9.0}));
  EXPECT_EQ(2.0, made->GetOriginPoint().y);
  EXPECT_EQ(1, table->GetCount());
}

class DrawingBlocks : public quarn::test::DrawingTest {};

TEST_F(DrawingBlocks, ANewDrawingHasTheTwoDimensionBlocksAndAddingThemAgainChangesNothing) {
  auto& blocks = document->GetBlocks();
  ASSERT_EQ(2, blocks.GetCount());
  auto* arrow = dynamic_cast<CKxBlock*>(blocks.GetHead());
  auto* none = dynamic_cast<CKxBlock*>(blocks.GetTail());
  ASSERT_NE(nullptr, arrow);
  ASSERT_NE(nullptr, none);
  EXPECT_EQ(CString(u"KXDIM_DEFAULT"), arrow->GetName());
  EXPECT_EQ(CString(u"KXDIM_NONE"), none->GetName());
  EXPECT_EQ(0, none->GetEntities().GetCount());
  EXPECT_EQ(document, arrow->GetDocument());
  EXPECT_FALSE(document->IsModified());

  KxMakeDefaultDimBlocks(blocks);
  EXPECT_EQ(2, blocks.GetCount());
  EXPECT_EQ(arrow, blocks.GetHead());
}

// What the polyline maker was handed, for the arrowhead test.
double gArrowVertices[12] = {};

CKxFigure* MakeTestPolyline(const KxPolyLineValues& values) {
  if (!values.vertexArray || !VariantToDoubles(*values.vertexArray, 12, gArrowVertices)) return nullptr;
  return new CKxFigure;
}

// With the polyline kind there, the arrowhead block holds its triangle:
// tip at the origin, base on x = -1, by block, solid pen, layer "0".
TEST(DrawingArrowHead, TheDefaultArrowBlockHoldsTheTriangle) {
  KxRegisterAnnotationClasses();
  KxRegisterEntityMaker<KxPolyLineValues>(&MakeTestPolyline);
  auto document = KxMakeObject<CQUARNDataBase>();
  document->NewDocument(true, false, false);
  KxRegisterEntityMaker<KxPolyLineValues>(nullptr);

  const CKxBlock* arrow = document->GetBlocks().FindName(u"KXDIM_DEFAULT");
  ASSERT_NE(nullptr, arrow);
  ASSERT_EQ(1, arrow->GetEntities().GetCount());
  const auto* polyline = static_cast<CKxFigure*>(arrow->GetEntities().GetHead());
  EXPECT_EQ(CString(u"0"), polyline->GetLayerName());
  EXPECT_TRUE(polyline->PenColor().IsByBlock());
  EXPECT_EQ(0, polyline->GetPenStyle());
  EXPECT_EQ(0.0, polyline->GetPenWidth());
  EXPECT_EQ(document.get(), polyline->GetDocument());
  const double expected[12] = {0, 0, 0, -1, -0.1665, 0, -1, 0.1665, 0, 0, 0, 0};
  for (int i = 0; i < 12; ++i) EXPECT_EQ(expected[i], gArrowVertices[i]) << i;
  EXPECT_EQ(0, document->GetBlocks().FindName(u"KXDIM_NONE")->GetEntities().GetCount());
  EXPECT_FALSE(document->IsModified());
}

// A drawing that brings its own dimension block, in any letter case and
// even as an entry of another kind, keeps it.
TEST_F(DrawingBlocks, ADimensionBlockOfAnyCaseIsKept) {
  auto& blocks = document->GetBlocks();
  blocks.ReleaseAll();
  CKxBlock* own = NewBlock(u"kxdim_default");
  blocks.Add(own);
  blocks.Add(new CKxDefaultTableEntry(kxTypeBlock, u"KXBLOCK", u"Kxdim_None"));
  KxMakeDefaultDimBlocks(blocks);
  EXPECT_EQ(2, blocks.GetCount());
  EXPECT_EQ(own, blocks.GetHead());
}

// A block read or built outside a drawing joins it whole: its entities take
// the document and handles with it; erased entities are left alone.
TEST_F(DrawingBlocks, DocumentAndHandlesReachTheLiveEntities) {
  KxObjectRef<CKxBlock> block(NewBlock(u"DOOR"));
  auto* live = new CKxFigure;
  auto* erased = new CKxFigure;
  block->GetEntities().Add(live);
  block->GetEntities().Add(erased);
  erased->SetDeleted(TRUE);

  block->SetDocument(document);
  block->AssignHandle(document);
  EXPECT_EQ(document, block->GetEntities().GetDocument());
  EXPECT_EQ(document, live->GetDocument());
  EXPECT_EQ(nullptr, erased->GetDocument());
  EXPECT_FALSE(block->GetHandle().IsEmpty());
  EXPECT_FALSE(live->GetHandle().IsEmpty());
  EXPECT_NE(block->GetHandle(), live->GetHandle());
  EXPECT_TRUE(erased->GetHandle().IsEmpty());
}

TEST_F(DrawingBlocks, XrefBlocksDropTheirEntitiesAndRegisterTheirDrawings) {
  CKxBlock* xref = KxAddBlock(document->GetBlocks(), u"X", {});
  xref->GetEntities().Add(new CKxFigure);
  xref->SetXrefFlagValue(kKxXrefOn);
  xref->SetXrefPathValue(u"/drawings/X.qnb");
  CKxBlock* ordinary = KxAddBlock(document->GetBlocks(), u"Y", {});
  ordinary->GetEntities().Add(new CKxFigure);

  CStringArray paths;
  KxLoadAllXrefs(*document, &paths);
  EXPECT_EQ(0, xref->GetEntities().GetCountAll());
  EXPECT_EQ(1, ordinary->GetEntities().GetCount());
  ASSERT_EQ(1, paths.GetSize());
  EXPECT_EQ(CString(u"/drawings/X.qnb"), paths[0]);
  ASSERT_NE(nullptr, document->FindXRefDocument(u"/drawings/X.qnb"));
  EXPECT_EQ(1, KxExternalReferences::Of(*document).GetChildren().GetCount());

  KxLoadAllXrefs(*document, nullptr);  // the same child again
  EXPECT_EQ(1, KxExternalReferences::Of(*document).GetChildren().GetCount());
}

TEST(DrawingBlocksWithoutControl, XrefBlocksOfADrawingWithoutAControlStayAsTheyAre) {
  KxRegisterAnnotationClasses();
  auto document = KxMakeObject<CQUARNDataBase>();
  document->NewDocument(true, false, false);
  CKxBlock* xref = KxAddBlock(document->GetBlocks(), u"X", {});
  xref->GetEntities().Add(new CKxFigure);
  xref->SetXrefFlagValue(kKxXrefOn);
  xref->SetXrefPathValue(u"/drawings/X.qnb");
  CStringArray paths;
  KxLoadAllXrefs(*document, &paths);
  EXPECT_EQ(1, xref->GetEntities().GetCount());
  EXPECT_EQ(0, paths.GetSize());
}

}  // namespace

namespace {

// The document body's block directory lists a real block's external reference.
TEST(BlockDirectoryEntry, ABlockReportsItsExternalReference) {
  KxObjectRef<CKxBlockList> blocks = KxMakeObject<CKxBlockList>();
  CKxBlock* plain = NewBlock(u"B");
  CKxBlock* xref = NewBlock(u"X");
  xref->SetXrefFlagValue(kKxXrefOn);
  xref->SetXrefPathValue(u"plans/a.qnb");
  blocks->Add(plain);
  blocks->Add(xref);
  for (const auto& [block, external, path] :
       {std::tuple{plain, false, CString()}, std::tuple{xref, true, CString(u"plans/a.qnb")}}) {
    const auto* entry = dynamic_cast<const KxBlockDirectoryEntry*>(static_cast<const CKxObject*>(block));
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->IsExternalReferenceBlock(), external);
    EXPECT_EQ(entry->GetExternalReferencePath(), path);
  }
}

}  // namespace
