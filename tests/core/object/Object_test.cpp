/*
 * Checks how long a drawing object lives and by which numbers it can be found. The last release
 * destroys a free object, while an owning list or the erased mark keeps it alive; ids and object
 * numbers stop resolving once the object is gone. The tests keep pointers to destroyed objects on
 * purpose and only pass them to IsValidPointer, without dereferencing them.
 */
#include "core/object/Object.h"

#include <gtest/gtest.h>

#include "core/object/ObList.h"
#include "core/object/ObjectRef.h"
#include "core/util/PrivateHeap.h"
#include "tests/core/object/TestFigure.h"

namespace {

using quarn::test::TestFigure;

TEST(KxObject, ReleaseToZeroDestroysAFreeObject) {
  auto* object = new TestFigure;
  // Read now, because the id is needed after the object has been destroyed.
  const LONG id = object->GetID();
  EXPECT_TRUE(CKxObject::IsValidPointer(object));
  EXPECT_EQ(object, CKxObject::FromID(id));
  object->ExternalRelease();
  EXPECT_FALSE(CKxObject::IsValidPointer(object));
  EXPECT_EQ(nullptr, CKxObject::FromID(id));
}

TEST(KxObject, AnObjectOwnedOrErasedOutlivesItsLastRelease) {
  auto list = KxMakeObject<CKxObList>();
  auto* owned = new TestFigure;
  auto* erased = new TestFigure;
  list->Add(owned);
  list->Add(erased);
  erased->SetDeleted(TRUE);

  EXPECT_EQ(0u, owned->ExternalRelease());
  EXPECT_EQ(0u, erased->ExternalRelease());
  EXPECT_TRUE(CKxObject::IsValidPointer(owned));
  EXPECT_TRUE(CKxObject::IsValidPointer(erased));
  // The release reported 0, yet the counter is back at 1. The next ExternalRelease therefore
  // reaches zero again and decides anew whether the object may go, which the rest of this test
  // relies on.
  EXPECT_EQ(1, owned->m_dwRef.load());

  // An erased object lives on even without an owner.
  list->RemoveAll();
  // With the owner cleared, the erased mark is the only thing left that can keep the object alive.
  erased->SetOwnerList(nullptr);
  erased->ExternalRelease();
  EXPECT_TRUE(CKxObject::IsValidPointer(erased));
  // Once the mark is gone too, the next release destroys the object.
  erased->SetDeleted(FALSE);
  erased->ExternalRelease();
  EXPECT_FALSE(CKxObject::IsValidPointer(erased));
  owned->SetOwnerList(nullptr);
  owned->ExternalRelease();
  EXPECT_FALSE(CKxObject::IsValidPointer(owned));
}

TEST(KxObject, ANonOwningListKeepsNothingAlive) {
  auto list = KxMakeObject<CKxObList>();
  list->SetOwnsObjects(false);
  auto* figure = new TestFigure;
  list->Add(figure);
  EXPECT_EQ(nullptr, figure->GetOwnerList());
  figure->ExternalRelease();
  EXPECT_FALSE(CKxObject::IsValidPointer(figure));
  // The list still has a node for the destroyed figure, since it took no hold on it. The node is
  // dropped here, and nothing may walk the list before that.
  list->RemoveAll();
}

TEST(KxObject, ValidPointersAreLiveObjectsOnly) {
  TestFigure* figure = new TestFigure;
  int notAnObject = 0;
  EXPECT_FALSE(CKxObject::IsValidPointer(nullptr));
  // An address outside the private heap, as opposed to the block below, which is inside it but
  // holds no object.
  EXPECT_FALSE(CKxObject::IsValidPointer(&notAnObject));
  // A heap block that is not an object is refused too.
  void* block = KxAlloc(64);
  EXPECT_FALSE(CKxObject::IsValidPointer(block));
  KxFree(block);
  EXPECT_TRUE(CKxObject::IsValidPointer(figure));
  EXPECT_TRUE(KxIsHeapBlock(figure));  // objects live in the private heap
  figure->ExternalRelease();
}

TEST(KxObject, ObjectPtrNumbersResolveOnlyToLiveObjects) {
  auto* figure = new TestFigure;
  const LONG_PTR number = figure->GetObjectPtr();
  EXPECT_EQ(figure, CKxObject::FromObjectPtr(number));
  // Only the exact number counts; one that points 8 bytes further names nothing.
  EXPECT_EQ(nullptr, CKxObject::FromObjectPtr(number + 8));
  EXPECT_EQ(nullptr, CKxObject::FromObjectPtr(0));
  figure->ExternalRelease();
  EXPECT_EQ(nullptr, CKxObject::FromObjectPtr(number));
}

// Objects enter the registries when they are named to a client, not when
// they are made: a number nobody was given names nothing.
TEST(KxObject, AnObjectIsNamedOnlyOnceItsNumberOrDispatchWentOut) {
  auto figure = KxMakeObject<TestFigure>();
  // The number is the address of the CKxObject base, so the cast has to come before the
  // conversion. Computing it by hand gives the number without asking the object for it, which
  // would enter it in the registry.
  const auto unnamed = reinterpret_cast<LONG_PTR>(static_cast<CKxObject*>(figure.get()));
  EXPECT_EQ(nullptr, CKxObject::FromObjectPtr(unnamed));
  EXPECT_TRUE(CKxObject::IsValidPointer(figure.get()));
  EXPECT_FALSE(figure->IsDispatchEntered());
  // Asking for the number is what enters the object: the same value that found nothing above now
  // resolves.
  EXPECT_EQ(figure->GetObjectPtr(), unnamed);
  EXPECT_EQ(figure.get(), CKxObject::FromObjectPtr(unnamed));

  // FALSE asks for no added reference, so no release has to follow.
  LPDISPATCH dispatch = figure->GetIDispatch(FALSE);
  EXPECT_TRUE(figure->IsDispatchEntered());
  EXPECT_EQ(static_cast<CCmdTarget*>(figure.get()), CCmdTarget::FromIDispatch(dispatch));
}

TEST(KxObject, RunTimeIdsNeverTakeTheFrameCodes) {
  // Where an object or a frame may be named, 0 to 2 are the frames.
  for (int i = 0; i < 4; ++i) EXPECT_GT(KxMakeObject<TestFigure>()->GetID(), 2);
}

TEST(KxObject, RunTimeIdsAreDistinctAndNeverZero) {
  auto a = KxMakeObject<TestFigure>();
  auto b = KxMakeObject<TestFigure>();
  EXPECT_GT(a->GetID(), 0);
  EXPECT_NE(a->GetID(), b->GetID());
  EXPECT_EQ(nullptr, CKxObject::FromID(0));
  EXPECT_EQ(b.get(), CKxObject::FromID(b->GetID()));
}

TEST(KxObject, CreatedFromItsRuntimeClass) {
  CObject* created = RUNTIME_CLASS(CKxObList)->CreateObject();
  ASSERT_NE(nullptr, created);
  auto* list = static_cast<CKxObList*>(created);
  EXPECT_TRUE(list->IsKindOf(RUNTIME_CLASS(CKxObject)));
  EXPECT_TRUE(list->IsAutomationEnabled());
  EXPECT_EQ(0u, list->GetTypeCode());
  // The caller holds the first reference of a created object and has to give it back.
  list->ExternalRelease();
}

}  // namespace
