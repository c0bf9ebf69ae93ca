// Loading hand-built shape fonts of each kind, and refusing every file that
// breaks a count, length or offset it gives.

#include <gtest/gtest.h>

#include <fstream>

#include "annotation/shapefonts/ShapeFont.h"
#include "annotation/shapefonts/ShapeFontCodes.h"
#include "annotation/shapefonts/ShapeFontFile.h"
#include "annotation/shapefonts/ShapeFontLoader.h"
#include "annotation/shapefonts/ShapeFontSearch.h"
#include "annotation/shapefonts/ShapeFontSignature.h"
#include "tests/annotation/shapefonts/ShapeFontImages.h"
#include "tests/support/TempDir.h"

namespace {

using namespace quarn::test;

// The high half of a byte is a length and the low half a direction, so this draws 4 right, lifts
// the pen (2), moves 1 right, lowers it (1) and draws 4 down; the 0 ends the shape.
const ShapeDefinition kLetterA{65, "A", {0x40, 0x02, 0x10, 0x01, 0x4C, 0}};
const ShapeDefinition kLetterB{66, "B", {0x8C, 0}};

// Three definitions: heights 8 above and 2 below the baseline, then A and B. The description
// counts as a glyph, so the tests expect 3 from this font.
Bytes MainFont() { return ShapeFileImage({Description(8, 2), kLetterA, kLetterB}); }

// Holds after a refused load as well as after a free: a lookup on such a font must give null, and
// no glyph from a half-read file may remain.
void ExpectEmpty(const ShxFont& font) {
  EXPECT_EQ(font.loaded, 0);
  EXPECT_EQ(font.glyphCount, 0);
  EXPECT_TRUE(font.glyphs.empty());
  EXPECT_EQ(ShxFindGlyph(&font, 65), nullptr);
}

TEST(ShapeFontReader, ShapeFileKeepsEachGlyphsBytesAndTheDescriptionHeights) {
  // The description's own number is dropped whatever the index says.
  auto description = Description(8, 2);
  description.code = 77;
  ShxFont font;
  ASSERT_TRUE(ShxLoadFontImages(&font, ShapeFileImage({description, kLetterA, kLetterB}), {}));
  EXPECT_EQ(font.loaded, 1);
  EXPECT_EQ(font.glyphCount, 3);
  EXPECT_EQ(font.glyphsFilled, 3);
  EXPECT_EQ(font.aboveHeight, 8);
  // The font keeps the depth as a negative height, while fileBelow holds the 2 as the file gave
  // it.
  EXPECT_EQ(font.belowHeight, -2);
  EXPECT_EQ(font.fileAbove, 8.0);
  EXPECT_EQ(font.fileBelow, 2.0);
  EXPECT_EQ(font.escapeRangeCount(), 0);
  EXPECT_EQ(font.glyphs[0].code, 0);
  EXPECT_EQ(ShxFindGlyph(&font, 77), nullptr);

  const ShxGlyph* a = ShxFindGlyph(&font, 65);
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->used, 1);
  EXPECT_EQ(a->scale, 0.0);
  // The stored program is one byte longer than the file's: A's 6 bytes, which already end in 0,
  // become 7 with a second 0 behind them.
  EXPECT_EQ(a->byteCount, kLetterA.program.size() + 1);
  auto expected = kLetterA.program;
  expected.push_back(0);
  EXPECT_EQ(a->bytes, expected);
}

TEST(ShapeFontReader, NegativeBelowAndTwinCodes) {
  const ShapeDefinition second{65, "A2", {0x10, 0}};
  ShxFont font;
  ASSERT_TRUE(ShxLoadFontImages(&font, ShapeFileImage({Description(10, -3), kLetterA, second}), {}));
  // A depth of 3 written as -3 ends up as -3 too, just as 2 became -2 above: either sign in the
  // file gives a height below the baseline.
  EXPECT_EQ(font.belowHeight, -3);
  // The glyph read first wins.
  EXPECT_EQ(ShxFindGlyph(&font, 65), &font.glyphs[1]);
}

TEST(ShapeFontReader, UniFontLoadsWithAnEmptyName) {
  for (const std::string name : {"", "Hand Uni"}) {
    ShxFont font;
    ASSERT_TRUE(ShxLoadFontImages(&font, UniFontImage(6, 2, name, {kLetterA, kLetterB}), {})) << name;
    EXPECT_EQ(font.glyphCount, 3);
    // Unlike in a shape file, the description takes a slot here without filling it: 3 slots, 2
    // filled.
    EXPECT_EQ(font.glyphsFilled, 2);
    EXPECT_EQ(font.aboveHeight, 6);
    EXPECT_EQ(font.belowHeight, -2);
    ASSERT_NE(ShxFindGlyph(&font, 66), nullptr);
    EXPECT_EQ(ShxFindGlyph(&font, 66)->bytes, (Bytes{0x8C, 0, 0}));
  }
}

