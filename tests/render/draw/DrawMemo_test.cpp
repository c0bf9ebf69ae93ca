// A list walk settles each combination of layer and pen fields once: what
// it draws must be what the dispatcher draws for each figure on its own,
// through inserts, on layer "0", by block, frozen and highlighted, and
// after the tables change between walks.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/color/EntityColor.h"
#include "core/figure/LayerLookupScope.h"
#include "core/object/ListMembers.h"
#include "entities/line/Line.h"
#include "entities/point/Point.h"
#include "render/core/Render.h"
#include "render/draw/DrawFigure.h"
#include "render/draw/DrawList.h"
#include "tests/platform/gdi/GdiTestSurface.h"
#include "tests/render/draw/DrawTestDrawing.h"

namespace {

using quarn::test::DrawTestDrawing;

constexpr LONG kWidth = 64;
// A row of pixels for each figure, the most a test draws.
constexpr LONG kRows = 320;

// A render drawing into a surface of its own, a pixel a drawing unit with
// the origin at the bottom left.
struct Target {
  Target() {
    EXPECT_TRUE(render.AttachDC(surface.dc(), false, nullptr));
    EXPECT_TRUE(render.SetView(kWidth, kRows, 0, 0, kRows, kWidth / 2.0, kRows / 2.0, 0.0, nullptr));
  }
  KxTestSurface surface{kWidth, kRows};
  KxgeoRender render;
};

struct Figure {
  const char16_t* layer;
  int colour;  // palette index: 0 by layer, 256 by block
  WORD penStyle;
  SHORT lineWeight;
  double penWidth;
  WORD highLight;
};

class DrawMemo : public ::testing::Test, public DrawTestDrawing {
 protected:
  DrawMemo() {
    // Draw events would keep the walk from settling anything once.
    control.canFire = false;
    document->SetLineWeightDisplay(1);
  }

  // A line of list on layer with the palette index colour and penStyle,
  // which keeps its colour as a value, as lines read from a file do: it
  // makes no record of seldom fields. Its layer name is a text of its own,
  // not the layer's, so that the memo must know equal names by their text.
  static CKxLine* PutLine(CKxObList& list, CKxLine* line, const char16_t* layer, int colour, WORD penStyle) {
    list.Add(line);
    line->SetLayerNameText(KxSharedName(CString(layer)));
    DWORD value = line->GetPenColorValue();
    kxCmEntityColor::SetIndexOf(value, colour);
    line->SetPenColorValue(value);
    line->SetPenStyle(penStyle);
    return line;
  }

  // Each figure a horizontal line of its own band of rows, in order; the
  // widest pen drawn is narrower than the band.
  std::vector<CKxLine*> Lines(CKxObList& list, const std::vector<Figure>& figures, double band = 8.0) {
    std::vector<CKxLine*> lines;
    for (const Figure& f : figures) {
      const double y = band / 2.0 + band * static_cast<double>(list.GetCount());
      CKxLine* line = PutLine(list, new CKxLine({2, y, 0}, {62, y, 0}), f.layer, f.colour, f.penStyle);
      line->SetLineWeight(static_cast<WORD>(f.lineWeight));
      line->SetPenWidthValue(f.penWidth);
      line->SetHighLightState(f.highLight);
      lines.push_back(line);
    }
    return lines;
  }

