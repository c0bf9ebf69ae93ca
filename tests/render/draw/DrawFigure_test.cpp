/*
 * Exercises KxDraw::DrawFigure on figures held by a small test document. The pick tests aim a tiny
 * window at a point and mainly read the return value: 1 when the drawing meets the window, 0 when
 * it misses. The others draw into a memory device and compare the running count, the events the
 * control recorded, and the state left on render and figure. The event log names figures by label,
 * so tests that compare it must label them first. The last test enters through the render's
 * DrawEntity instead and reads pixels back.
 */
#include "render/draw/DrawFigure.h"

#include <gtest/gtest.h>

#include <functional>
#include <numbers>

#include "entities/arc/Arc.h"
#include "entities/circle/Circle.h"
#include "entities/common/fill/FillMembers.h"
#include "entities/ellipse/Ellipse.h"
#include "entities/face3d/3DFace.h"
#include "entities/line/Line.h"
#include "entities/point/Point.h"
#include "entities/polyface/PolyFace.h"
#include "entities/polyhatch/PolyHatch.h"
#include "entities/polyline/PolyLine.h"
#include "entities/rectangle/Rect.h"
#include "platform/gdi/Gdi.h"
#include "render/core/Render.h"
#include "tests/render/draw/DrawTestDrawing.h"

namespace {

using quarn::test::DrawTestDrawing;

class DrawFigure : public ::testing::Test, public DrawTestDrawing {
 protected:
  // A pick render: a 5 x 5 pixel window half a unit high around (x, y).
  static void AimAt(KxgeoRender& render, double x, double y) {
    // Five pixels over 0.5 units make 0.1 unit per pixel, so the window reaches 0.25 units to each
    // side of the aim point. Hit and miss points have to be chosen with that reach in mind. A
    // failed ASSERT leaves this helper alone; the calling test runs on.
    render.renderMode = 1;
    ASSERT_TRUE(render.SetView(5, 5, 0, 0, 0.5, x, y, 0.0, nullptr));
  }

  // Builds a new render for each call, so a hit from an earlier pick cannot carry over. The limit
  // passed is 0, which does not stop the drawing at a non-zero count; a caller can therefore
  // thread one counter through several picks.
  int Pick(CKxFigure& figure, double x, double y, int* count = nullptr) {
    KxgeoRender render;
    AimAt(render, x, y);
    int ownCount = 0;
    return KxDraw::DrawFigure(&render, &figure, count ? count : &ownCount, nullptr, 0, false, false, nullptr, nullptr,
                              0);
  }

  template <class Figure>
  Figure* Model(Figure* figure, const char16_t* label) {
    // The layer matters: a figure on RED draws, while one on OFF is refused before any picking
    // happens.
    Put(document->GetModelEntities(), figure, u"RED", 0);
    figure->SetLabelText(CString(label));
    return figure;
  }

