/*
 * Checks the list of drawing objects, in which an erased member remains a node but is passed over
 * by live queries, walks and the cursor. LiveForward and LiveBackward go through the skipping
 * calls and AllNodes through the raw member list, so a test can tell a hidden member from a
 * removed one. The list owns the five figures, and a test that takes some out must see to it that
 * they are still freed, because teardown expects none alive.
 */
#include "core/object/ObList.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/object/ObjectRef.h"
#include "tests/core/object/TestFigure.h"

namespace {

using quarn::test::TestFigure;

class ObList : public testing::Test {
 protected:
  // Five figures tagged 1..5 in an owning list.
  void SetUp() override {
    for (WORD tag = 1; tag <= 5; ++tag) {
      figures.push_back(new TestFigure(tag));
      list->Add(figures.back());
    }
  }
  void TearDown() override {
    list.reset();
    EXPECT_EQ(0, TestFigure::liveCount);
  }

  std::vector<WORD> LiveForward() const {
    std::vector<WORD> tags;
    for (POSITION pos = list->GetHeadPosition(); pos;) {
      // Null is possible even though pos was valid: when the members from there on are all erased,
      // GetNext runs to the end and has nothing to return.
      if (auto* f = static_cast<TestFigure*>(list->GetNext(pos))) tags.push_back(f->m_tag);
    }
    return tags;
  }
  std::vector<WORD> LiveBackward() const {
    std::vector<WORD> tags;
    for (POSITION pos = list->GetTailPosition(); pos;) {
      if (auto* f = static_cast<TestFigure*>(list->GetPrev(pos))) tags.push_back(f->m_tag);
    }
    return tags;
  }
  std::vector<WORD> AllNodes() const {
    std::vector<WORD> tags;
    const kxCObList& members = list->GetMembers();
    for (POSITION pos = members.GetHeadPosition(); pos;) {
      tags.push_back(static_cast<TestFigure*>(members.GetNext(pos))->m_tag);
    }
    return tags;
  }

