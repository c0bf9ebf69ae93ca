// The block an insert names, collected with the blocks it uses when the
// insert's references are gathered: into a list that only refers (the
// purge's), or as clones into a table that owns its blocks.

#include <gtest/gtest.h>

#include "annotation/blocks/Block.h"
#include "annotation/blocks/BlockList.h"
#include "annotation/inserts/Insert.h"
#include "core/object/ObjectRef.h"
#include "document/DataBase.h"
#include "tests/annotation/AnnotationTestSupport.h"

namespace {

using quarn::test::AddBlock;
using quarn::test::ReferringList;

// "FRAME" holds an insert of "DOOR"; "DOOR" is empty.
class InsertBlocks : public ::testing::Test {
 protected:
  InsertBlocks() {
    KxRegisterAnnotationClasses();
    door = AddBlock(*document, u"DOOR");
    frame = AddBlock(*document, u"FRAME");
    auto* nested = new CKxInsert;
    // Lower case here and "Frame" below, while the blocks are DOOR and FRAME, so both look-ups
    // have to ignore case.
    nested->SetBlockNameValue(u"door");
    frame->GetEntities().Add(nested);
    frame->SetDocument(document.get());
    // The block name is looked up through the insert's document; without one AddBlocks finds
    // nothing, as the last test shows.
    insert->SetDocument(document.get());
    insert->SetBlockNameValue(u"Frame");
  }

  // Declared before the insert, so it is destroyed after the insert that refers to it.
  KxObjectRef<CQUARNDataBase> document = KxMakeObject<CQUARNDataBase>();
  KxObjectRef<CKxInsert> insert = KxMakeObject<CKxInsert>();
  // Plain pointers to blocks in the document's table, good only while the document lives.
  CKxBlock* door = nullptr;
  CKxBlock* frame = nullptr;
};

TEST_F(InsertBlocks, AReferringListGetsTheBlocksThemselvesOnce) {
  const auto used = ReferringList();
  // The result tells that something was added, not how many: two blocks went in and it is 1.
  EXPECT_EQ(1, insert->AddBlocks(used.get()));
  ASSERT_EQ(2, used->GetCount());
  // The named block comes first, then the block that its nested insert uses.
  EXPECT_EQ(static_cast<CKxObject*>(frame), used->GetAt(used->FindIndex(0)));
  EXPECT_EQ(static_cast<CKxObject*>(door), used->GetAt(used->FindIndex(1)));
  // Being listed as used must not move the block out of the drawing's own table.
  EXPECT_EQ(&document->GetBlocks(), frame->GetOwnerList());
  // With both blocks already listed the call adds nothing and says so with 0.
  EXPECT_EQ(0, insert->AddBlocks(used.get()));
  EXPECT_EQ(2, used->GetCount());
}

TEST_F(InsertBlocks, AnOwningTableGetsClones) {
  const auto target = KxMakeObject<CKxBlockList>();
  EXPECT_EQ(1, insert->AddBlocks(target.get()));
  ASSERT_EQ(2, target->GetCount());
  for (const auto& [name, original] : {std::pair{u"FRAME", frame}, std::pair{u"DOOR", door}}) {
    CKxObject* copy = target->FindEntry(name);
    ASSERT_NE(nullptr, copy) << CString(name).ToUtf8();
    EXPECT_NE(static_cast<CKxObject*>(original), copy);
    // A clone belongs to the table it was added to, while the original stays a separate object.
    EXPECT_EQ(target.get(), copy->GetOwnerList());
  }
}

TEST_F(InsertBlocks, AnInsertOfNoBlockTheDrawingHasAddsNothing) {
  for (const char16_t* name : {u"", u"WINDOW"}) {
    insert->SetBlockNameValue(name);
    const auto used = ReferringList();
    EXPECT_EQ(0, insert->AddBlocks(used.get())) << CString(name).ToUtf8();
    EXPECT_EQ(0, used->GetCount());
  }
  // The drawing does have a DOOR, but this insert was never given a document.
  auto free = KxMakeObject<CKxInsert>();
  free->SetBlockNameValue(u"DOOR");
  const auto used = ReferringList();
  EXPECT_EQ(0, free->AddBlocks(used.get()));
  EXPECT_EQ(0, insert->AddBlocks(nullptr));
}

}  // namespace
