/*
 * Checks how the colour, pen style, visibility and line type scale of a figure are worked out from
 * its own values, its layer and the inserts it is drawn through. Each test puts lines into the
 * model or a block, then passes a line and, where needed, the innermost insert to the KxDraw
 * functions; outer inserts are reached through the drawing parent. The expected numbers come from
 * the fixture's layers: RED has colour 1 and style 1, BLUE 5 and 3, 0A 2 and 0, and layer "0" 7
 * and 0. The render argument is null throughout, so the results rest on the drawing alone.
 */
#include "render/draw/PenResolution.h"

#include <gtest/gtest.h>

#include "document/settings/SettingFields.h"
#include "entities/line/Line.h"
#include "tests/render/draw/DrawTestDrawing.h"

namespace {

using quarn::test::DrawTestDrawing;

// The top byte tells the colour method and the low bits hold the palette index, so Index(7) is
// 0xC3000007. The tests below also use 0xC0 for by layer, 0xC2 for true colour and 0xC5 for
// foreground.
DWORD Index(int index) { return 0xC3000000u + static_cast<DWORD>(index); }

class PenResolution : public ::testing::Test, public DrawTestDrawing {
 protected:
  // The default style 0xFFFF means by layer and 0xFFFE by block; for colours the same two are 0
  // and 256.
  CKxLine* ModelLine(const char16_t* layer, int colour, WORD style = 0xFFFF) {
    return Put(document->GetModelEntities(), new CKxLine({0, 0, 0}, {1, 0, 0}), layer, colour, style);
  }
  // Being in the block does not tie the line to an insert; the test names the insert in each
  // resolve call.
  CKxLine* BlockLine(const char16_t* layer, int colour, WORD style = 0xFFFF) {
    return Put(block->GetEntities(), new CKxLine({0, 0, 0}, {1, 0, 0}), layer, colour, style);
  }
};

// By block without an insert does not drop back to the layer: the second line lies on RED, yet
// gets colour 7 and style 0 instead of 1 and 1.
TEST_F(PenResolution, TopLevelFiguresFollowTheirLayerAndByBlockFallsBackToTheForeground) {
  struct Case {
    const char16_t* layer;
    int colour;
    WORD style;
    DWORD expectedColour;
    WORD expectedStyle;
  } cases[] = {
      {u"RED", 0, 0xFFFF, Index(1), 1},    // by layer
      {u"RED", 256, 0xFFFE, Index(7), 0},  // by block without an insert
      {u"BLUE", 4, 4, Index(4), 4},        // its own
      {u"0", 0, 0xFFFF, Index(7), 0},      // layer "0" at top level is just a layer
      {u"NONE", 0, 0xFFFF, Index(7), 0},   // an unknown layer name resolves to "0"
  };
  for (const Case& c : cases) {
    CKxLine* line = ModelLine(c.layer, c.colour, c.style);
    EXPECT_EQ(KxDraw::ResolveColor(nullptr, *line, nullptr), c.expectedColour) << CString(c.layer).ToUtf8();
    EXPECT_EQ(KxDraw::ResolvePenStyle(nullptr, *line, nullptr), c.expectedStyle) << CString(c.layer).ToUtf8();
  }
}

TEST_F(PenResolution, TrueColoursPassAndUnknownMethodsBecomeTheForeground) {
  CKxLine* line = ModelLine(u"RED", 3);
  // The whole value comes back, method byte included, and neither the earlier index 3 nor the
  // layer's 1 shows through.
  line->SetPenColorValue(0xC2102030);
  EXPECT_EQ(KxDraw::ResolveColor(nullptr, *line, nullptr), 0xC2102030u);
  line->SetPenColorValue(0xC5000000);  // foreground method: neither true nor indexed
  EXPECT_EQ(KxDraw::ResolveColor(nullptr, *line, nullptr), Index(7));
  line->SetPenColorValue(0xC0000000);  // by-layer method
  EXPECT_EQ(KxDraw::ResolveColor(nullptr, *line, nullptr), Index(1));
}

TEST_F(PenResolution, LayerZeroInsideAnInsertTakesTheInsertsLayer) {
  // The insert's own colour 4 differs from the 5 of its layer BLUE, so the checks can tell which
  // of the two was taken.
  CKxInsert* insert = PutInsert(u"B", u"BLUE", 4, 3);
  CKxLine* onZero = BlockLine(u"0", 0);
  CKxLine* onZeroA = BlockLine(u"0A", 0);
  CKxLine* onZeroSpace = BlockLine(u"0 ", 0);
  // A name one space longer than "0", with a colour and style of its own, shows whether names are
  // compared exactly: a trimmed comparison would give the insert's 5 instead of 6.
  document->GetLayers().Add(CString(u"0 "));
  Layer(u"0 ")->PenColor().SetColorIndex(6);
  Layer(u"0 ")->SetPenStyleValue(4);

  EXPECT_EQ(KxDraw::ResolveColor(nullptr, *onZero, insert), Index(5));
  EXPECT_EQ(KxDraw::ResolvePenStyle(nullptr, *onZero, insert), 3);
  // Only the exact name "0" defers.
  EXPECT_EQ(KxDraw::ResolveColor(nullptr, *onZeroA, insert), Index(2));
  EXPECT_EQ(KxDraw::ResolvePenStyle(nullptr, *onZeroA, insert), 0);
  EXPECT_EQ(KxDraw::ResolveColor(nullptr, *onZeroSpace, insert), Index(6));
  EXPECT_EQ(KxDraw::ResolvePenStyle(nullptr, *onZeroSpace, insert), 4);

  // With the layer-"0" switch the insert's own effective colour is taken.
  document->SetLayerZeroByBlock(1);
  EXPECT_EQ(KxDraw::ResolveColor(nullptr, *onZero, insert), Index(4));
  // Once the insert is by layer itself, its effective colour is that of BLUE again, 5, even with
  // the switch on.
  insert->PenColor().SetColorIndex(0);
  EXPECT_EQ(KxDraw::ResolveColor(nullptr, *onZero, insert), Index(5));
  // The pen style knows no such switch.
  EXPECT_EQ(KxDraw::ResolvePenStyle(nullptr, *onZero, insert), 3);
}

TEST_F(PenResolution, ByBlockWalksOutwardsThroughTheInsertsDrawingParents) {
  CKxInsert* outer = PutInsert(u"B", u"RED", 6, 4);
  CKxInsert* inner = PutInsert(u"B", u"BLUE", 256, 0xFFFE);
  // This link is the only way from inner to outer, as the calls below are given just the inner
  // insert. The line is by block, inner is by block too, and outer ends the walk with its own 6
  // and 4.
  inner->SetDrawingParent(outer);
  CKxLine* line = BlockLine(u"RED", 256, 0xFFFE);

  EXPECT_EQ(KxDraw::ResolveColor(nullptr, *line, inner), Index(6));
  EXPECT_EQ(KxDraw::ResolvePenStyle(nullptr, *line, inner), 4);
  // The inner insert alone, at top level, has nothing to defer to.
  inner->SetDrawingParent(nullptr);
  EXPECT_EQ(KxDraw::ResolveColor(nullptr, *line, inner), Index(7));
  EXPECT_EQ(KxDraw::ResolvePenStyle(nullptr, *line, inner), 0);
  // A by-layer insert gives its layer's.
  inner->PenColor().SetColorIndex(0);
  inner->SetPenStyle(0xFFFF);
  EXPECT_EQ(KxDraw::ResolveColor(nullptr, *line, inner), Index(5));
  EXPECT_EQ(KxDraw::ResolvePenStyle(nullptr, *line, inner), 3);
}

TEST_F(PenResolution, ByBlockInsideAnExternalReferenceCountsAsByLayer) {
  // An ordinary by-block line would take the insert's 4 for colour and style; here both come from
  // the line's own layer RED, which gives 1 and 1.
  CKxInsert* insert = PutInsert(u"X", u"BLUE", 4, 4);
  CKxLine* line = Put(xref->GetEntities(), new CKxLine({0, 0, 0}, {1, 0, 0}), u"RED", 256, 0xFFFE);
  EXPECT_EQ(KxDraw::ResolveColor(nullptr, *line, insert), Index(1));
  EXPECT_EQ(KxDraw::ResolvePenStyle(nullptr, *line, insert), 1);
}

TEST_F(PenResolution, ASelectedInsertDrawsItsMembersWithTheDotPen) {
  CKxInsert* outer = PutInsert(u"B", u"RED", 6);
  CKxInsert* inner = PutInsert(u"B", u"RED", 6);
  inner->SetDrawingParent(outer);
  CKxLine* line = BlockLine(u"RED", 3, 4);
  EXPECT_EQ(KxDraw::ResolvePenStyle(nullptr, *line, inner), 4);
  // The highlight is set on the outer insert only, yet it replaces the line's own style 4, because
  // the search climbs from inner to its drawing parent.
  outer->SetHighLightState(kKxHighLightDotted);
  EXPECT_EQ(KxDraw::GetOuterHighLight(nullptr, *line, inner), kKxHighLightDotted);
  EXPECT_EQ(KxDraw::ResolvePenStyle(nullptr, *line, inner), KxDraw::kPenStyleDot);
  // Only the outermost figure counts.
  outer->SetHighLightState(kKxHighLightNormal);
  // The line's own highlight is ignored while it is drawn through an insert, and counts once the
  // line is drawn alone and so is the outermost figure.
  line->SetHighLightState(kKxHighLightDotted);
  EXPECT_EQ(KxDraw::ResolvePenStyle(nullptr, *line, inner), 4);
  EXPECT_EQ(KxDraw::ResolvePenStyle(nullptr, *line, nullptr), KxDraw::kPenStyleDot);
}

TEST_F(PenResolution, VisibilityFollowsTheLayerAndForLayerZeroTheInsert) {
  CKxInsert* shown = PutInsert(u"B", u"RED", 1);
  CKxInsert* hidden = PutInsert(u"B", u"OFF", 1);
  CKxLine* onZero = BlockLine(u"0", 0);
  CKxLine* onRed = BlockLine(u"RED", 0);
  CKxLine* onOff = ModelLine(u"OFF", 0);

  EXPECT_TRUE(KxDraw::IsFigureVisible(*onZero, nullptr));
  EXPECT_TRUE(KxDraw::IsFigureVisible(*onZero, shown));
  EXPECT_FALSE(KxDraw::IsFigureVisible(*onZero, hidden));
  // The line is on RED, so the insert's frozen layer does not hide it; only figures on layer "0"
  // take over the insert's layer.
  EXPECT_TRUE(KxDraw::IsFigureVisible(*onRed, hidden));
  EXPECT_FALSE(KxDraw::IsFigureVisible(*onOff, nullptr));
  // Layer "0" frozen: its own figures go, those drawn through a shown insert stay.
  Layer(u"0")->SetFrozen(true);
  EXPECT_FALSE(KxDraw::IsFigureVisible(*onZero, nullptr));
  EXPECT_TRUE(KxDraw::IsFigureVisible(*onZero, shown));
  // Thawed again, so that the highlight and the erasure are the only causes of the false results
  // below.
  Layer(u"0")->SetFrozen(false);

  onRed->SetHighLightState(kKxHighLightInvisible);
  EXPECT_FALSE(KxDraw::IsFigureVisible(*onRed, nullptr));
  onZero->SetHighLightState(kKxHighLightInvisible);
  EXPECT_FALSE(KxDraw::IsFigureVisible(*onZero, shown));
  CKxLine* erased = ModelLine(u"RED", 0);
  erased->Erase();
  EXPECT_FALSE(KxDraw::IsFigureVisible(*erased, nullptr));
}

TEST_F(PenResolution, LineTypeScaleIsTheFiguresTimesTheDocuments) {
  CKxLine* line = ModelLine(u"RED", 0);
  line->SetLineTypeScale(2.5);
  document->ChangeDescribedSetting(KxSettingNamed<u"LineTypeScale">(), 4.0);
  EXPECT_DOUBLE_EQ(KxDraw::GetLineTypeScale(nullptr, *line), 10.0);
  // This line was never put into a drawing, so no document scale applies and its own 2.5 is
  // returned unchanged.
  CKxLine loose({0, 0, 0}, {1, 0, 0});
  loose.SetLineTypeScale(2.5);
  EXPECT_DOUBLE_EQ(KxDraw::GetLineTypeScale(nullptr, loose), 2.5);
}

}  // namespace
