/*
 * Tests colour distance on packed colours and the search for the nearest palette entry. The search
 * starts at index 7, never returns entry 0, and falls back to 7 when it has nothing to search.
 */
#include "core/geometry/PaletteColor.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

DWORD Rgb(int r, int g, int b) { return static_cast<DWORD>(r | (g << 8) | (b << 16)); }

TEST(KxColorDistance, PackedRedInTheLowByte) {
  EXPECT_DOUBLE_EQ(KxRgbDistance(0, 0, 0, 3, 4, 0), 5.0);
  EXPECT_DOUBLE_EQ(KxColorDistance(Rgb(10, 0, 0), Rgb(0, 0, 0)), 10.0);
  // The first colour is pure blue and the second pure red.
  EXPECT_DOUBLE_EQ(KxColorDistance(0x00FF0000, 0x000000FF), KxRgbDistance(0, 0, 255, 255, 0, 0));
}

TEST(KxNearestPaletteColor, StartsAtSevenSkipsZeroAndPrefersLowerIndices) {
  std::vector<DWORD> palette(16, Rgb(200, 200, 200));
  palette[0] = Rgb(10, 20, 30);  // never chosen
  palette[3] = Rgb(10, 20, 30);
  palette[5] = Rgb(10, 20, 30);
  EXPECT_EQ(KxNearestPaletteColor(palette.data(), 16, 10, 20, 30), 3);

  palette[7] = Rgb(10, 20, 30);  // index 7 holds its ties
  EXPECT_EQ(KxNearestPaletteColor(palette.data(), 16, 10, 20, 30), 7);

  // Entry 7 is now far off, so index 1 wins as the first of several equal grey entries.
  EXPECT_EQ(KxNearestPaletteColor(palette.data(), 16, 199, 199, 199), 1);
  EXPECT_EQ(KxNearestPaletteColor(nullptr, 16, 0, 0, 0), 7);
  EXPECT_EQ(KxNearestPaletteColor(palette.data(), 1, 0, 0, 0), 7);
}

TEST(KxNearestPaletteColor, ShortPaletteIsNotReadPastItsEnd) {
  // Four entries: there is no entry 7 to start from, so the nearest real one wins.
  const DWORD palette[4] = {Rgb(0, 0, 0), Rgb(255, 0, 0), Rgb(0, 255, 0), Rgb(0, 0, 255)};
  // Green is about 11.2 away: sqrt(5 * 5 + 10 * 10).
  EXPECT_EQ(KxNearestPaletteColor(palette, 4, 0, 250, 10), 2);
}

}  // namespace