  // Corners run counter-clockwise from the lower left. The polyface tests index them from 1, so 1
  // is (x, y) and 3 is (x + side, y + side).
  static std::vector<KxPoint3d> SquareCorners(double x, double y, double side) {
    return {{x, y, 0}, {x + side, y, 0}, {x + side, y + side, 0}, {x, y + side, 0}};
  }
  // The first corner is not repeated at the end, so a polyline made from this is open: the side
  // from the fourth corner back to the first is not part of its outline.
  static std::vector<PlineVertex> Square(double x, double y, double side) {
    std::vector<PlineVertex> vertices;
    for (const KxPoint3d& corner : SquareCorners(x, y, side)) vertices.emplace_back(corner, 0.0, 0);
    return vertices;
  }
};

TEST_F(DrawFigure, EveryKindIsHitOnItsOutlineAndMissedBesideIt) {
  struct Case {
    const char* kind;
    CKxFigure* figure;
    KxPoint3d hit;
    KxPoint3d miss;
  };
  auto* ellipse = new CKxEllipse();
  ellipse->SetCenterValue({40, 20, 0});
  // With lengths 6 and 3 from the centre (40, 20), the outline crosses the x direction at 46,
  // which is the hit point used below.
  ellipse->SetAxesValue(0.0, 6.0, 3.0);
  ellipse->SetAnglesValue(0.0, 2 * std::numbers::pi);
  // A bulge of 1 is a half circle, counter-clockwise from (0, 40) to (10, 40). Its radius is 5, so
  // it dips to (5, 35), and the straight chord through (5, 40) is not drawn.
  auto* bulged = new CKxPolyLine({PlineVertex(0, 40, 0, 1.0), PlineVertex(10, 40, 0, 0)});
  auto* hatch = new CKxPolyHatch();
  hatch->AppendBoundary(Square(40, 60, 5), 0, true);
  // Each face takes five values: four vertex indices counted from 1, then one more value. Only the
  // middle face has all its indices within the four corners, so the hit at (65, 62) must come from
  // its right edge.
  const LONG meshFaces[] = {1, 2, 0, 4, 1, /* skipped: index 0 */
                            1, 2, 3, 4, 256, 1, 2, 3, 9, 1 /* skipped: out of range */};
  auto* mesh = new CKxPolyFace(SquareCorners(60, 60, 5), meshFaces);
  // Most misses are picked to catch a specific mistake: the centres of the circle and ellipse are
  // not outline, (15, 20) lies on the arc's full circle but outside its quarter sweep, and (25,
  // 60) lies on the face edge that the flag 1 hides.
  const Case cases[] = {
      {"line", Model(new CKxLine({0, 0, 0}, {10, 0, 0}), u"line"), {5, 0, 0}, {5, 3, 0}},
      {"point", Model(new CKxPoint({20, 0, 0}), u"point"), {20, 0, 0}, {20, 3, 0}},
      {"circle", Model(new CKxCircle({0, 20, 0}, 5), u"circle"), {5, 20, 0}, {0, 20, 0}},
      {"arc", Model(new CKxArc({20, 20, 0}, 5, 0, std::numbers::pi / 2), u"arc"), {20, 25, 0}, {15, 20, 0}},
      {"ellipse", Model(ellipse, u"ellipse"), {46, 20, 0}, {40, 20, 0}},
      {"bulged polyline", Model(bulged, u"polyline"), {5, 35, 0}, {5, 40, 0}},
      {"rectangle", Model(new CKxRect({0, 60, 0}, 10, 5), u"rect"), {10, 62, 0}, {5, 62, 0}},
      {"3D face, first edge hidden",
       Model(new CKx3DFace({KxPoint3d{20, 60, 0}, {30, 60, 0}, {30, 65, 0}, {20, 65, 0}}, 1), u"face"),
       {30, 62, 0},
       {25, 60, 0}},
      {"polyhatch", Model(hatch, u"hatch"), {45, 62, 0}, {42, 62, 0}},
      {"polyface", Model(mesh, u"mesh"), {65, 62, 0}, {62, 62, 0}},
  };
  for (const Case& c : cases) {
    // Shared by both picks of a case: the miss raises it as well, because it counts figures drawn
    // and not figures hit.
    int count = 0;
    EXPECT_EQ(Pick(*c.figure, c.hit.x, c.hit.y, &count), 1) << c.kind;
    EXPECT_EQ(Pick(*c.figure, c.miss.x, c.miss.y, &count), 0) << c.kind;
    EXPECT_EQ(count, 2) << c.kind << ": counted in the pick modes too";
  }
}

TEST_F(DrawFigure, ThePolyfaceSkipsBrokenFacesAndNamesTheFaceHit) {
  // Face 0 has a zero index, face 5 an index past the vertices: only the
  // faces at 10 and 15 draw.
  const LONG faces[] = {1, 0, 3, 4, 7, 1, 2, 3, 9, 7, 1, 2, -3, 4, 7, 3, 4, 1, 1, 7};
  // The faces start at offsets 0, 5, 10 and 15. The -3 in the face at 10 still means vertex 3, but
  // hides the edge leaving it, from (4, 4) to (0, 4). The face at 15 begins 3, 4 and so draws that
  // same top edge visibly.
  auto* mesh = Model(new CKxPolyFace(SquareCorners(0, 0, 4), faces), u"mesh");
  KxgeoRender render;
  AimAt(render, 2, 0);  // the bottom edge, first drawn by the face at 10
  int count = 0;
  EXPECT_EQ(KxDraw::DrawFigure(&render, mesh, &count, nullptr, 0, false, false, nullptr, nullptr, 0), 1);
  // The recorded sub-element is the face's offset in the index array plus one, not the ordinal of
  // the face: skipped faces still take up their five places.
  EXPECT_EQ(render.snapState.hitSubElement, 10 + 1);
  AimAt(render, 2, 4);  // the top edge: hidden in the face at 10, shown by the one at 15
  EXPECT_EQ(KxDraw::DrawFigure(&render, mesh, &count, nullptr, 0, false, false, nullptr, nullptr, 0), 1);
  EXPECT_EQ(count, 2);
}

TEST_F(DrawFigure, RefusedFiguresReturnZeroUncountedAndFireNothing) {
  auto* erased = Model(new CKxLine({0, 0, 0}, {10, 0, 0}), u"erased");
  erased->Erase();
  auto* hidden = Model(new CKxLine({0, 0, 0}, {10, 0, 0}), u"hidden");
  hidden->SetHighLightState(kKxHighLightInvisible);
  auto* frozen = Model(new CKxLine({0, 0, 0}, {10, 0, 0}), u"frozen");
  frozen->SetLayerNameText(CString(u"OFF"));
  auto* away = Model(new CKxLine({100, 100, 0}, {110, 100, 0}), u"away");

  KxgeoRender render;
  render.CreateMemoryDC(20, 20);
  // The view spans x from -5 to 15 and y from -10 to 10. The first three lines lie inside it, so
  // their refusal cannot come from the extents test.
  ASSERT_TRUE(render.SetView(20, 20, 0, 0, 20.0, 5.0, 0.0, 0.0, nullptr));
  int count = 0;
  for (CKxFigure* figure : {static_cast<CKxFigure*>(erased), static_cast<CKxFigure*>(hidden),
                            static_cast<CKxFigure*>(frozen), static_cast<CKxFigure*>(away)}) {
    EXPECT_EQ(KxDraw::DrawFigure(&render, figure, &count, nullptr, 0, true, false, nullptr, nullptr, 0), 0)
        << figure->GetLabel().ToUtf8();
  }
  EXPECT_EQ(count, 0);
  // An empty log shows that the refusals come before the draw event, so the host is not asked
  // about figures that will not be drawn.
  EXPECT_TRUE(control.events.empty());
  // Without the extents test the far line is drawn (and clipped away).
  EXPECT_EQ(KxDraw::DrawFigure(&render, away, &count, nullptr, 0, false, false, nullptr, nullptr, 0), 1);
  EXPECT_EQ(count, 1);
  EXPECT_EQ(KxDraw::DrawFigure(nullptr, away, &count, nullptr, 0, false, false, nullptr, nullptr, 0), 0);
}

TEST_F(DrawFigure, EventsFrameEachDrawAndTheHostCanCancel) {
  auto* line = Model(new CKxLine({0, 0, 0}, {10, 0, 0}), u"line");
  auto* cancelled = Model(new CKxLine({0, 1, 0}, {10, 1, 0}), u"cancelled");
  CKxLayer* layer = Layer(u"RED");
  KxgeoRender render;
  render.CreateMemoryDC(20, 20);
  ASSERT_TRUE(render.SetView(20, 20, 0, 0, 20.0, 5.0, 0.0, 0.0, nullptr));
  control.cancelLabel = "cancelled";
  layer->SetLabelText(CString(u"layer"));
  int count = 0;
  EXPECT_EQ(KxDraw::DrawFigure(&render, line, &count, nullptr, 0, false, false, nullptr, nullptr, 0), 1);
  // Cancelling ends the draw right after its first event: the result is 0, the count stays put and
  // no "after" entry follows.
  EXPECT_EQ(KxDraw::DrawFigure(&render, cancelled, &count, nullptr, 0, false, false, nullptr, nullptr, 0), 0);
  // A layer draws nothing and is not counted, but its events fire.
  EXPECT_EQ(KxDraw::DrawFigure(&render, layer, &count, nullptr, 0, false, false, nullptr, nullptr, 0), 1);
  EXPECT_EQ(count, 1);
  EXPECT_EQ(control.events,
            (std::vector<std::string>{"draw line", "after line", "draw cancelled", "draw layer", "after layer"}));
  // The pick modes fire nothing.
  control.events.clear();
  // The same render is switched to pick mode, so the only change that can silence the events is
  // the mode.
  AimAt(render, 5, 0);
  EXPECT_EQ(KxDraw::DrawFigure(&render, line, &count, nullptr, 0, false, false, nullptr, nullptr, 0), 1);
  EXPECT_TRUE(control.events.empty());
}

TEST_F(DrawFigure, AReachedLimitDrawsNothing) {
  auto* line = Model(new CKxLine({0, 0, 0}, {10, 0, 0}), u"line");
  KxgeoRender render;
  AimAt(render, 5, 0);
  // The counter already equals the limit of 3. The call still returns 1, so the return value
  // cannot show that drawing was skipped; pickHit staying 0 with the window right on the line
  // does.
  int count = 3;
  EXPECT_EQ(KxDraw::DrawFigure(&render, line, &count, nullptr, 3, false, false, nullptr, nullptr, 0), 1);
  EXPECT_EQ(count, 3);
  EXPECT_EQ(render.pickHit, 0);
  count = 0;
  // A negative limit means no limit. Compared plainly, a count of 0 would already be past -1 and
  // the line would not be counted.
  EXPECT_EQ(KxDraw::DrawFigure(&render, line, &count, nullptr, -1, false, false, nullptr, nullptr, 0), 1);
  EXPECT_EQ(count, 1);
}

TEST_F(DrawFigure, AMemberOfAnInsertShowsTheInsertsHighlightOnlyWhileDrawn) {
  CKxInsert* insert = PutInsert(u"B", u"RED", 1);
  insert->SetHighLightState(kKxHighLightDotted);
  auto* line = Put(block->GetEntities(), new CKxLine({0, 0, 0}, {1, 0, 0}), u"RED", 3);
  KxgeoRender render;
  render.CreateMemoryDC(20, 20);
  ASSERT_TRUE(render.SetView(20, 20, 0, 0, 20.0, 0.0, 0.0, 0.0, nullptr));
  int count = 0;
  EXPECT_EQ(KxDraw::DrawFigure(&render, line, &count, insert, 0, false, false, nullptr, nullptr, 0), 1);
  EXPECT_EQ(line->GetHighLight(), kKxHighLightNormal);
  // The highlight is put back after the draw, but the drawing parent stays set on the member.
  EXPECT_EQ(line->GetDrawingParent(), insert);
  ASSERT_EQ(control.highlightsSeen.size(), 1u);
  EXPECT_EQ(control.highlightsSeen[0], kKxHighLightNormal) << "the draw event comes before the highlight";
  // An insert of an external reference ends the chain.
  CKxInsert* xrefInsert = PutInsert(u"X", u"RED", 1);
  // The outer insert is passed as parent here too, yet the figure ends up with none.
  KxDraw::DrawFigure(&render, xrefInsert, &count, insert, 0, false, false, nullptr, nullptr, 0);
  EXPECT_EQ(xrefInsert->GetDrawingParent(), nullptr);
}

TEST_F(DrawFigure, ThePickRecordKeepsTheFirstFigureAndFillsEmptyTexts) {
  auto* first = Model(new CKxLine({0, 0, 0}, {10, 0, 0}), u"first");
  auto* second = Model(new CKxLine({0, 0, 0}, {10, 0, 0}), u"second");
  second->SetToolTip(CString(u"tip"));
  second->SetURL(CString(u"http://example.org"));
  KxgeoRender render;
  // Aimed once for both draws: the pick record has to survive from the first figure to the second
  // for the merge to show.
  AimAt(render, 5, 0);
  int count = 0;
  EXPECT_EQ(KxDraw::DrawFigure(&render, first, &count, nullptr, 0, false, false, nullptr, nullptr, 0), 1);
  EXPECT_EQ(KxDraw::DrawFigure(&render, second, &count, nullptr, 0, false, false, nullptr, nullptr, 0), 1);
  // The first figure hit stays the recorded one. It has no tooltip or URL, so those two texts come
  // from the second figure, and the record may mix sources.
  EXPECT_EQ(render.hitFigure, first);
  EXPECT_EQ(render.unitStrings[0], CString(u"tip"));
  EXPECT_EQ(render.unitStrings[1], CString(u"http://example.org"));
}

}  // namespace

