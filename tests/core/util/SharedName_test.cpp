#include "core/util/SharedName.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

TEST(SharedName, APoolGivesEqualTextsOneTextAndOthersTheirOwn) {
  KxNamePool pool;
  const KxSharedName walls = pool.Share(u"WALLS");
  const KxSharedName again = pool.Share(CString(u"WALLS"));
  const KxSharedName lower = pool.Share(u"walls");  // names are taken exactly
  const KxSharedName empty = pool.Share(CString());
  EXPECT_TRUE(walls.SharesTextWith(again));
  EXPECT_FALSE(walls.SharesTextWith(lower));
  EXPECT_FALSE(walls.SharesTextWith(empty));
  EXPECT_TRUE(empty.SharesTextWith(pool.Share(u"")));
  EXPECT_EQ(CString(u"WALLS"), again.Get());
  EXPECT_EQ(CString(u"walls"), lower.Get());
  EXPECT_TRUE(empty.Get().IsEmpty());
}

TEST(SharedName, ANameOutlivesThePoolThatMadeIt) {
  std::optional<KxNamePool> pool(std::in_place);
  const KxSharedName kept = pool->Share(u"DOORS");
  pool.reset();
  EXPECT_EQ(CString(u"DOORS"), kept.Get());
  // Copies share the text; one made apart from any pool has a text of its own.
  const KxSharedName copy = kept;
  EXPECT_TRUE(copy.SharesTextWith(kept));
  EXPECT_FALSE(KxSharedName(u"DOORS").SharesTextWith(kept));
  EXPECT_TRUE(KxSharedName().Get().IsEmpty());
}

}  // namespace
