// A layout's Update over its entities: it may pass over a list whose members
// have nothing to drop, but never over a figure that keeps a cache record or
// whose kind's Update does more, however the figure came into the list.

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/object/ObList.h"
#include "document/layouts/LayOut.h"
#include "tests/core/object/TestFigure.h"

namespace {

using quarn::test::TestFigure;

// A figure that can make its cache record as drawing or measuring would.
class CachingFigure : public TestFigure {
 public:
  void MakeCacheRecord() { CachedExtents(); }
};

// A kind whose Update does more than drop the cache record.
class CountingFigure : public TestFigure {
 public:
  void Update() override {
    ++updates;
    TestFigure::Update();
  }
  bool NeedsUpdate() const override { return true; }
  int updates = 0;
};

struct CacheCase {
  std::string name;
  // Puts figure into the layout's entities with a cache record.
  std::function<void(CKxLayOut& layout, CachingFigure& figure, CKxObList& elsewhere)> place;
};

TEST(LayOutUpdate, DropsEveryMembersCacheRecordHoweverItCame) {
  const std::vector<CacheCase> cases = {
      {"made after joining",
       [](CKxLayOut& layout, CachingFigure& figure, CKxObList&) {
         layout.GetEntities().Add(&figure);
         figure.MakeCacheRecord();
       }},
      {"made before joining",
       [](CKxLayOut& layout, CachingFigure& figure, CKxObList&) {
         figure.MakeCacheRecord();
         layout.GetEntities().Add(&figure);
       }},
      {"owned by another list",
       [](CKxLayOut& layout, CachingFigure& figure, CKxObList& elsewhere) {
         elsewhere.Add(&figure);
         layout.GetEntities().AddTail(&figure);
         figure.MakeCacheRecord();
       }},
      {"made after the list was emptied and filled again",
       [](CKxLayOut& layout, CachingFigure& figure, CKxObList&) {
         auto* earlier = new CachingFigure;
         layout.GetEntities().Add(earlier);
         earlier->MakeCacheRecord();
         layout.GetEntities().ReleaseAll();
         layout.GetEntities().Add(&figure);
         figure.MakeCacheRecord();
       }},
  };
  for (const CacheCase& c : cases) {
    SCOPED_TRACE(c.name);
    auto elsewhere = KxMakeObject<CKxObList>();
    auto layout = KxMakeObject<CKxLayOut>();
    auto* figure = new CachingFigure;
    layout->GetEntities().Add(new TestFigure);
    c.place(*layout, *figure, *elsewhere);
    ASSERT_TRUE(figure->KeepsCacheRecord());
    layout->Update();
    EXPECT_FALSE(figure->KeepsCacheRecord());
    // The other list lets the figure go.
    if (figure->GetOwnerList() == elsewhere.get()) layout->GetEntities().RemoveAt(layout->GetEntities().Find(figure));
  }
}

TEST(LayOutUpdate, VisitsAKindWhoseUpdateDoesMoreThoughItKeepsNoRecord) {
  auto layout = KxMakeObject<CKxLayOut>();
  layout->GetEntities().Add(new TestFigure);
  auto* counting = new CountingFigure;
  layout->GetEntities().Add(counting);
  layout->Update();
  EXPECT_EQ(counting->updates, 1);
}

TEST(LayOutUpdate, AListOfFiguresWithoutRecordsHasNothingToUpdate) {
  auto layout = KxMakeObject<CKxLayOut>();
  for (int i = 0; i < 3; ++i) layout->GetEntities().Add(new TestFigure);
  EXPECT_FALSE(layout->GetEntities().MembersMayNeedUpdate());
  layout->Update();
  EXPECT_FALSE(layout->GetEntities().MembersMayNeedUpdate());
}

}  // namespace
