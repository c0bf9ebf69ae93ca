/*
 * Checks a line weight by linear search through one fixed table and overwrites it in place when
 * the search finds no match.
 */
#include "core/geometry/LineWeight.h"

#include <algorithm>
#include <array>

namespace {
// The three codes are listed beside the 24 widths so that they pass validation unchanged. The
// search doesn't rely on the order, but a new entry needs the array size raised with it, or the
// initialiser no longer compiles.
constexpr std::array<WORD, 27> kValidWeights = {KX_LW_BYLAYER,
                                                KX_LW_BYBLOCK,
                                                KX_LW_DOCUMENTDEFAULT,
                                                0,
                                                5,
                                                9,
                                                13,
                                                15,
                                                18,
                                                20,
                                                25,
                                                30,
                                                35,
                                                40,
                                                50,
                                                53,
                                                60,
                                                70,
                                                80,
                                                90,
                                                100,
                                                106,
                                                120,
                                                140,
                                                158,
                                                200,
                                                211};
}  // namespace

void KxValidateLineWeight(WORD& weight) {
  // Only exact matches pass, with no rounding to the nearest width: 50 and 53 stay, while 52
  // becomes 65535. Zero is in the table, so it is kept.
  if (std::find(kValidWeights.begin(), kValidWeights.end(), weight) == kValidWeights.end()) weight = KX_LW_BYLAYER;
}
