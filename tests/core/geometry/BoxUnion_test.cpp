// Unions of consecutive stretches of boxes, worked out apart and united in
// order, give bit for bit the box of one Unite fold over the whole sequence,
// whatever the boxes hold: NaN, zeros of either sign, infinities, corners
// the wrong way round, empty boxes.

#include "core/geometry/BoxUnion.h"

#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cstdint>
#include <limits>
#include <random>
#include <vector>

#include "tests/support/BoxBits.h"

namespace {

std::array<std::uint64_t, 7> Bits(const C_extents& box) { return quarn::test::BoxBits(box); }

// Few distinct values, so that ties between them are common.
double AnyValue(std::mt19937& random) {
  constexpr double kValues[] = {-2.0,
                                -1.0,
                                -0.0,
                                0.0,
                                1.0,
                                2.0,
                                std::numeric_limits<double>::quiet_NaN(),
                                std::numeric_limits<double>::infinity(),
                                -std::numeric_limits<double>::infinity()};
  return kValues[random() % std::size(kValues)];
}

C_extents AnyBox(std::mt19937& random) {
  C_extents box;
  box.empty = random() % 6 == 0 ? 1 : 0;
  box.minX = AnyValue(random);
  box.minY = AnyValue(random);
  box.minZ = AnyValue(random);
  box.maxX = AnyValue(random);
  box.maxY = AnyValue(random);
  box.maxZ = AnyValue(random);
  return box;
}

TEST(BoxUnion, StretchesUnitedInOrderGiveTheBoxOfOneFold) {
  std::mt19937 random(20261229);
  for (int round = 0; round < 20000; ++round) {
    std::vector<C_extents> boxes(random() % 12);
    for (C_extents& box : boxes) box = AnyBox(random);
    // Half the rounds start from a box already grown.
    C_extents start;
    if (round % 2 == 1) start = AnyBox(random);

    C_extents folded = start;
    for (const C_extents& box : boxes) C_extents::Unite(folded, box);

    // Cut at random places, empty stretches among them.
    C_extents united = start;
    for (std::size_t from = 0;;) {
      const std::size_t to = from + random() % (boxes.size() - from + 1);
      KxBoxUnion stretch;
      for (std::size_t i = from; i < to; ++i) stretch.Add(boxes[i]);
      stretch.UniteInto(united);
      if (to == boxes.size()) break;
      from = to;
    }
    ASSERT_EQ(Bits(united), Bits(folded)) << "round " << round;
  }
}

TEST(BoxUnion, AnEmptyStretchChangesNothing) {
  C_extents target;
  KxBoxUnion().UniteInto(target);
  EXPECT_TRUE(target.IsEmpty());
  C_extents::AddXYZ(target, 1.0, 2.0, 3.0);
  KxBoxUnion nothing;
  nothing.Add(C_extents{});
  nothing.UniteInto(target);
  EXPECT_EQ(Bits(target), Bits(C_extents{0, 1.0, 2.0, 3.0, 1.0, 2.0, 3.0}));
}

}  // namespace
