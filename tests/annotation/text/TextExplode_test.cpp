// Exploding texts: a shape font's strokes into polylines, a TrueType face's
// outlines into one solid polyhatch, both lying on the drawn text, carrying
// the text's properties, in the text's list and the caller's.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/color/EntityColor.h"
#include "core/object/ListMembers.h"
#include "core/object/ObList.h"
#include "entities/polyhatch/PolyHatch.h"
#include "entities/polyline/PolyLine.h"
#include "tests/annotation/text/TextTestSupport.h"
#include "tests/support/ExplodedParts.h"

namespace {

class TextExplode : public quarn::test::TextDrawing {
 protected:
  quarn::test::ExplodedParts Explode(CKxText& text, LONG keep, LONG addToOwner) {
    auto parts = quarn::test::MakeExplodedParts();
    text.Explode(*parts, keep, addToOwner);
    return parts;
  }

  // Every vertex lies within the text's extents.
  static void ExpectWithin(const CKxPolyLine& polyline, const C_extents& box) {
    constexpr double kSlack = 1e-9;
    for (const PlineVertex& v : polyline.GetVertices()) {
      EXPECT_GE(v.x, box.minX - kSlack);
      EXPECT_LE(v.x, box.maxX + kSlack);
      EXPECT_GE(v.y, box.minY - kSlack);
      EXPECT_LE(v.y, box.maxY + kSlack);
    }
  }
};

TEST_F(TextExplode, AShapeFontGlyphGivesAPolylinePerStrokeOnTheDrawnText) {
  CKxText& text = AddText(u"Shapes", u"A");
  text.SetLayerNameText(u"0");
  text.SetPenColorValue(0xC3000005);
  C_extents box;
  ASSERT_EQ(1, text.GetExtents(box, TRUE));
  const auto parts = Explode(text, 1, 1);
  ASSERT_EQ(2, parts->GetCount());
  // "A" bottom-justified at (10, 20): 0.2 per glyph unit, the baseline the
  // font's below (2) above the point.
  const KxPoint3d expected[2][2] = {{{10.0, 20.4, 0}, {10.0, 21.2, 0}}, {{10.4, 21.2, 0}, {10.4, 20.4, 0}}};
  int i = 0;
  for (CKxPolyLine& stroke : KxLiveMembers<CKxPolyLine>(*parts)) {
    SCOPED_TRACE(i);
    ASSERT_EQ(2u, stroke.GetVertices().size());
    for (int v = 0; v < 2; ++v) {
      EXPECT_NEAR(expected[i][v].x, stroke.GetVertices()[v].x, 1e-9);
      EXPECT_NEAR(expected[i][v].y, stroke.GetVertices()[v].y, 1e-9);
    }
    EXPECT_EQ(0xC3000005u, stroke.GetPenColorValue());
    EXPECT_EQ(text.GetLayerName(), stroke.GetLayerName());
    EXPECT_EQ(&document->GetModelEntities(), stroke.GetOwnerList());
    ExpectWithin(stroke, box);
    ++i;
  }
  EXPECT_FALSE(text.IsDeleted());
  EXPECT_EQ(3, document->GetModelEntities().GetCount());
}

TEST_F(TextExplode, WithoutKeepTheTextIsErasedWithAnUndoRecord) {
  CKxText& text = AddText(u"Shapes", u"AB");
  const auto parts = Explode(text, 0, 1);
  EXPECT_EQ(3, parts->GetCount());
  EXPECT_TRUE(text.IsDeleted());
  EXPECT_EQ(1u, UndoRecords());
}

TEST_F(TextExplode, AMissingGlyphIsTheQuestionMarksAndAddToOwnerZeroLeavesTheListAlone) {
  // "Z" has no glyph: "?" (a stroke 5 up) stands in.
  CKxText& text = AddText(u"Shapes", u"Z");
  const auto parts = Explode(text, 1, 0);
  ASSERT_EQ(1, parts->GetCount());
  const auto* stroke = KxObjectAs<CKxPolyLine>(parts->GetHead());
  ASSERT_NE(nullptr, stroke);
  EXPECT_NEAR(1.0, stroke->GetVertices()[1].y - stroke->GetVertices()[0].y, 1e-9);
  EXPECT_EQ(1, document->GetModelEntities().GetCount());
}

TEST_F(TextExplode, NothingExplodesWithoutAStyleOrAnythingToShow) {
  for (const auto& [style, string] :
       {std::pair<const char16_t*, const char16_t*>{u"Missing", u"A"}, {u"Shapes", u"   "}, {u"Faces", u"%%u"}}) {
    CKxText& text = AddText(style, string);
    const auto parts = Explode(text, 0, 1);
    EXPECT_EQ(0, parts->GetCount());
    EXPECT_FALSE(text.IsDeleted()) << "the text stays whatever keep says";
  }
  auto loose = KxMakeObject<CKxText>(KxPoint3d{}, CString(u"A"));
  auto parts = KxMakeObject<CKxObList>();
  loose->Explode(*parts, 0, 1);
  EXPECT_EQ(0, parts->GetCount());
}

TEST_F(TextExplode, ATrueTypeTextIsOneSolidPolyhatchOfItsOutlines) {
  CKxText& text = AddText(u"Faces", u"O");
  text.SetPenColorValue(0xC3000003);
  C_extents box;
  ASSERT_EQ(1, text.GetExtents(box, TRUE));
  const auto parts = Explode(text, 1, 1);
  ASSERT_EQ(1, parts->GetCount());
  const auto* hatch = KxObjectAs<CKxPolyHatch>(parts->GetHead());
  ASSERT_NE(nullptr, hatch);
  EXPECT_EQ(KxFillModeSolid, hatch->Fill().GetFillMode());
  EXPECT_EQ(0xC3000003u, hatch->Fill().FillColor().GetColorValue());
  EXPECT_EQ(0xC3000003u, hatch->GetPenColorValue());
  // "O": an outer and an inner contour, wound against each other.
  ASSERT_EQ(2u, hatch->GetBoundaryCount());
  const std::vector<LONG> loops = hatch->GetCombineList();
  EXPECT_NE(loops[0], loops[1]);
  double minY = 1e9, maxY = -1e9;
  for (const CKxPolyLine* boundary : hatch->GetBoundaries()) {
    ExpectWithin(*boundary, box);
    for (const PlineVertex& v : boundary->GetVertices()) {
      minY = std::min(minY, v.y);
      maxY = std::max(maxY, v.y);
    }
  }
  // The letter stands on the baseline, the font's descent above the point,
  // and reaches about its cap height (0.73 of the em, 2 / 0.905 here).
  const double baseline = 20.0 + 2.0 * quarn::test::kFaceDescentShare;
  EXPECT_NEAR(baseline, minY, 0.05);
  EXPECT_NEAR(baseline + 2.0 / 0.905 * 0.73, maxY, 0.1);
  EXPECT_EQ(&document->GetModelEntities(), hatch->GetOwnerList());
}

}  // namespace