TEST(ShapeFontReader, BigFontGlyphsAreScaledToTheMainFont) {
  const ShapeDefinition wide{0x8140, "w", {0x20, 0}};
  ShxFont font;
  // The scale is the main font's height over the big font's, 8 / 16 = 0.5. aboveHeight stays the
  // main font's 8, while fileAbove ends as the big font's 16.
  ASSERT_TRUE(ShxLoadFontImages(&font, MainFont(), BigFontImage(16, 0, {{0x81, 0x84}}, {wide})));
  EXPECT_EQ(font.aboveHeight, 8);
  EXPECT_EQ(font.fileAbove, 16.0);
  // The description numbered 0 takes a slot it does not fill.
  EXPECT_EQ(font.glyphCount, 5);
  EXPECT_EQ(font.glyphsFilled, 4);
  // Three main glyphs and the wide one fill slots 0 to 3, so the unfilled slot is the last.
  EXPECT_EQ(font.glyphs[4].used, 0);
  ASSERT_EQ(font.escapeRangeCount(), 1);
  EXPECT_EQ(font.escapeRanges[0].first, 0x81);
  EXPECT_EQ(font.escapeRanges[0].last, 0x84);
  const ShxGlyph* glyph = ShxFindGlyph(&font, 0x8140);
  ASSERT_NE(glyph, nullptr);
  EXPECT_DOUBLE_EQ(glyph->scale, 0.5);
  // Main-font glyphs keep 0.0, which differs from the 1.0 that a big-font glyph gets when there is
  // no height to scale to.
  EXPECT_EQ(ShxFindGlyph(&font, 65)->scale, 0.0);

  // A numbered description is a glyph too.
  ShxFont numbered;
  ASSERT_TRUE(ShxLoadFontImages(&numbered, MainFont(), BigFontImage(16, 0, {}, {wide}, 0x8100)));
  EXPECT_EQ(numbered.glyphCount, numbered.glyphsFilled);
  EXPECT_NE(ShxFindGlyph(&numbered, 0x8100), nullptr);

  // A main font without height leaves big-font glyphs unscaled.
  ShxFont flat;
  // With a main height of 0 the quotient would be 0 / 16 = 0 and shrink the glyph to a point, so
  // 1.0 takes its place.
  ASSERT_TRUE(ShxLoadFontImages(&flat, ShapeFileImage({Description(0, 0), kLetterA}), BigFontImage(16, 0, {}, {wide})));
  EXPECT_EQ(ShxFindGlyph(&flat, 0x8140)->scale, 1.0);
}

TEST(ShapeFontReader, BigFontEscapesMakeTwoByteCodes) {
  ShxFont font;
  ASSERT_TRUE(ShxLoadFontImages(&font, MainFont(), BigFontImage(8, 0, {{0x81, 0x84}}, {{0x8241, "w", {0x20, 0}}})));
  // 0x82 0x41 has a glyph; 0x83 0x42 has none and stays two codes.
  EXPECT_EQ(ShxCharToCode(font, "A\x82\x41\x83\x42"), (std::vector<std::uint16_t>{65, 0x8241, 0x83, 0x42}));
  ShxFont plain;
  ASSERT_TRUE(ShxLoadFontImages(&plain, MainFont(), {}));
  EXPECT_EQ(ShxCharToCode(plain, "\x82\x41"), (std::vector<std::uint16_t>{0x82, 0x41}));
}

TEST(ShapeFontReader, ALoadedFontIsKeptAndFreedFontsReload) {
  ShxFont font;
  ASSERT_TRUE(ShxLoadFontImages(&font, MainFont(), {}));
  // Returns true without taking the new image: the height is still 8, not 6, and A, which the
  // unifont lacks, is still found. Only freeing the font first lets another one in.
  ASSERT_TRUE(ShxLoadFontImages(&font, UniFontImage(6, 2, "", {kLetterB}), {}));
  EXPECT_EQ(font.aboveHeight, 8);
  EXPECT_NE(ShxFindGlyph(&font, 65), nullptr);
  ShxFreeFont(&font);
  ExpectEmpty(font);
  ASSERT_TRUE(ShxLoadFontImages(&font, UniFontImage(6, 2, "", {kLetterB}), {}));
  EXPECT_EQ(font.aboveHeight, 6);
}