  // The list walked once through insert, and figure by figure through the
  // dispatcher alone, both renders first set up by prepare: the same
  // pixels, the same pen and pen position left behind. The dispatcher alone
  // (no walk) never takes the walk's plain-line road.
  void ExpectWalkDrawsAsTheDispatcher(CKxObList& list, CKxInsert* insert, const std::string& what,
                                      const std::function<void(KxgeoRender&)>& prepare = {}, int limit = 0) {
    for (const CKxFigure& figure : KxAllMembers<CKxFigure>(list)) ASSERT_FALSE(figure.KeepsCacheRecord()) << what;
    Target walked;
    if (prepare) prepare(walked.render);
    int walkedCount = 0;
    KxDraw::DrawFigureList(&walked.render, &list, &walkedCount, insert, limit, true, false, nullptr, nullptr, 0);

    Target alone;
    if (prepare) prepare(alone.render);
    int aloneCount = 0;
    {
      // As the walk does, so that no figure makes a cache record.
      const KxLayerLookupScope lookup;
      for (CKxFigure& figure : KxAllMembers<CKxFigure>(list)) {
        KxDraw::DrawFigure(&alone.render, &figure, &aloneCount, insert, limit, true, false, nullptr, nullptr, 0);
      }
    }
    EXPECT_EQ(walkedCount, aloneCount) << what;
    EXPECT_EQ(walked.surface.Bytes(), alone.surface.Bytes()) << what;
    EXPECT_EQ(walked.render.penColor.GetColorValue(), alone.render.penColor.GetColorValue()) << what;
    EXPECT_EQ(walked.render.penStyle, alone.render.penStyle) << what;
    EXPECT_EQ(walked.render.penWidthPixels, alone.render.penWidthPixels) << what;
    EXPECT_EQ(walked.render.lineWeightWidth, alone.render.lineWeightWidth) << what;
    EXPECT_EQ(walked.render.lineTypeScale, alone.render.lineTypeScale) << what;
    EXPECT_EQ(walked.render.moveCount, alone.render.moveCount) << what;
    EXPECT_EQ(walked.render.lastPixel.x, alone.render.lastPixel.x) << what;
    EXPECT_EQ(walked.render.lastPixel.y, alone.render.lastPixel.y) << what;
    EXPECT_EQ(walked.render.currentPosition.x, alone.render.currentPosition.x) << what;
    EXPECT_EQ(walked.render.currentPosition.y, alone.render.currentPosition.y) << what;
    EXPECT_EQ(walked.render.stackDepth, alone.render.stackDepth) << what;
    EXPECT_EQ(walked.render.currentFigure, alone.render.currentFigure) << what;
  }
};

// Neighbours that share a layer but differ in one field each, with repeats
// in between, so that a memo keyed on too little would hand one the other's pen.
const std::vector<Figure> kNeighbours = {
    {u"RED", 0, 0xFFFF, -1, 0.0, 0},   {u"RED", 3, 0xFFFF, -1, 0.0, 0},  {u"RED", 0, 0xFFFF, -1, 0.0, 0},
    {u"RED", 0, 0, -1, 0.0, 0},        {u"RED", 0, 0xFFFF, 100, 0.0, 0}, {u"RED", 0, 0xFFFF, -3, 0.0, 0},
    {u"RED", 0, 0xFFFF, -1, 2.0, 0},   {u"RED", 0, 0xFFFF, -1, 0.0, 1},  {u"RED", 0, 0xFFFF, -1, 0.0, 2},
    {u"RED", 256, 0xFFFE, -2, 0.0, 0}, {u"BLUE", 0, 0xFFFF, -1, 0.0, 0}, {u"RED", 0, 0xFFFF, -1, 0.0, 0},
    {u"0", 0, 0xFFFF, -1, 0.0, 0},     {u"OFF", 0, 0xFFFF, -1, 0.0, 0},  {u"NONE", 0, 0xFFFF, -1, 0.0, 0},
    {u"0A", 256, 0xFFFE, -2, 0.0, 0},  {u"0", 256, 0xFFFE, -2, 0.0, 0},  {u"BLUE", 0, 0xFFFF, -1, 0.0, 0},
};

TEST_F(DrawMemo, AWalkDrawsEachFigureAsTheDispatcherDoesAtTopLevelAndThroughInserts) {
  Lines(document->GetModelEntities(), kNeighbours);
  ExpectWalkDrawsAsTheDispatcher(document->GetModelEntities(), nullptr, "top level");

  // The block's figures through inserts that differ in what by block and
  // layer "0" defer to: each walk draws them with its own insert's values.
  Lines(block->GetEntities(), kNeighbours);
  CKxInsert* blue = PutInsert(u"B", u"BLUE", 4, 3);
  CKxInsert* red = PutInsert(u"B", u"RED", 0, 0xFFFF);
  red->SetLineWeight(static_cast<WORD>(50));
  CKxInsert* dotted = PutInsert(u"B", u"0A", 6, 0);
  dotted->SetHighLightState(1);
  CKxInsert* frozen = PutInsert(u"B", u"OFF", 2, 0);
  ExpectWalkDrawsAsTheDispatcher(block->GetEntities(), blue, "through the blue insert");
  ExpectWalkDrawsAsTheDispatcher(block->GetEntities(), red, "through the red insert");
  ExpectWalkDrawsAsTheDispatcher(block->GetEntities(), dotted, "through the highlighted insert");
  ExpectWalkDrawsAsTheDispatcher(block->GetEntities(), frozen, "through the frozen insert");

  // Layer "0" taking the insert's own colour.
  document->SetLayerZeroByBlock(1);
  ExpectWalkDrawsAsTheDispatcher(block->GetEntities(), blue, "layer 0 by the insert's colour");

  // Line-type scales show in the scale the render is left with.
  auto scaled = KxMakeObject<CKxObList>();
  scaled->SetDocument(document.get());
  for (const double scale : {1.0, 3.0}) {
    Lines(*scaled, {{u"RED", 0, 0xFFFF, -1, 0.0, 0}}).back()->SetLineTypeScale(scale);
  }
  ExpectWalkDrawsAsTheDispatcher(*scaled, nullptr, "line-type scales");

  // An external-reference block: by block counts as by layer.
  Lines(xref->GetEntities(), kNeighbours);
  CKxInsert* xrefInsert = PutInsert(u"X", u"BLUE", 4, 3);
  ExpectWalkDrawsAsTheDispatcher(xref->GetEntities(), xrefInsert, "through the external reference");
}

TEST_F(DrawMemo, AWalkSeesWhatChangedSinceTheWalkBefore) {
  Lines(document->GetModelEntities(), kNeighbours);
  Target target;
  const auto walk = [&] {
    KxDraw::DrawFigureList(&target.render, &document->GetModelEntities(), nullptr, nullptr, 0, true, false, nullptr,
                           nullptr, 0);
  };
  walk();
  Layer(u"RED")->PenColor().SetColorIndex(6);
  Layer(u"BLUE")->SetPenStyleValue(0);
  Layer(u"OFF")->SetFrozen(false);
  ExpectWalkDrawsAsTheDispatcher(document->GetModelEntities(), nullptr, "after the layers changed");
  // The same render walking again draws the new colours as well.
  target.surface.Fill(RGB(255, 255, 255));
  walk();
  Target alone;
  {
    const KxLayerLookupScope lookup;
    for (CKxFigure& figure : KxAllMembers<CKxFigure>(document->GetModelEntities())) {
      KxDraw::DrawFigure(&alone.render, &figure, nullptr, nullptr, 0, true, false, nullptr, nullptr, 0);
    }
  }
  EXPECT_EQ(target.surface.Bytes(), alone.surface.Bytes());
}

TEST_F(DrawMemo, MoreCombinationsThanTheMemoHoldsGiveWayWithoutMixingUp) {
  // 80 layers, each of its own colour and style, met three times out of order.
  std::vector<Figure> figures;
  std::vector<std::u16string> names;
  for (int i = 0; i < 80; ++i) {
    std::u16string name = u"L";
    name += static_cast<char16_t>(u'A' + i % 26);
    name += static_cast<char16_t>(u'a' + i / 26);
    names.push_back(name);
    AddLayer(names.back().c_str(), 1 + (i * 37) % 254, static_cast<WORD>(i % 5), 0);
  }
  for (int round = 0; round < 3; ++round) {
    for (int i = 0; i < 80; ++i) {
      const int at = (i * (round + 3)) % 80;
      figures.push_back({names[static_cast<std::size_t>(at)].c_str(), 0, 0xFFFF, -1, 0.0, 0});
    }
  }
  // And on one layer 15 colours in 5 pen styles, each combination a key
  // of its own, more of them than there are slots.
  for (int i = 0; i < 75; ++i) figures.push_back({u"RED", 1 + i % 15, static_cast<WORD>(i / 15), -1, 0.0, 0});
  CKxObList& list = document->GetModelEntities();
  Lines(list, figures, 1.0);
  ExpectWalkDrawsAsTheDispatcher(list, nullptr, "eighty layers, seventy-five pens");
}

TEST_F(DrawMemo, AWalkTestsEachLineAgainstTheViewAsTheDispatcherDoes) {
  // The window is 0..64 by 0..320 drawing units, a pixel each: lines just
  // inside the pixel of slack around it count as in view, lines just past
  // it do not, whichever way they run; a pen width or a thickness (fields
  // few lines carry) widens the box the test sees.
  struct Edge {
    KxPoint3d start;
    KxPoint3d end;
    double penWidth;
    double thickness;
  };
  const std::vector<Edge> edges = {
      {{64.9, 10, 0}, {64.9, 20, 0}, 0.0, 0.0},  {{65.1, 10, 0}, {65.1, 20, 0}, 0.0, 0.0},
      {{-0.9, 20, 0}, {-0.9, 10, 0}, 0.0, 0.0},  {{-1.1, 20, 0}, {-1.1, 10, 0}, 0.0, 0.0},
      {{10, 320.9, 0}, {2, 320.9, 0}, 0.0, 0.0}, {{10, 321.1, 0}, {2, 321.1, 0}, 0.0, 0.0},
      {{2, -0.9, 0}, {10, -0.9, 0}, 0.0, 0.0},   {{2, -1.1, 0}, {10, -1.1, 0}, 0.0, 0.0},
      {{66.5, 10, 0}, {66.5, 20, 0}, 4.0, 0.0},  {{65.1, 10, 0}, {65.1, 20, 0}, 0.0, 2.0},
      {{30, 30, 0}, {30, 30, 0}, 0.0, 0.0},      {{40, 60, 0}, {3, 50, 0}, 0.0, 0.0},
  };
  CKxObList& list = document->GetModelEntities();
  for (const Edge& edge : edges) {
    CKxLine* line = PutLine(list, new CKxLine(edge.start, edge.end), u"RED", 0, 0xFFFF);
    line->SetPenWidthValue(edge.penWidth);
    line->SetThicknessValue(edge.thickness);
  }
  ExpectWalkDrawsAsTheDispatcher(list, nullptr, "the view's edges");
  Target walked;
  int count = 0;
  KxDraw::DrawFigureList(&walked.render, &list, &count, nullptr, 0, true, false, nullptr, nullptr, 0);
  // Four lines within the slack, the wide one, the dot and the slanted one.
  EXPECT_EQ(count, 7);
}

TEST_F(DrawMemo, PlainLinesDrawAsTheDispatcherWhereverTheyReachAndWhereTheRoadMustGiveWay) {
  // Plain lines (the line class, only the common fields) of every reach:
  // inside, across one edge or two, from inside to far away (the pixel
  // clamps), along an edge, of no pixel length, wholly out of view, and in
  // between a line with a seldom field and a point, which the general road
  // draws.
  const std::vector<std::pair<KxPoint3d, KxPoint3d>> segments = {
      {{2, 5, 0}, {60, 9, 0}},
      {{-20, 30, 0}, {30, 40, 0}},
      {{50, 300, 0}, {90, 340, 0}},
      {{30, 100, 0}, {1e12, 120, 0}},
      {{0, 150, 0}, {0, 170, 0}},
      {{64, 180, 0}, {64, 190, 0}},
      {{20.2, 200.2, 0}, {20.4, 200.4, 0}},
      {{30, 210, 0}, {30, 210, 0}},
      {{-50, 10, 0}, {-40, 300, 0}},
      {{70, -5, 0}, {-6, 330, 0}},
      {{10, 250, 0}, {-1e9, -1e9, 0}},
  };
  // A list of its own for each render set-up: drawing through the general
  // road may leave cache records behind, which would keep the next walk's
  // memo away.
  const auto lines = [&] {
    auto list = KxMakeObject<CKxObList>();
    list->SetDocument(document.get());
    for (const auto& [start, end] : segments) PutLine(*list, new CKxLine(start, end), u"RED", 0, 0xFFFF);
    PutLine(*list, new CKxLine({5, 260, 0}, {40, 262, 0}), u"BLUE", 3, 0xFFFF)->SetThicknessValue(1.0);
    auto* point = new CKxPoint({12, 270, 0});
    list->Add(point);
    point->SetLayerNameText(KxSharedName(CString(u"RED")));
    for (const auto& [start, end] : segments) {
      PutLine(*list, new CKxLine({start.x, start.y + 1, 0}, {end.x, end.y + 1, 0}), u"BLUE", 5, 0xFFFF);
    }
    return list;
  };

  ExpectWalkDrawsAsTheDispatcher(*lines(), nullptr, "an ordinary render");
  // A filled path is not clipped.
  ExpectWalkDrawsAsTheDispatcher(*lines(), nullptr, "a filled path",
                                 [](KxgeoRender& render) { render.pathFilled = 1; });
  // Where the road must give way, a road taken anyway shows: through a
  // matrix its lines would land untransformed; at the top of the stack a
  // segment's push and pop move the level down, which it would not; and a
  // limit would not be counted against.
  ExpectWalkDrawsAsTheDispatcher(*lines(), nullptr, "through a matrix", [](KxgeoRender& render) {
    KxMatrix shift;
    KxMatrix::Translation(3, 7, 0, shift);
    render.SetCurrentMatrix(shift);
  });
  ExpectWalkDrawsAsTheDispatcher(*lines(), nullptr, "at the top of the stack", [](KxgeoRender& render) {
    while (render.stackDepth < KxgeoRender::kStackSize - 1) render.PushCurrentMatrix();
  });
  ExpectWalkDrawsAsTheDispatcher(*lines(), nullptr, "with a limit", {}, 9);
  Target limited;
  int count = 0;
  KxDraw::DrawFigureList(&limited.render, lines().get(), &count, nullptr, 9, true, false, nullptr, nullptr, 0);
  EXPECT_EQ(9, count);
  Target top;
  while (top.render.stackDepth < KxgeoRender::kStackSize - 1) top.render.PushCurrentMatrix();
  KxDraw::DrawFigureList(&top.render, lines().get(), nullptr, nullptr, 0, true, false, nullptr, nullptr, 0);
  EXPECT_LT(top.render.stackDepth, KxgeoRender::kStackSize - 1);
}

}  // namespace
