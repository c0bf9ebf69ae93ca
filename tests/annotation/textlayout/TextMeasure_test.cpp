// The measuring mode of the text drawing: the corner contract of the text
// box for TrueType and shape-font texts, whatever the justification,
// mirroring and rotation.

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "annotation/shapefonts/ShapeFontLoader.h"
#include "annotation/textlayout/TextDraw.h"
#include "tests/annotation/shapefonts/ShapeFontImages.h"

namespace {

using namespace quarn::test;

// The default face's ascent and descent (Liberation Sans: 0.905 and 0.212 of
// its em) make a text of height 2 stand this tall from descent to ascent.
constexpr double kArialBoxHeight = 2.0 * (905.0 + 212.0) / 905.0;
constexpr double kArialDescent = 2.0 * 212.0 / 905.0;

KxTextDrawArgs Abc(LONG horJust, LONG verJust, WORD generation = 0, double rotation = 0.0) {
  KxTextDrawArgs args;
  args.text = u"ABC";
  args.height = 2.0;
  args.insertion = KxPoint3d{10.0, 20.0, 0.0};
  args.horJust = horJust;
  args.verJust = verJust;
  args.generation = generation;
  args.rotation = rotation;
  args.mode = kKxTextMeasure;
  return args;
}

double Distance(const KxPoint3d& a, const KxPoint3d& b) { return std::hypot(a.x - b.x, a.y - b.y); }

void ExpectAt(const KxPoint3d& corner, double x, double y, const char* which) {
  EXPECT_NEAR(x, corner.x, 1e-9) << which;
  EXPECT_NEAR(y, corner.y, 1e-9) << which;
}

// A hand-built font, above 10 and below 2: "A" a bar 10 up, "B" a tick 2
// down, "C" a stroke along the baseline, "?" a bar 5 up; each advances 8.
ShxFont HandFont() {
  const std::vector<ShapeDefinition> shapes{
      Description(10, 2),      {65, "A", {1, 0xA4, 2, 0xAC, 0x80, 0}},        {66, "B", {1, 0x2C, 2, 0x24, 0x80, 0}},
      {67, "C", {1, 0x80, 0}}, {63, "question", {1, 0x54, 2, 0x5C, 0x80, 0}},
  };
  ShxFont font;
  EXPECT_TRUE(ShxLoadFontImages(&font, ShapeFileImage(shapes), {}));
  return font;
}

}  // namespace

