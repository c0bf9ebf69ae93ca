// A TrueType text exploded into one polyhatch of its glyph contours, placed
// as the text is drawn.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "annotation/textlayout/TextDraw.h"
#include "annotation/textlayout/TextExplode.h"
#include "entities/polyhatch/PolyHatch.h"
#include "entities/polyline/PolyLine.h"

namespace {

KxTextDrawArgs Text(const char16_t* text, LONG horJust, LONG verJust) {
  KxTextDrawArgs args;
  args.text = text;
  args.height = 10.0;
  args.insertion = KxPoint3d{10.0, 0.0, 0.0};
  args.horJust = horJust;
  args.verJust = verJust;
  return args;
}

struct Bounds {
  double minX = 1e300, minY = 1e300, maxX = -1e300, maxY = -1e300;
};

Bounds BoundsOf(const CKxPolyHatch& hatch) {
  Bounds b;
  for (const CKxPolyLine* line : hatch.GetBoundaries()) {
    for (const PlineVertex& v : line->GetVertices()) {
      b.minX = std::min(b.minX, v.x), b.maxX = std::max(b.maxX, v.x);
      b.minY = std::min(b.minY, v.y), b.maxY = std::max(b.maxY, v.y);
    }
  }
  return b;
}

}  // namespace

TEST(TextExplode, TheLetterOBecomesTwoClosedContoursOfOppositeTurn) {
  KxTextDrawArgs args = Text(u"O", KxTextHorLeft, KxTextVerBaseLine);
  KxTextBox box;
  ASSERT_TRUE(KxDraw::DrawText(args, box));
  const KxObjectRef<CKxPolyHatch> hatch = KxDraw::ExplodeText(args, box);
  ASSERT_NE(nullptr, hatch);
  ASSERT_EQ(2u, hatch->GetBoundaryCount());
  std::vector<LONG> loops = hatch->GetCombineList();
  std::sort(loops.begin(), loops.end());
  EXPECT_EQ((std::vector<LONG>{0, 16}), loops);
  for (const CKxPolyLine* line : hatch->GetBoundaries()) {
    EXPECT_TRUE(line->IsClosed());
    EXPECT_GT(line->GetVertices().size(), 8u) << "a flattened curve";
    for (const PlineVertex& v : line->GetVertices()) EXPECT_EQ(0.0, v.bulge);
  }
  const Bounds b = BoundsOf(*hatch);
  EXPECT_GT(b.minX, 10.0);
  EXPECT_NEAR(0.0, b.minY, 0.3) << "the O sits on its baseline, overshooting a little";
}

TEST(TextExplode, ContoursLieInTheBoxTheTextMeasures) {
  struct Case {
    const char* name;
    LONG hor;
    LONG ver;
    WORD generation;
  };
  const Case cases[] = {
      {"left baseline", KxTextHorLeft, KxTextVerBaseLine, 0},
      {"right bottom", KxTextHorRight, KxTextVerBottom, 0},
      {"centred", KxTextHorCenter, KxTextVerCen, 0},
      {"backward top", KxTextHorLeft, KxTextVerTop, kKxTextBackward},
      {"upside down", KxTextHorLeft, KxTextVerBottom, kKxTextUpsideDown},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    KxTextDrawArgs args = Text(u"HIH", c.hor, c.ver);
    args.generation = c.generation;
    KxTextBox box;
    ASSERT_TRUE(KxDraw::DrawText(args, box));
    const KxObjectRef<CKxPolyHatch> hatch = KxDraw::ExplodeText(args, box);
    ASSERT_NE(nullptr, hatch);
    // Each letter is one contour.
    EXPECT_EQ(3u, hatch->GetBoundaryCount());
    double boxMinX = box[0].x, boxMaxX = box[0].x, boxMinY = box[0].y, boxMaxY = box[0].y;
    for (const KxPoint3d& p : box) {
      boxMinX = std::min(boxMinX, p.x), boxMaxX = std::max(boxMaxX, p.x);
      boxMinY = std::min(boxMinY, p.y), boxMaxY = std::max(boxMaxY, p.y);
    }
    const Bounds b = BoundsOf(*hatch);
    // The straight letters fill the box up to their side bearings (under a
    // tenth of the height) and stand from the baseline to the cap height.
    EXPECT_GE(b.minX, boxMinX - 1e-6);
    EXPECT_LE(b.maxX, boxMaxX + 1e-6);
    EXPECT_LT(b.minX - boxMinX, 1.0);
    EXPECT_LT(boxMaxX - b.maxX, 1.0);
    EXPECT_GE(b.minY, boxMinY - 1e-6);
    EXPECT_LE(b.maxY, boxMaxY + 1e-6);
    // Cap height 0.688 of the em (1409 of 2048), the em 10 / 0.905 tall.
    EXPECT_NEAR(10.0 * 0.688 / 0.905, b.maxY - b.minY, 0.02);
  }
}

TEST(TextExplode, ATextOfSpacesGivesNoHatch) {
  KxTextDrawArgs args = Text(u"   ", KxTextHorLeft, KxTextVerBaseLine);
  KxTextBox box;
  ASSERT_TRUE(KxDraw::DrawText(args, box));
  EXPECT_EQ(nullptr, KxDraw::ExplodeText(args, box));
}
