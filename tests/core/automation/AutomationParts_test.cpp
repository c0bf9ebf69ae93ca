// The parts an owner makes on demand: one per part type, the same one on
// every later ask, and each gone with the record that keeps them.

#include "core/automation/AutomationPart.h"

#include <gtest/gtest.h>

namespace {

struct Counts {
  int made = 0;
  int gone = 0;
};

template <int kKind>
struct FakePart {
  explicit FakePart(Counts& counts) : counts(counts) { ++counts.made; }
  ~FakePart() { ++counts.gone; }
  Counts& counts;
};

TEST(AutomationParts, EachPartTypeHasItsOwnPartMadeOnce) {
  Counts counts;
  {
    KxAutomationParts parts;
    FakePart<1>* first = parts.FindOrMake<FakePart<1>>(counts);
    FakePart<2>* second = parts.FindOrMake<FakePart<2>>(counts);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(static_cast<void*>(first), static_cast<void*>(second)) << "two types never share a part";
    EXPECT_EQ(parts.FindOrMake<FakePart<1>>(counts), first);
    EXPECT_EQ(parts.FindOrMake<FakePart<2>>(counts), second);
    EXPECT_EQ(counts.made, 2);
    EXPECT_EQ(counts.gone, 0);
  }
  EXPECT_EQ(counts.gone, 2) << "the parts end with their record";
}

}  // namespace