namespace {

// Reuses the fixture and its helpers under a suite name of its own.
class FilledPick : public DrawFigure {};

TEST_F(FilledPick, AFilledFigureIsHitInsideItsOutline) {
  struct Case {
    const char* kind;
    CKxFigure* figure;
    KxPoint3d inside;
    KxPoint3d outside;
  };
  auto* circle = Model(new CKxCircle({0, 0, 0}, 5), u"circle");
  auto* arc = Model(new CKxArc({20, 0, 0}, 5, 0, std::numbers::pi), u"arc");
  auto* rect = Model(new CKxRect({40, 0, 0}, 10, 5), u"rect");
  auto* polyline = Model(new CKxPolyLine(Square(60, 0, 5)), u"polyline");
  // The outside points test the exact shape: (4.5, 4.5) is inside the circle's bounding box but
  // about 6.4 from its centre, and (20, -2) is inside the arc's full circle but below its chord.
  const Case cases[] = {{"circle", circle, {1, 1, 0}, {4.5, 4.5, 0}},
                        {"arc to its chord", arc, {20, 2, 0}, {20, -2, 0}},
                        {"rectangle", rect, {45, 2, 0}, {45, 7, 0}},
                        {"open polyline closed by its fill", polyline, {61, 2.5, 0}, {66, 2.5, 0}}};
  for (const Case& c : cases) {
    // Picked unfilled first, so that the later hit at the same point can only be due to the fill.
    EXPECT_EQ(Pick(*c.figure, c.inside.x, c.inside.y), 0) << c.kind << " unfilled";
    // A cast to a reference throws std::bad_cast for a figure without fill members, so a new case
    // must be a fillable kind.
    dynamic_cast<KxFillMembers&>(*c.figure).Fill().put_FillMode(KxFillModeSolid);
    c.figure->Update();
    EXPECT_EQ(Pick(*c.figure, c.inside.x, c.inside.y), 1) << c.kind;
    EXPECT_EQ(Pick(*c.figure, c.outside.x, c.outside.y), 0) << c.kind;
  }
}

TEST_F(FilledPick, AHoleOfAFilledHatchIsNoHitEvenListedBeforeItsOuterLoop) {
  auto* hatch = Model(new CKxPolyHatch(), u"hatch");
  // The hole, from 4 to 6 on both axes, is added before the outer loop from 0 to 10, so a pick
  // that judged loops one by one in list order would get (5, 5) wrong.
  hatch->AppendBoundary(Square(4, 4, 2), CKxPolyHatch::kCombineExclude, true);
  hatch->AppendBoundary(Square(0, 0, 10), 0, true);
  hatch->Fill().put_FillMode(KxFillModeSolid);
  int count = 0;
  EXPECT_EQ(Pick(*hatch, 2, 2, &count), 1) << "inside the outer loop";
  EXPECT_EQ(Pick(*hatch, 5, 5, &count), 0) << "inside the hole";
  EXPECT_EQ(Pick(*hatch, 12, 5, &count), 0) << "outside";
  EXPECT_EQ(count, 3);
  EXPECT_EQ(Pick(*hatch, 10, 5, &count), 1) << "on the outer boundary";
  EXPECT_EQ(count, 3) << "a hit on a boundary ends the hatch's drawing uncounted";
  hatch->Fill().put_FillMode(KxFillModeNone);
  EXPECT_EQ(Pick(*hatch, 2, 2, &count), 0) << "unfilled";
}

}  // namespace