TEST(ShapeFontReader, EveryCutFileIsRefusedAndLeavesNoFont) {
  const std::vector<std::pair<Bytes, Bytes>> fonts{
      {MainFont(), {}},
      {UniFontImage(6, 2, "uni", {kLetterA, kLetterB}), {}},
  };
  for (const auto& [main, big] : fonts) {
    // Tries each prefix from no bytes up to one byte short of the whole, so losing just the last
    // byte must be refused too.
    for (std::size_t length = 0; length < main.size(); ++length) {
      ShxFont font;
      EXPECT_FALSE(ShxLoadFontImages(&font, Bytes(main.begin(), main.begin() + length), {})) << length;
      ExpectEmpty(font);
    }
  }
  const Bytes big = BigFontImage(16, 0, {{0x81, 0x84}}, {{0x8140, "w", {0x20, 0}}});
  // Starts at 1 because an empty big-font image means that there is no big font, and the load then
  // succeeds.
  for (std::size_t length = 1; length < big.size(); ++length) {
    ShxFont font;
    EXPECT_FALSE(ShxLoadFontImages(&font, MainFont(), Bytes(big.begin(), big.begin() + length))) << length;
    ExpectEmpty(font);
  }
}

// Overwrites two bytes, low byte first, so 0xFFF0 is stored as F0 FF. The image is taken by value,
// which leaves the caller's copy undamaged for the next case. The caller must keep at + 1 inside
// the image.
Bytes WithU16(Bytes image, std::size_t at, unsigned value) {
  image[at] = static_cast<std::uint8_t>(value);
  image[at + 1] = static_cast<std::uint8_t>(value >> 8);
  return image;
}

TEST(ShapeFontReader, CountsLengthsAndOffsetsBeyondTheFileAreRefused) {
  const Bytes shapes = MainFont();
  const Bytes uni = UniFontImage(6, 2, "u", {kLetterA});
  const Bytes big = BigFontImage(16, 0, {{0x81, 0x84}}, {{0x8140, "w", {0x20, 0}}});
  // Big-font index: 25 signature, 4, count, range count, 4 per range.
  const std::size_t bigIndex = 31 + 4;
  // The program alone is as long as the limit, so the name and its NUL push the definition over
  // it.
  Bytes longUni = UniFontImage(6, 2, "u", {{65, "A", Bytes(kShxDefinitionLimit, 0x10)}});
  Bytes nameless = shapes;
  nameless[30 + 12] = 'X';  // the description's name loses its NUL... and so do the rest
  // Definitions start at 42: the index begins at 30 and has three entries of 4 bytes. With X up to
  // the end, no NUL is left to stop the search for a name's end.
  std::fill(nameless.begin() + 42, nameless.end(), 'X');

  struct Case {
    const char* what;
    Bytes main;
    Bytes big;
  };
  // Each case breaks one field and leaves the rest valid, so the label names the cause of a
  // refusal. In a shape file the count is at 28, and 30 + 4 * 1 + 2 = 36 is the length in A's
  // index entry.
  const std::vector<Case> cases{
      {"shape count beyond the index", WithU16(shapes, 28, 0xFFFF), {}},
      {"shape count zero", WithU16(shapes, 28, 0), {}},
      {"shape length beyond the file", WithU16(shapes, 30 + 4 * 1 + 2, 0xFFF0), {}},
      {"definition without name end", nameless, {}},
      {"unifont count beyond the file", WithU16(WithU16(uni, 25, 0xFFFF), 27, 0xFFFF), {}},
      {"unifont length beyond the file", WithU16(uni, uni.size() - kLetterA.program.size() - 2 - 2, 0x7FFF), {}},
      {"unifont definition beyond the buffer", longUni, {}},
      {"no signature", Bytes(shapes.begin() + 3, shapes.end()), {}},
      {"big font with a shape signature", shapes, shapes},
      {"escape ranges beyond the file", shapes, WithU16(big, 29, 0xFFFF)},
      {"big-font length beyond the file", shapes, WithU16(big, bigIndex + 8 + 2, 0x700)},
      {"big-font length beyond the buffer", shapes, WithU16(big, bigIndex + 8 + 2, 0xFFFF)},
      {"big-font offset beyond the file", shapes, WithU16(big, bigIndex + 8 + 4, 0xFFFF)},
      {"big-font description beyond the file", shapes, WithU16(big, bigIndex + 4, 0xFFFF)},
  };
  for (const Case& c : cases) {
    ShxFont font;
    EXPECT_FALSE(ShxLoadFontImages(&font, c.main, c.big)) << c.what;
    ExpectEmpty(font);
  }
  // The undamaged images load.
  ShxFont font;
  // Shows that the refusals come from the edits and not from the images they start with.
  EXPECT_TRUE(ShxLoadFontImages(&font, uni, big));
}

