// The packed family: one reader for every walk, and the in-place edit.

#include "document/tables/HatchFamily.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

std::vector<BYTE> Packed(const KxHatchLineFamily& family) {
  std::vector<BYTE> data;
  KxAppendHatchFamily(data, family);
  return data;
}

const KxHatchLineFamily kFamily{0.5, 1.0, 2.0, 3.0, 4.0, {5.0, -6.0}};

TEST(HatchFamily, ReadsAWholeFamilyAndTellsItsSize) {
  std::vector<BYTE> data = Packed(kFamily);
  data.push_back(0x77);  // whatever follows is not read
  KxHatchLineFamily family;
  EXPECT_EQ(KxReadHatchFamily(data, family), 58u);
  EXPECT_EQ(family, kFamily);
}

TEST(HatchFamily, AFamilyThatDoesNotFitReadsAsNothing) {
  struct Case {
    const char* what;
    std::size_t keep;  // bytes of the packed family kept
    int dashCount;     // stored instead, or -1
  };
  const Case cases[] = {
      {"no bytes", 0, -1},
      {"half a header", 20, -1},
      {"a header without its dashes", 42, -1},
      {"the last dash cut", 57, -1},
      {"more dashes than the bytes", 58, 3},
      {"59 dashes, beyond any writer", 58, 59},
      {"a dash count that is negative as a signed word", 58, 0xFFFF},
  };
  for (const Case& c : cases) {
    std::vector<BYTE> data = Packed(kFamily);
    data.resize(c.keep);
    if (c.dashCount >= 0) {
      data[40] = static_cast<BYTE>(c.dashCount & 0xFF);
      data[41] = static_cast<BYTE>(c.dashCount >> 8);
    }
    KxHatchLineFamily family{9.0, 9.0, 9.0, 9.0, 9.0, {9.0}};
    EXPECT_EQ(KxReadHatchFamily(data, family), 0u) << c.what;
    EXPECT_EQ(family, (KxHatchLineFamily{9.0, 9.0, 9.0, 9.0, 9.0, {9.0}})) << c.what;
  }
}

TEST(HatchFamily, AWholePatternIsExactlyItsFamilies) {
  std::vector<BYTE> data = Packed(kFamily);
  KxAppendHatchFamily(data, {});
  EXPECT_TRUE(KxIsWholeHatchPattern(data, 2));
  EXPECT_FALSE(KxIsWholeHatchPattern(data, 1));
  EXPECT_FALSE(KxIsWholeHatchPattern(data, 3));
  EXPECT_FALSE(KxIsWholeHatchPattern(data, -1));
  EXPECT_TRUE(KxIsWholeHatchPattern({}, 0));
}

TEST(HatchFamily, TheEditPacksEachFamilyBackInPlaceWithItsDashCount) {
  std::vector<BYTE> data = Packed(kFamily);
  KxAppendHatchFamily(data, {0.0, 0.0, 0.0, 0.0, 1.0, {}});
  int visits = 0;
  KxEditHatchFamilies(data, 2, [&](KxHatchLineFamily& family) {
    ++visits;
    family.originX += 10.0;
    family.dashes.push_back(1.0);  // cannot grow the record
  });
  EXPECT_EQ(visits, 2);
  std::vector<KxHatchLineFamily> families;
  ASSERT_TRUE(KxDecodeHatchFamilies(data, 2, families));
  EXPECT_EQ(families[0], (KxHatchLineFamily{0.5, 11.0, 2.0, 3.0, 4.0, {5.0, -6.0}}));
  EXPECT_EQ(families[1], (KxHatchLineFamily{0.0, 10.0, 0.0, 0.0, 1.0, {}}));
}

TEST(HatchFamily, TheEditStopsAtTheFirstFamilyThatDoesNotFit) {
  std::vector<BYTE> data = Packed(kFamily);
  data.resize(data.size() + 30, 0x5A);
  int visits = 0;
  KxEditHatchFamilies(data, 5, [&](KxHatchLineFamily&) { ++visits; });
  EXPECT_EQ(visits, 1);
  EXPECT_EQ(std::vector<BYTE>(data.begin() + 58, data.end()), std::vector<BYTE>(30, 0x5A));
}

}  // namespace
