/*
 * Checks the colour class itself: its packed value, the questions asked of it, palette lookups,
 * copying and lifetime. The packed value has the method in the top byte and either red, green and
 * blue or a palette index below it, and the tables of packed values here follow that layout.
 * Indexed colours get their components from a palette, and true colours search one for their
 * index. The current palette used for this is module-wide and can change as a side effect of a
 * lookup, so the fixture resets it before and after each test.
 */
#include "core/color/EntityColor.h"

#include <gtest/gtest.h>

#include "core/color/ColorOwner.h"
#include "core/color/DefaultPalette.h"

namespace {

DWORD Rgb(int r, int g, int b) { return static_cast<DWORD>(r | (g << 8) | (b << 16)); }

// A palette of the default entries with the given ones changed.
KxPaletteRef PaletteWith(std::initializer_list<std::pair<int, DWORD>> changes) {
  // Starting from the defaults keeps the unchanged entries predictable. The returned reference
  // owns the palette, so callers must hold it while they use the raw pointer.
  KxPaletteRef ref = CKxDefaultPalette::Create();
  for (const auto& [index, rgb] : changes) static_cast<CKxDefaultPalette*>(ref.get())->SetEntry(index, rgb);
  return ref;
}

// Reads the count without changing it: AddRef raises it by one and Release returns the value after
// lowering it again.
ULONG RefCount(KxPalette* palette) {
  palette->AddRef();
  return palette->Release();
}

// Permits every colour change and reports no document, so the setters are not held back while it
// is attached.
struct SilentOwner final : KxColorOwner {
  bool HasDocumentAndHandle() const override { return false; }
  bool AllowColorChange(kxCmEntityColor*) override { return true; }
};

class EntityColor : public ::testing::Test {
 protected:
  void SetUp() override { kxCmEntityColor::SetCurrentPalette(nullptr); }
  void TearDown() override { kxCmEntityColor::SetCurrentPalette(nullptr); }
};

// SetColorValue does not check the value, so this reaches states that SetColorIndex refuses, such
// as index 257.
kxCmEntityColor WithValue(DWORD value) {
  kxCmEntityColor colour;
  colour.SetColorValue(value);
  return colour;
}

TEST_F(EntityColor, ConstructorsGiveTheirPackedValues) {
  EXPECT_EQ(kxCmEntityColor().GetColorValue(), 0xC3000007u);
  EXPECT_EQ(kxCmEntityColor(5).GetColorValue(), 0xC3000005u);
  EXPECT_EQ(kxCmEntityColor(256).GetColorValue(), 0xC3000100u);
  EXPECT_EQ(kxCmEntityColor(257).GetColorValue(), 0xC3000007u);  // refused: the default stays
  EXPECT_EQ(kxCmEntityColor(255, 0, 128).GetColorValue(), 0xC2FF0080u);
  // A colour built from a method alone has zero in its lower bytes, so this differs from index 256
  // although both mean by block.
  EXPECT_EQ(kxCmEntityColor(kxColorMethodByBlock).GetColorValue(), 0xC1000000u);
}

TEST_F(EntityColor, SetColorIndexRefusesIndicesOutsideZeroTo256) {
  struct Case {
    int index;
    int result;
    DWORD value;
  };
  // The result is the index when accepted and 256 when refused. A result of 256 is therefore
  // ambiguous, and only the value tells by block from a refusal. 65536 matters because its low 16
  // bits are zero: cut to a short before the range check, it would pass as by layer.
  const Case cases[] = {
      {0, 0, 0xC3000000},     {7, 7, 0xC3000007},    {255, 255, 0xC30000FF},   {256, 256, 0xC3000100},
      {257, 256, 0xC2102030}, {-1, 256, 0xC2102030}, {65536, 256, 0xC2102030},
  };
  for (const Case& c : cases) {
    kxCmEntityColor colour(0x10, 0x20, 0x30);
    EXPECT_EQ(colour.SetColorIndex(c.index), c.result) << c.index;
    EXPECT_EQ(colour.GetColorValue(), c.value) << c.index;
  }
}

TEST_F(EntityColor, NamedSettersStoreThePaletteIndexForms) {
  kxCmEntityColor colour(1, 2, 3);
  colour.SetByLayer();
  EXPECT_EQ(colour.GetColorValue(), 0xC3000000u);
  colour.SetByBlock();
  EXPECT_EQ(colour.GetColorValue(), 0xC3000100u);
  colour.SetForeground();
  EXPECT_EQ(colour.GetColorValue(), 0xC3000007u);
}

TEST_F(EntityColor, TestsRecogniseEveryMethod) {
  struct Case {
    DWORD value;
    bool byLayer, byBlock, indexZero, indexed, foreground, trueOrIndexed, plain;
  };
  // By layer, by block and foreground are recognised both as methods and as the indices 0, 256 and
  // 7. IsIndexed looks at the method alone, so it accepts index 257, while IsTrueOrIndexed does
  // not. IsPlainColor holds for true colours and for the indices shown other than 0, 256 and 257.
  const Case cases[] = {
      {0xC0000000, true, false, false, false, false, false, false},
      {0xC1000000, false, true, false, false, false, false, false},
      {0xC5000000, false, false, false, false, true, false, false},
      {0xC2102030, false, false, false, false, false, true, true},
      {0xC3000000, true, false, true, true, false, true, false},
      {0xC3000100, false, true, false, true, false, true, false},
      {0xC3000007, false, false, false, true, true, true, true},
      {0xC3000005, false, false, false, true, false, true, true},
      {0xC3000101, false, false, false, true, false, false, false},  // index 257, only reachable by value
      {0x00102030, false, false, false, false, false, false, false},
  };
  for (const Case& c : cases) {
    const kxCmEntityColor colour = WithValue(c.value);
    SCOPED_TRACE(::testing::Message() << std::hex << c.value);
    EXPECT_EQ(colour.IsByLayer(), c.byLayer);
    EXPECT_EQ(colour.IsByBlock(), c.byBlock);
    EXPECT_EQ(colour.IsIndexZero(), c.indexZero);
    EXPECT_EQ(colour.IsIndexed(), c.indexed);
    EXPECT_EQ(colour.IsForeground(), c.foreground);
    EXPECT_EQ(colour.IsTrueOrIndexed(), c.trueOrIndexed);
    EXPECT_EQ(colour.IsPlainColor(), c.plain);
  }
}

TEST_F(EntityColor, ComponentsOfAnIndexedColourComeFromThePalette) {
  // Three different components that belong to this entry show both the source of the values and
  // their order.
  KxPaletteRef palette = PaletteWith({{42, Rgb(11, 22, 33)}});
  kxCmEntityColor::SetCurrentPalette(palette.get());
  const kxCmEntityColor indexed(42);
  EXPECT_EQ(indexed.Red(), 11);
  EXPECT_EQ(indexed.Green(), 22);
  EXPECT_EQ(indexed.Blue(), 33);
  const kxCmEntityColor trueColour(0x10, 0x20, 0x30);
  EXPECT_EQ(trueColour.Red(), 0x10);
  EXPECT_EQ(trueColour.Green(), 0x20);
  EXPECT_EQ(trueColour.Blue(), 0x30);
}

TEST_F(EntityColor, ColorIndexByMethod) {
  // A method-only colour answers with the index of the same meaning: by layer 0, by block 256,
  // foreground 7.
  EXPECT_EQ(WithValue(0xC3000005).ColorIndex(), 5);
  EXPECT_EQ(WithValue(0xC3000100).ColorIndex(), 256);
  EXPECT_EQ(WithValue(0xC0000000).ColorIndex(), 0);
  EXPECT_EQ(WithValue(0xC1000000).ColorIndex(), 256);
  EXPECT_EQ(WithValue(0xC5000000).ColorIndex(), 7);
  // True colours map to the nearest entry; white ties with entry 255 and 7 wins.
  EXPECT_EQ(kxCmEntityColor(255, 0, 0).ColorIndex(), 1);
  EXPECT_EQ(kxCmEntityColor(255, 255, 255).ColorIndex(), 7);
  EXPECT_EQ(kxCmEntityColor(250, 130, 5).ColorIndex(), 30);  // (255,127,0)
}

TEST_F(EntityColor, TrueColourIndexIsLookedUpInTheColoursOwnPaletteWhenItHasOne) {
  KxPaletteRef own = PaletteWith({{42, Rgb(1, 2, 3)}});
  kxCmEntityColor colour(1, 2, 3);
  // Looked up before the colour has a palette of its own, so the default palette is searched,
  // where entry 42 is not the match.
  const short inDefault = colour.ColorIndex();
  EXPECT_NE(inDefault, 42);

  colour.SetPalette(own.get());
  EXPECT_EQ(colour.ColorIndex(), 42);
  // The palette rule left the colour's palette current for the lookups after it.
  EXPECT_EQ(&kxCmEntityColor::GetCurrentPalette(), own.get());
  // This colour has no palette, yet it finds entry 42, because the lookup above made the other
  // colour's palette current. The order of lookups therefore affects results.
  EXPECT_EQ(kxCmEntityColor(1, 2, 3).ColorIndex(), 42);
}

TEST_F(EntityColor, ToColorRefByMethod) {
  KxPaletteRef palette = PaletteWith({{3, Rgb(7, 8, 9)}});
  kxCmEntityColor::SetCurrentPalette(palette.get());
  EXPECT_EQ(WithValue(0xC3000003).ToColorRef(), Rgb(7, 8, 9));
  EXPECT_EQ(WithValue(0xC2102030).ToColorRef(), Rgb(0x10, 0x20, 0x30));
  // The method-only forms have no entry to look up and give 0, even the foreground, although index
  // 7 would read white.
  EXPECT_EQ(WithValue(0xC0000000).ToColorRef(), 0u);
  EXPECT_EQ(WithValue(0xC1000000).ToColorRef(), 0u);
  EXPECT_EQ(WithValue(0xC5000000).ToColorRef(), 0u);
  // Indices beyond the table (by block, or set by value) read the foreground.
  EXPECT_EQ(WithValue(0xC3000100).ToColorRef(), Rgb(255, 255, 255));
  EXPECT_EQ(WithValue(0xC300FFFF).ToColorRef(), Rgb(255, 255, 255));
}

TEST_F(EntityColor, SetRgbFromColorRefSplitsRedGreenBlue) {
  kxCmEntityColor colour;
  // The cast picks the overload taking one COLORREF. Its lowest byte is red, so 0x00332211 packs
  // with the bytes turned round as 0x112233.
  colour.SetRGB(static_cast<COLORREF>(0x00332211));
  EXPECT_EQ(colour.GetColorValue(), 0xC2112233u);
  EXPECT_EQ(colour.ToColorRef(), 0x00332211u);
}

TEST_F(EntityColor, ByteSettersKeepTheMethod) {
  // The index shares its bits with green and blue. Setting red to 0x12 leaves index 5 alone, but
  // setting green to 0x34 turns the low 16 bits into 0x3405. No byte setter switches the colour to
  // a true colour.
  kxCmEntityColor colour = WithValue(0xC3000005);
  colour.SetRed(0x12);
  EXPECT_EQ(colour.GetColorValue(), 0xC3120005u);
  colour.SetGreen(0x34);
  EXPECT_EQ(colour.GetColorValue(), 0xC3123405u);
  colour.SetBlue(0x56);
  EXPECT_EQ(colour.GetColorValue(), 0xC3123456u);
  colour.SetColorMethod(0xC2);
  EXPECT_EQ(colour.GetColorValue(), 0xC2123456u);
}

TEST_F(EntityColor, CopiesTakeValueAndPaletteButNotOwnerOrCount) {
  KxPaletteRef palette = CKxDefaultPalette::Create();
  kxCmEntityColor original(9);
  original.SetPalette(palette.get());
  // Raises the original's count to 2, so that a copy which took the count along would show below.
  original.AddRef();
  SilentOwner owner;
  original.SetOwner(&owner, kxCmEntityColor::kPenColorTag);
  // One reference is the test's and one is the original's.
  EXPECT_EQ(RefCount(palette.get()), 2u);

  kxCmEntityColor copy(original);
  EXPECT_EQ(copy.GetColorValue(), 0xC3000009u);
  EXPECT_EQ(copy.GetPalette(), palette.get());
  EXPECT_EQ(copy.GetOwner(), nullptr);
  EXPECT_EQ(copy.GetOwnerTag(), 0);
  // AddRef returning 2 means that the copy began with a count of its own at 1.
  EXPECT_EQ(copy.AddRef(), 2u);
  copy.Release();
  EXPECT_EQ(RefCount(palette.get()), 3u);

  kxCmEntityColor assigned(1, 1, 1);
  KxPaletteRef other = CKxDefaultPalette::Create();
  assigned.SetPalette(other.get());
  assigned.SetOwner(&owner, kxCmEntityColor::kFillColorTag);
  assigned = original;
  EXPECT_EQ(assigned.GetColorValue(), 0xC3000009u);
  EXPECT_EQ(assigned.GetPalette(), palette.get());
  EXPECT_EQ(RefCount(other.get()), 1u);  // the old palette was released
  // Assignment replaces value and palette but leaves the target attached to the owner it already
  // had.
  EXPECT_EQ(assigned.GetOwner(), &owner);
  EXPECT_EQ(assigned.GetOwnerTag(), kxCmEntityColor::kFillColorTag);
  // The owner is declared after the original and is destroyed before it, so the original must let
  // go of its pointer first. The release then undoes the AddRef above, leaving the count at 1.
  original.SetOwner(nullptr, 0);
  original.Release();
}

TEST_F(EntityColor, EqualityComparesPackedValuesOnly) {
  KxPaletteRef palette = CKxDefaultPalette::Create();
  kxCmEntityColor a(12);
  kxCmEntityColor b(12);
  // The palettes now differ but the packed values do not, so the colours still compare equal even
  // if they would show differently.
  b.SetPalette(palette.get());
  EXPECT_TRUE(a == b);
  b.SetColorIndex(13);
  EXPECT_FALSE(a == b);
}

TEST_F(EntityColor, CurrentPaletteStaysUsableAfterItsOtherOwnersLetGo) {
  KxPaletteRef palette = PaletteWith({{42, Rgb(5, 6, 7)}});
  kxCmEntityColor::SetCurrentPalette(palette.get());
  // Drops the test's only reference. The lookup below works because SetCurrentPalette holds a
  // reference of its own.
  palette.reset();
  EXPECT_EQ(kxCmEntityColor(42).ToColorRef(), Rgb(5, 6, 7));
}

TEST_F(EntityColor, NullCurrentPaletteMeansTheDefaultPalette) {
  KxPaletteRef palette = PaletteWith({{1, Rgb(1, 1, 1)}});
  // A changed palette is made current first, so that the null call has something to undo. Entry 1
  // then reads red again and not (1,1,1).
  kxCmEntityColor::SetCurrentPalette(palette.get());
  kxCmEntityColor::SetCurrentPalette(nullptr);
  EXPECT_EQ(&kxCmEntityColor::GetCurrentPalette(), &KxModuleDefaultPalette());
  EXPECT_EQ(kxCmEntityColor(1).ToColorRef(), Rgb(255, 0, 0));
}

TEST_F(EntityColor, HeapColourFreesItselfOnItsLastRelease) {
  KxPaletteRef palette = CKxDefaultPalette::Create();
  auto* colour = new kxCmEntityColor(3);
  colour->SetPalette(palette.get());
  // A new colour already counts one reference, its creator's, so two releases bring it to zero and
  // delete it. A colour on the stack must never be released that far.
  EXPECT_EQ(colour->AddRef(), 2u);
  EXPECT_EQ(colour->Release(), 1u);
  EXPECT_EQ(colour->Release(), 0u);
  EXPECT_EQ(RefCount(palette.get()), 1u);  // its palette reference went with it
}

}  // namespace
