/*
 * Colours are stored in an archive as a two-byte palette index, low byte first, and these tests
 * pin both directions. Writing turns each kind of colour into an index, a true colour by way of
 * its own palette; reading accepts an index only within range. The bytes pass through a memory
 * archive and are compared as hex text.
 */
#include <gtest/gtest.h>

#include "core/archive/ArchiveValues.h"
#include "core/color/DefaultPalette.h"
#include "core/color/EntityColor.h"
#include "tests/core/archive/ArchiveTestSupport.h"
#include "tests/support/HexBytes.h"

namespace {

using quarn::test::HexBytes;
using quarn::test::LoadBytes;
using quarn::test::StoreBytes;
using quarn::test::ToHex;

// A palette of one colour at index, every other entry black.
KxPaletteRef OnlyEntry(int index, COLORREF rgb) {
  KxPaletteRef palette = CKxDefaultPalette::Create();
  auto* entries = static_cast<CKxDefaultPalette*>(palette.get());
  // Blackening every entry first leaves the given index as the only near match for its colour.
  for (int i = 0; i < kKxPaletteSize; ++i) entries->SetEntry(i, 0);
  entries->SetEntry(index, rgb);
  return palette;
}

class ColorIndex : public testing::Test {
 protected:
  // The current palette is shared by all colours, so it is reset to keep one test from affecting
  // the next.
  void TearDown() override { kxCmEntityColor::SetCurrentPalette(nullptr); }

  std::string Written(const kxCmEntityColor& color) {
    return ToHex(StoreBytes({}, [&](CKxArchive& a) { WriteColorToArchive(color, a); }));
  }
};

// By layer is index 0 and by block is 256, which reads 00 01 with the low byte first.
TEST_F(ColorIndex, WritesThePaletteIndexOfEachKind) {
  kxCmEntityColor byLayer;
  byLayer.SetByLayer();
  kxCmEntityColor byBlock;
  byBlock.SetByBlock();
  const kxCmEntityColor indexed(5);
  EXPECT_EQ("00 00", Written(byLayer));
  EXPECT_EQ("00 01", Written(byBlock));
  EXPECT_EQ("05 00", Written(indexed));
}

TEST_F(ColorIndex, ATrueColourBecomesItsNearestEntryInItsOwnPalette) {
  kxCmEntityColor red(255, 0, 0);
  // 0x0000FF is pure red, since a COLORREF keeps red in its low byte. The match is index 200,
  // written as C8 00.
  const KxPaletteRef own = OnlyEntry(200, 0x0000FF);
  red.SetPalette(own.get());
  EXPECT_EQ("C8 00", Written(red));
}

// 0101 is 257 and leaves the colour at its old 3 without an error; 0001 is 256, by block; 2A00 is
// 42.
TEST_F(ColorIndex, ReadingRefusesIndicesAbove256) {
  kxCmEntityColor color(3);
  LoadBytes({}, HexBytes("0101"), [&](CKxArchive& a) { ReadColorFromArchive(color, a); });
  EXPECT_EQ(3, color.ColorIndex());
  LoadBytes({}, HexBytes("0001"), [&](CKxArchive& a) { ReadColorFromArchive(color, a); });
  EXPECT_TRUE(color.IsByBlock());
  LoadBytes({}, HexBytes("2A00"), [&](CKxArchive& a) { ReadColorFromArchive(color, a); });
  EXPECT_EQ(42, color.ColorIndex());
}

}  // namespace