  KxObjectRef<CKxObList> list = KxMakeObject<CKxObList>();
  std::vector<TestFigure*> figures;  // held by the list
};

TEST_F(ObList, LiveQueriesSkipErasedMembers) {
  figures[0]->SetDeleted(TRUE);
  figures[2]->SetDeleted(TRUE);
  figures[4]->SetDeleted(TRUE);
  EXPECT_EQ(2, list->GetCount());
  EXPECT_EQ(5, list->GetCountAll());
  EXPECT_EQ((std::vector<WORD>{2, 4}), LiveForward());
  EXPECT_EQ((std::vector<WORD>{4, 2}), LiveBackward());
  EXPECT_EQ(figures[1], list->GetHead());
  EXPECT_EQ(figures[3], list->GetTail());
  EXPECT_EQ(nullptr, list->Find(figures[2]));
  // Indexes count live members only: with tags 2 and 4 left, index 1 is tag 4 and index 2 is
  // already past the end.
  EXPECT_EQ(figures[3], list->GetAt(list->FindIndex(1)));
  EXPECT_EQ(nullptr, list->FindIndex(2));
  EXPECT_EQ(nullptr, list->FindIndex(-1));
}

TEST_F(ObList, AListOfErasedMembersLooksEmpty) {
  for (TestFigure* f : figures) f->SetDeleted(TRUE);
  EXPECT_EQ(0, list->GetCount());
  EXPECT_FALSE(list->IsNotEmpty());
  EXPECT_EQ(nullptr, list->GetHeadPosition());
  EXPECT_EQ(nullptr, list->GetTailPosition());
  EXPECT_EQ(nullptr, list->GetHead());
  EXPECT_EQ(nullptr, list->Start());
  EXPECT_EQ(5, list->GetCountAll());
}

TEST_F(ObList, GetNextPassesAMemberErasedMeanwhile) {
  POSITION pos = list->GetHeadPosition();
  EXPECT_EQ(figures[0], list->GetNext(pos));
  // The walk has already moved past the first figure, so the mark must be looked at when the next
  // member is fetched, not just when the position was advanced.
  figures[1]->SetDeleted(TRUE);
  EXPECT_EQ(figures[2], list->GetNext(pos));
  figures[3]->SetDeleted(TRUE);
  figures[4]->SetDeleted(TRUE);
  EXPECT_EQ(nullptr, list->GetNext(pos));
  EXPECT_EQ(nullptr, pos);
  // A null position is the normal end of a walk, but fetching with it throws, so a loop has to
  // test the position before each call.
  EXPECT_THROW(list->GetNext(pos), CInvalidArgException);
  EXPECT_THROW(list->GetAt(nullptr), CInvalidArgException);
}

TEST_F(ObList, FindStartsAtTheGivenNode) {
  list->AddTail(figures[0]);  // a second node for the same member
  const POSITION first = list->Find(figures[0]);
  ASSERT_NE(nullptr, first);
  // The search includes the node it starts from.
  EXPECT_EQ(first, list->Find(figures[0], first));
  // Starting at index 1 leaves the first node out, so only the added node at index 5 can match.
  const POSITION second = list->Find(figures[0], list->FindIndex(1));
  EXPECT_NE(first, second);
  EXPECT_EQ(list->FindIndex(5), second);
  // Takes the duplicate out again, so that the list holds the figure once at teardown.
  list->RemoveAt(second);
}

TEST_F(ObList, MovesNeedTwoDistinctLiveMembersOfThisList) {
  auto other = KxMakeObject<CKxObList>();
  auto* stranger = new TestFigure(9);
  other->Add(stranger);

  // The refusals in turn: a member moved next to itself, a member of another list, null, and an
  // erased member. The order must be untouched after all of them.
  EXPECT_FALSE(list->MoveAfter(figures[1], figures[1]));
  EXPECT_FALSE(list->MoveAfter(figures[1], stranger));
  EXPECT_FALSE(list->MoveBefore(nullptr, figures[1]));
  figures[4]->SetDeleted(TRUE);
  EXPECT_FALSE(list->MoveBefore(figures[4], figures[0]));
  EXPECT_EQ((std::vector<WORD>{1, 2, 3, 4, 5}), AllNodes());

  // The first argument is the one that moves: tag 1 goes behind tag 3, then tag 4 goes ahead of
  // tag 2.
  EXPECT_TRUE(list->MoveAfter(figures[0], figures[2]));
  EXPECT_EQ((std::vector<WORD>{2, 3, 1, 4, 5}), AllNodes());
  EXPECT_TRUE(list->MoveBefore(figures[3], figures[1]));
  EXPECT_EQ((std::vector<WORD>{4, 2, 3, 1, 5}), AllNodes());
  EXPECT_EQ(5, list->GetCountAll());
}

TEST_F(ObList, ChangeOrderMovesToEitherEndOverAllNodes) {
  // 1 moves a member to the head and 0 to the tail. A member that already stands there still
  // yields true.
  EXPECT_TRUE(list->ChangeOrder(figures[0], 1));
  EXPECT_EQ((std::vector<WORD>{1, 2, 3, 4, 5}), AllNodes());
  EXPECT_TRUE(list->ChangeOrder(figures[2], 1));
  EXPECT_EQ((std::vector<WORD>{3, 1, 2, 4, 5}), AllNodes());
  figures[1]->SetDeleted(TRUE);  // erased members are still nodes
  EXPECT_TRUE(list->ChangeOrder(figures[1], 0));
  EXPECT_EQ((std::vector<WORD>{3, 1, 4, 5, 2}), AllNodes());
  EXPECT_FALSE(list->ChangeOrder(nullptr, 1));
  auto stranger = KxMakeObject<TestFigure>();
  EXPECT_FALSE(list->ChangeOrder(stranger.get(), 1));
}

TEST_F(ObList, CursorWalksLiveMembersBothWays) {
  figures[1]->SetDeleted(TRUE);
  EXPECT_EQ(figures[0], list->Start());
  // Start left the cursor on the second node, which is erased; Next passes it, returns the third
  // figure and stops on the fourth.
  EXPECT_EQ(figures[2], list->Next());
  // The cursor stands on the node after the one returned.
  EXPECT_EQ(figures[3], list->Prev());
  EXPECT_EQ(figures[2], list->Prev());
  // Last mirrors Start: it returns the tail and leaves the cursor one node before it.
  EXPECT_EQ(figures[4], list->Last());
  EXPECT_EQ(figures[3], list->Prev());

  EXPECT_FALSE(list->SetPosition(figures[1]));
  EXPECT_FALSE(list->SetPosition(nullptr));
  // After a successful call the cursor stands on the figure itself, so Next returns that figure
  // first and not its successor.
  EXPECT_TRUE(list->SetPosition(figures[3]));
  EXPECT_EQ(figures[3], list->Next());
  EXPECT_EQ(figures[4], list->Next());
  EXPECT_EQ(nullptr, list->Next());
  // Asking again at the end gives null once more, where GetNext would throw.
  EXPECT_EQ(nullptr, list->Next());
}

TEST_F(ObList, CursorSurvivesRemovalOfItsNode) {
  list->Start();  // cursor on the second node
  // The cursor has to move on to the following node here, or it would point at a node that no
  // longer exists.
  list->RemoveAt(list->FindIndex(1));
  EXPECT_EQ(figures[2], list->Next());
  list->Start();
  list->RemoveAll();
  EXPECT_EQ(nullptr, list->Next());
  // RemoveAll drops the nodes without freeing the figures, so they are handed back for the list to
  // free at teardown.
  for (TestFigure* f : figures) list->Add(f);
}

TEST_F(ObList, PurgeDeletedFreesOnlyTheErased) {
  figures[1]->SetDeleted(TRUE);
  figures[3]->SetDeleted(TRUE);
  auto* kept = figures[3];
  kept->ExternalAddRef();  // somebody else holds this one
  list->PurgeDeleted();
  EXPECT_EQ((std::vector<WORD>{1, 3, 5}), AllNodes());
  EXPECT_EQ(4, TestFigure::liveCount);
  // The purge also clears the owner and the erased mark of a figure it cannot free. Either one
  // would keep the figure alive past its last release, and the release below could not destroy it.
  EXPECT_EQ(nullptr, kept->GetOwnerList());
  EXPECT_FALSE(kept->IsDeleted());
  kept->ExternalRelease();
  EXPECT_EQ(3, TestFigure::liveCount);
}

TEST_F(ObList, ReleaseAllFreesErasedMembersToo) {
  figures[2]->SetDeleted(TRUE);
  list->ReleaseAll();
  EXPECT_EQ(0, list->GetCountAll());
  EXPECT_EQ(0, TestFigure::liveCount);
}

TEST_F(ObList, AddingAnOwnedMemberAgainKeepsOneNode) {
  const POSITION pos = list->Find(figures[1]);
  // For a member it already owns, Add returns the position of the existing node.
  EXPECT_EQ(pos, list->Add(figures[1]));
  EXPECT_EQ(5, list->GetCountAll());
  EXPECT_EQ(nullptr, list->Add(nullptr));
}

TEST_F(ObList, ExtentsUniteTheVisibleLiveFigures) {
  C_extents box;
  list->GetObjectsExtents(box);
  EXPECT_TRUE(box.IsEmpty());  // figures without geometry

  C_extents::AddXYZ(figures[0]->m_box, 1, 2, 3);
  C_extents::AddXYZ(figures[1]->m_box, -1, 5, 0);
  C_extents::AddXYZ(figures[2]->m_box, 100, 100, 100);
  figures[2]->SetDeleted(TRUE);
  // The box is marked non-empty although nothing was added to it. The result must still come from
  // the two live figures alone: y starts at 2, x runs from -1 to 1, and the erased figure's 100
  // does not show.
  box.empty = 0;
  list->GetObjectsExtents(box);
  ASSERT_FALSE(box.IsEmpty());
  EXPECT_EQ(-1, box.minX);
  EXPECT_EQ(2, box.minY);
  EXPECT_EQ(0, box.minZ);
  EXPECT_EQ(1, box.maxX);
  EXPECT_EQ(5, box.maxY);
  EXPECT_EQ(3, box.maxZ);
}

}  // namespace