TEST(ShapeFontReader, FilesAreToldByTheirFirstLine) {
  TempDir dir;
  const auto write = [&](const char* name, const Bytes& bytes) {
    // Binary mode keeps bytes such as 0x0A from being translated on Windows. The temporary stream
    // closes at the end of the statement, so the file is complete before its path is returned.
    std::ofstream(dir / name, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return dir / name;
  };
  Bytes shapes11 = MainFont();
  // Changes one character within the signature, ahead of the count at 28; the file must still be
  // told as a shape file.
  shapes11[20] = '1';
  const auto shapes = write("a.shx", MainFont());
  const auto shapesNew = write("b.shx", shapes11);
  const auto uni = write("u.shx", UniFontImage(6, 2, "", {kLetterA}));
  const auto big = write("g.shx", BigFontImage(16, 0, {}, {{0x8140, "w", {0x20, 0}}}));
  const auto other = write("t.shx", Bytes{'h', 'i', '\n'});
  const auto missing = dir / "none.shx";

  struct Row {
    std::filesystem::path path;
    int shape, unifont, bigfont;
  };
  // At most one of the three checks answers 1, and a missing file gives 0 from each of them, like
  // a file of another kind.
  for (const Row& row : {Row{shapes, 1, 0, 0}, Row{shapesNew, 1, 0, 0}, Row{uni, 0, 1, 0}, Row{big, 0, 0, 1},
                         Row{other, 0, 0, 0}, Row{missing, 0, 0, 0}}) {
    EXPECT_EQ(ShxIsShapeFile(row.path), row.shape) << row.path;
    EXPECT_EQ(ShxIsUniFont(row.path), row.unifont) << row.path;
    EXPECT_EQ(ShxIsBigFont(row.path), row.bigfont) << row.path;
  }

  ShxFont font;
  // An empty main path counts as success but loads nothing, not even the big font given with it.
  EXPECT_TRUE(ShxLoadFont(&font, "", big));
  ExpectEmpty(font);
  EXPECT_FALSE(ShxLoadFont(&font, missing, ""));
  EXPECT_FALSE(ShxLoadFont(&font, big, ""));
  ExpectEmpty(font);
  // A big font that cannot be read leaves the main font alone.
  EXPECT_TRUE(ShxLoadFont(&font, shapes, missing));
  EXPECT_EQ(font.glyphCount, 3);
  // Without this the next load would keep the shape font, and 0x8140 would not be found.
  ShxFreeFont(&font);
  EXPECT_TRUE(ShxLoadFont(&font, uni, big));
  EXPECT_NE(ShxFindGlyph(&font, 0x8140), nullptr);
}

TEST(ShapeFontReader, AFolderSearchSortsFontsByTheirSignature) {
  TempDir dir;
  const auto write = [&](const char* name, const Bytes& bytes) {
    std::ofstream(dir / name, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  };
  write("main.shx", MainFont());
  write("uni.SHX", UniFontImage(6, 2, "", {kLetterA}));
  write("wide.shx", BigFontImage(16, 0, {}, {{0x8140, "w", {0x20, 0}}}));
  write("note.shx", Bytes{'n', 'o', '\n'});
  write("main.txt", MainFont());
  std::vector<std::wstring> shapeFonts{L"main.shx"};
  std::vector<std::wstring> bigFonts;
  // main.shx is already in the list and must not be added twice. uni.SHX is matched despite its
  // capitals and listed in lower case; main.txt is left out for its extension and note.shx for its
  // content.
  KxFindShapeFontFile(dir.path(), shapeFonts, bigFonts);
  EXPECT_EQ(shapeFonts, (std::vector<std::wstring>{L"main.shx", L"uni.shx"}));
  EXPECT_EQ(bigFonts, (std::vector<std::wstring>{L"wide.shx"}));
  // A folder that does not exist leaves the names collected so far in place.
  KxFindShapeFontFile(dir / "missing", shapeFonts, bigFonts);
  EXPECT_EQ(shapeFonts.size(), 2u);
}

}  // namespace
