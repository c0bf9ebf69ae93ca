#include "platform/win32/MemoryBudget.h"

#include <gtest/gtest.h>

#include <thread>

namespace {

TEST(MemoryBudget, ChargesUpToTheLimitAndRefusesWhatWouldPassIt) {
  EXPECT_TRUE(KxMemoryBudget::Charge(~std::size_t{0}));  // no budget in force
  {
    const KxMemoryBudget budget(100);
    EXPECT_TRUE(KxMemoryBudget::Charge(60));
    EXPECT_FALSE(KxMemoryBudget::Charge(41));  // refused whole: nothing of it is taken
    EXPECT_TRUE(KxMemoryBudget::Charge(40));
    EXPECT_FALSE(KxMemoryBudget::Charge(1));
    EXPECT_TRUE(KxMemoryBudget::Charge(0));
    // Another thread has a budget of its own.
    bool elsewhere = false;
    std::thread([&] { elsewhere = KxMemoryBudget::Charge(1000); }).join();
    EXPECT_TRUE(elsewhere);
  }
  EXPECT_TRUE(KxMemoryBudget::Charge(1000));
}

TEST(MemoryBudget, ANestedBudgetSharesTheOuterOne) {
  const KxMemoryBudget outer(100);
  EXPECT_TRUE(KxMemoryBudget::Charge(70));
  {
    const KxMemoryBudget inner(1000);
    EXPECT_TRUE(KxMemoryBudget::Charge(30));
    EXPECT_FALSE(KxMemoryBudget::Charge(1));
  }
  // The inner one's end leaves the outer one in force, with what was taken.
  EXPECT_FALSE(KxMemoryBudget::Charge(1));
}

}  // namespace
