/*
 * Runs a table of line weights through KxValidateLineWeight, which edits its argument in place,
 * and expects accepted weights to survive and the rest to become KX_LW_BYLAYER.
 */
#include "core/geometry/LineWeight.h"

#include <gtest/gtest.h>

namespace {

TEST(KxValidateLineWeight, KeepsTableValuesAndMapsOthersToByLayer) {
  const struct {
    WORD in, out;
  } cases[] = {
      {7, KX_LW_BYLAYER},     {211, 211},     {0, 0},         {5, 5},
      {65534, 65534},         {65533, 65533}, {65535, 65535}, {212, KX_LW_BYLAYER},
      {65532, KX_LW_BYLAYER}, {106, 106},     {158, 158},     {100, 100},
  };
  for (const auto& c : cases) {
    WORD weight = c.in;
    KxValidateLineWeight(weight);
    EXPECT_EQ(weight, c.out) << c.in;
  }
}

}  // namespace