TEST_F(DrawFigure, TheRenderSlotDrawsAFigureThroughTheDrawingUnit) {
  auto* line = Model(new CKxLine({0, 0, 0}, {10, 0, 0}), u"line");
  KxgeoRender render;
  render.CreateMemoryDC(20, 20);
  ASSERT_TRUE(render.SetView(20, 20, 0, 0, 20.0, 5.0, 0.0, 0.0, nullptr));
  void* asked = nullptr;
  // QueryInterface hands out a counted reference, which the Release after the draw gives back.
  ASSERT_EQ(line->GetIDispatch(FALSE)->QueryInterface(IID_kxFigure, &asked), S_OK);
  auto* figure = static_cast<kxFigure*>(asked);
  EXPECT_EQ(render.DrawEntity(figure), S_OK);
  figure->Release();
  EXPECT_EQ(control.events, (std::vector<std::string>{"draw line", "after line"}));
  // The line's row holds drawn pixels; a row away from it does not.
  int drawn = 0, away = 0;
  // One unit is one pixel here: y = 0 falls on row 10 and the line covers about ten columns from x
  // = 5. Pixel (19, 0) is clear of the line and serves as background, and asking for 9 leaves room
  // for an end pixel.
  for (int x = 0; x < 20; ++x) {
    drawn += GetPixel(render.hdc, x, 10) != GetPixel(render.hdc, 19, 0);
    away += GetPixel(render.hdc, x, 3) != GetPixel(render.hdc, 19, 0);
  }
  EXPECT_GE(drawn, 9);
  EXPECT_EQ(away, 0);
  // Anything else is no figure: nothing is drawn, S_OK all the same.
  control.events.clear();
  EXPECT_EQ(render.DrawEntity(nullptr), S_OK);
  EXPECT_TRUE(control.events.empty());
}