TEST(TextMeasure, TrueTypeBoxStandsOnTheInsertionPointByJustification) {
  KxTextBox box;
  ASSERT_TRUE(KxDraw::DrawText(Abc(KxTextHorLeft, KxTextVerBottom), box));
  const double width = Distance(box[0], box[1]);
  // "ABC" is 2056 units of the -1000 font, scaled by 2 / 905.
  EXPECT_NEAR(2056.0 * 2.0 / 905.0, width, 0.02);
  ExpectAt(box[0], 10.0, 20.0, "left bottom: first corner on the point");
  ExpectAt(box[1], 10.0 + width, 20.0, "second corner along the baseline");
  EXPECT_NEAR(kArialBoxHeight, box[3].y - box[0].y, 1e-3);
  ExpectAt(box[2], box[1].x, box[3].y, "third corner above the second");
  ExpectAt(box[3], 10.0, box[3].y, "fourth corner above the first");

  struct Case {
    const char* name;
    LONG hor;
    LONG ver;
    WORD generation;
    // Where the box's lower left and upper right corners lie, in widths and
    // box heights from the insertion point.
    double left, bottom, right, top;
  };
  const double descentShare = kArialDescent / kArialBoxHeight;
  const Case cases[] = {
      {"left bottom", KxTextHorLeft, KxTextVerBottom, 0, 0, 0, 1, 1},
      {"centred", KxTextHorCenter, KxTextVerCen, 0, -0.5, -0.5, 0.5, 0.5},
      {"right top", KxTextHorRight, KxTextVerTop, 0, -1, -1, 0, 0},
      {"left baseline", KxTextHorLeft, KxTextVerBaseLine, 0, 0, -descentShare, 1, 1 - descentShare},
      {"aligned and fit shift nothing", KxTextHorAligned, KxTextVerBaseLine, 0, 0, -descentShare, 1, 1 - descentShare},
      {"backward", KxTextHorLeft, KxTextVerBottom, kKxTextBackward, -1, 0, 0, 1},
      {"upside down", KxTextHorLeft, KxTextVerBottom, kKxTextUpsideDown, 0, -1, 1, 0},
      {"backward and upside down, centred", KxTextHorCenter, KxTextVerCen, kKxTextBackward | kKxTextUpsideDown, -0.5,
       -0.5, 0.5, 0.5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(KxDraw::DrawText(Abc(c.hor, c.ver, c.generation), box));
    double minX = box[0].x, maxX = box[0].x, minY = box[0].y, maxY = box[0].y;
    for (const KxPoint3d& p : box) {
      minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
      minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
    }
    EXPECT_NEAR(10.0 + c.left * width, minX, 1e-6);
    EXPECT_NEAR(10.0 + c.right * width, maxX, 1e-6);
    EXPECT_NEAR(20.0 + c.bottom * kArialBoxHeight, minY, 1e-3);
    EXPECT_NEAR(20.0 + c.top * kArialBoxHeight, maxY, 1e-3);
    // The first corner is always the laid-out text's lower left: mirroring
    // moves the others, not the order.
    const double sx = (c.generation & kKxTextBackward) != 0 ? -1.0 : 1.0;
    const double sy = (c.generation & kKxTextUpsideDown) != 0 ? -1.0 : 1.0;
    EXPECT_NEAR(sx * width, box[1].x - box[0].x, 1e-6);
    EXPECT_NEAR(sy * kArialBoxHeight, box[3].y - box[0].y, 1e-3);
  }
}

TEST(TextMeasure, TrueTypeBoxTurnsStretchesAndGrowsWithTheText) {
  KxTextBox plain;
  ASSERT_TRUE(KxDraw::DrawText(Abc(KxTextHorLeft, KxTextVerBottom), plain));
  const double width = Distance(plain[0], plain[1]);

  KxTextBox turned;
  ASSERT_TRUE(KxDraw::DrawText(Abc(KxTextHorLeft, KxTextVerBottom, 0, std::numbers::pi / 2), turned));
  ExpectAt(turned[0], 10.0, 20.0, "turned about the insertion point");
  ExpectAt(turned[1], 10.0, 20.0 + width, "the baseline runs up");
  EXPECT_NEAR(10.0 - kArialBoxHeight, turned[3].x, 1e-3);

  KxTextDrawArgs stretched = Abc(KxTextHorRight, KxTextVerBottom);
  stretched.widthFactor = 1.5;
  KxTextBox wide;
  ASSERT_TRUE(KxDraw::DrawText(stretched, wide));
  EXPECT_NEAR(1.5 * width, Distance(wide[0], wide[1]), 1e-6);
  EXPECT_NEAR(kArialBoxHeight, Distance(wide[0], wide[3]), 1e-3);
  ExpectAt(wide[1], 10.0, 20.0, "right justified: the second corner on the point");

  KxTextDrawArgs longer = Abc(KxTextHorLeft, KxTextVerBottom);
  longer.text = u"ABCABC";
  KxTextBox twice;
  ASSERT_TRUE(KxDraw::DrawText(longer, twice));
  EXPECT_NEAR(2.0 * width, Distance(twice[0], twice[1]), 0.01);

  // Bold is a heavier face and measures wider.
  KxTextDrawArgs bold = Abc(KxTextHorLeft, KxTextVerBottom);
  bold.extra = 2;
  KxTextBox heavy;
  ASSERT_TRUE(KxDraw::DrawText(bold, heavy));
  EXPECT_GT(Distance(heavy[0], heavy[1]), width + 0.01);
}

TEST(TextMeasure, TrueTypeBoxLiesInTheObjectCoordinatesOfItsExtrusion) {
  // A text on the plane facing -z: its object x axis is world -x, so the
  // insertion point (10, 20, 0) is (-10, 20, 0) in object coordinates.
  KxTextDrawArgs args = Abc(KxTextHorLeft, KxTextVerBottom);
  args.extrusion = KxVector{0.0, 0.0, -1.0};
  KxTextBox box;
  ASSERT_TRUE(KxDraw::DrawText(args, box));
  ExpectAt(box[0], -10.0, 20.0, "object coordinates");
}

TEST(TextMeasure, ShapeFontBoxIsTheExtentOfTheStrokes) {
  const ShxFont font = HandFont();
  ASSERT_EQ(1, font.loaded);
  struct Case {
    const char* name;
    LONG hor;
    LONG ver;
    WORD generation;
    KxPoint3d corners[4];
  };
  // Strokes span x 0..24 (the last glyph is a stroke along the baseline)
  // and y -2..10; k = 2 / 10.
  const Case cases[] = {
      {"left bottom", KxTextHorLeft, KxTextVerBottom, 0, {{10, 20, 0}, {14.8, 20, 0}, {14.8, 22.4, 0}, {10, 22.4, 0}}},
      {"left baseline",
       KxTextHorLeft,
       KxTextVerBaseLine,
       0,
       {{10, 19.6, 0}, {14.8, 19.6, 0}, {14.8, 22, 0}, {10, 22, 0}}},
      {"centred", KxTextHorCenter, KxTextVerCen, 0, {{7.6, 18.8, 0}, {12.4, 18.8, 0}, {12.4, 21.2, 0}, {7.6, 21.2, 0}}},
      {"right top", KxTextHorRight, KxTextVerTop, 0, {{5.2, 17.6, 0}, {10, 17.6, 0}, {10, 20, 0}, {5.2, 20, 0}}},
      {"backward",
       KxTextHorLeft,
       KxTextVerBottom,
       kKxTextBackward,
       {{10, 20, 0}, {5.2, 20, 0}, {5.2, 22.4, 0}, {10, 22.4, 0}}},
      {"upside down",
       KxTextHorLeft,
       KxTextVerBottom,
       kKxTextUpsideDown,
       {{10, 20, 0}, {14.8, 20, 0}, {14.8, 17.6, 0}, {10, 17.6, 0}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    KxTextDrawArgs args = Abc(c.hor, c.ver, c.generation);
    args.shapeFont = &font;
    KxTextBox box;
    ASSERT_TRUE(KxDraw::DrawText(args, box));
    for (int i = 0; i < 4; ++i) {
      EXPECT_NEAR(c.corners[i].x, box[i].x, 1e-9) << "corner " << i;
      EXPECT_NEAR(c.corners[i].y, box[i].y, 1e-9) << "corner " << i;
    }
  }
}

TEST(TextMeasure, ShapeFontStandsInQuestionMarksForMissingGlyphs) {
  const ShxFont font = HandFont();
  KxTextDrawArgs args = Abc(KxTextHorLeft, KxTextVerBaseLine);
  args.shapeFont = &font;
  // "Z" has no glyph: "?" (a bar 5 up) takes its place and its advance.
  args.text = u"CZ";
  KxTextBox box;
  ASSERT_TRUE(KxDraw::DrawText(args, box));
  ExpectAt(box[0], 10.0, 20.0, "the baseline stroke");
  ExpectAt(box[2], 10.0 + 8 * 0.2, 21.0, "the question mark's bar");
}

TEST(TextMeasure, AFailedMeasurementLeavesAnEmptyBox) {
  ShxFont flat = HandFont();
  flat.aboveHeight = 0;  // no height to scale by
  ShxFont unloaded = HandFont();
  unloaded.loaded = 0;  // takes the TrueType road instead
  const ShxFont font = HandFont();
  const KxTextBox stale{KxPoint3d{1, 2, 3}, KxPoint3d{4, 5, 6}, KxPoint3d{7, 8, 9}, KxPoint3d{1, 1, 1}};

  KxTextDrawArgs args = Abc(KxTextHorLeft, KxTextVerBottom);
  args.shapeFont = &flat;
  KxTextBox box = stale;
  EXPECT_FALSE(KxDraw::DrawText(args, box));
  EXPECT_EQ(KxTextBox{}, box);

  args.shapeFont = &font;
  args.text = u"";
  box = stale;
  EXPECT_FALSE(KxDraw::DrawText(args, box));
  EXPECT_EQ(KxTextBox{}, box);

  args.shapeFont = &unloaded;
  args.text = u"ABC";
  EXPECT_TRUE(KxDraw::DrawText(args, box));
  EXPECT_NEAR(kArialBoxHeight, box[3].y - box[0].y, 1e-3);

  // Drawing needs a render object.
  args.mode = kKxTextDraw;
  EXPECT_FALSE(KxDraw::DrawText(args, box));
}
