// Membership of the entity list: what AddItem accepts, RemoveItem's soft
// delete, index and handle lookups over the live members.

#include "document/entities/EntityList.h"

#include <gtest/gtest.h>

#include "core/archive/Archive.h"
#include "core/object/ObjectRef.h"
#include "document/DataBase.h"
#include "platform/mfc/FileException.h"
#include "platform/mfc/MemFile.h"
#include "tests/document/DocumentTestSupport.h"
#include "tests/document/entities/EntityListTestSupport.h"
#include "tests/support/HexBytes.h"

namespace {

using quarn::test::FakeEntity;

// Members go in directly here, without factories or makers, so no FakeKinds is needed.
class EntityList : public ::testing::Test {
 protected:
  EntityList() { list->SetDocument(document.get()); }

  // A new free entity of that type code; the test keeps its reference.
  static KxObjectRef<FakeEntity> Entity(DWORD code) { return KxMakeObject<FakeEntity>(code); }

  KxObjectRef<CQUARNDataBase> document = KxMakeObject<CQUARNDataBase>();
  KxObjectRef<CKxEntityList> list = KxMakeObject<CKxEntityList>();
};

TEST_F(EntityList, AddItemTakesEntitiesOnly) {
  struct Case {
    DWORD code;
    bool taken;
  };
  // Accepted and refused codes are mixed, so acceptance cannot be a simple range: 15 and 21 are
  // taken, while 10 between them and 7 is not.
  for (const Case& c : {Case{7, true}, Case{21, true}, Case{15, true}, Case{6, false}, Case{3, false}, Case{10, false},
                        Case{22, false}}) {
    // A refused entity stays with this reference and is freed at the end of its round.
    auto entity = Entity(c.code);
    EXPECT_EQ(list->AddItem(entity->GetIDispatch(FALSE)), c.taken) << c.code;
    if (c.taken) {
      EXPECT_EQ(entity->GetDocument(), document.get());
      entity.release();  // the list holds the creator's reference now
    }
  }
  EXPECT_EQ(list->GetCount(), 3);

  // Has a dispatch interface but is no figure, so holding a valid IDispatch is not enough to be
  // let in.
  auto notAFigure = KxMakeObject<quarn::test::NamedEntry>(u"0");
  EXPECT_FALSE(list->AddItem(notAFigure->GetIDispatch(FALSE)));
  EXPECT_FALSE(list->AddItem(nullptr));
  EXPECT_EQ(list->GetCount(), 3);
}

TEST_F(EntityList, RemoveItemErasesButKeepsTheNode) {
  auto kept = Entity(7);
  ASSERT_TRUE(list->AddItem(kept->GetIDispatch(FALSE)));
  // The list now holds the only reference. The bare pointer stays usable after RemoveItem, because
  // an erased member keeps its node.
  FakeEntity* line = kept.release();
  // A second, live member makes the two counts differ after the removal: one live, two in all.
  ASSERT_TRUE(list->AddItem(Entity(4).release()->GetIDispatch(FALSE)));

  EXPECT_TRUE(list->RemoveItem(line->GetIDispatch(FALSE)));
  EXPECT_TRUE(line->IsDeleted());
  EXPECT_EQ(list->GetCount(), 1);
  EXPECT_EQ(list->GetCountAll(), 2);
  EXPECT_TRUE(document->IsModified());
  // An erased member is no longer found; a stranger never was.
  EXPECT_FALSE(list->RemoveItem(line->GetIDispatch(FALSE)));
  auto stranger = Entity(7);
  EXPECT_FALSE(list->RemoveItem(stranger->GetIDispatch(FALSE)));
  EXPECT_FALSE(list->RemoveItem(nullptr));

  // Here the erased node goes as well, so line must not be used after this call.
  list->ReleaseAllIfOwner();
  EXPECT_EQ(list->GetCountAll(), 0);
}

TEST_F(EntityList, ItemIndexCountsLiveMembersOnly) {
  FakeEntity* members[3];
  for (FakeEntity*& member : members) {
    member = Entity(7).release();
    list->Add(member);
  }
  // With the first of three erased, index 0 gives the second member and index 1 the third. Index
  // 2, valid before, is now past the end and gives null, as does -1.
  members[0]->Erase();
  EXPECT_EQ(list->GetItemDispatch(0), members[1]->GetIDispatch(FALSE));
  EXPECT_EQ(list->GetItemDispatch(1), members[2]->GetIDispatch(FALSE));
  EXPECT_EQ(list->GetItemDispatch(2), nullptr);
  EXPECT_EQ(list->GetItemDispatch(-1), nullptr);
}

TEST_F(EntityList, FindHandleTakesTheLastLiveMatchIgnoringCase) {
  FakeEntity* upper = Entity(7).release();
  FakeEntity* lower = Entity(7).release();
  FakeEntity* erased = Entity(7).release();
  upper->SetHandleText(u"A1");
  lower->SetHandleText(u"a1");
  erased->SetHandleText(u"A1");
  upper->SetLabelText(u"B2");
  // Order matters: erased is the last match for "A1" but is skipped, and of the two live ones
  // lower comes later, so it wins although its handle is written "a1".
  for (FakeEntity* member : {upper, lower, erased}) list->Add(member);
  erased->Erase();
  EXPECT_EQ(list->FindHandle(u"A1"), lower);
  EXPECT_EQ(list->FindHandle(u"B2"), nullptr);  // a label is no handle
}

TEST(EntityListRecord, IsTheObjectListRecord) {
  using quarn::test::HexBytes;
  using quarn::test::ToHex;
  auto list = KxMakeObject<CKxEntityList>();
  CMemFile stored;
  {
    CKxArchive archive(&stored, CArchive::store);
    list->SerializeNative(archive);
    // Closing flushes the archive's buffer; before that the memory file may not hold all the
    // bytes.
    archive.Close();
  }
  const auto data = stored.GetData();
  // An empty list writes nothing but its count, a 32-bit zero.
  EXPECT_EQ(ToHex(std::vector<std::uint8_t>(data.begin(), data.end())), ToHex(HexBytes("00000000")));

  // A member of type code 23 is a damaged record: the generic file error.
  auto damaged = HexBytes("01000000 17000000");
  // The bytes are little-endian: a count of 1, then 0x17, which is 23.
  CMemFile file(damaged.data(), static_cast<UINT>(damaged.size()));
  CKxArchive archive(&file, CArchive::load);
  EXPECT_THROW(list->SerializeNative(archive), CFileException);
  // The failed load leaves no partly read member behind.
  EXPECT_EQ(list->GetCountAll(), 0);
}

TEST(EntityListRuntimeClass, MakesAnEmptyOwningListWithoutDocument) {
  // Creation by runtime class is how MFC makes objects by name or from an archive, and it passes
  // no arguments, so the default constructor alone has to set the owning and handle flags.
  CObject* made = RUNTIME_CLASS(CKxEntityList)->CreateObject();
  auto* list = dynamic_cast<CKxEntityList*>(made);
  ASSERT_NE(list, nullptr);
  EXPECT_TRUE(list->IsOwningObjects());
  EXPECT_TRUE(list->IsAssigningHandles());
  EXPECT_EQ(list->GetDocument(), nullptr);
  // No KxObjectRef wraps this object, so the reference from its creation is dropped by hand.
  list->ExternalRelease();
}

}  // namespace
