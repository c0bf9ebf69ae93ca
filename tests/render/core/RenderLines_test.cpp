#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "core/geometry/Bulge.h"
#include "render/core/RenderVectors.h"
#include "tests/render/core/RenderCanvas.h"

namespace {

constexpr KxVector kZ{0.0, 0.0, 1.0};

struct Clip {
  LONG code;
  double ax, ay, bx, by;
};

Clip ClipOf(const KxgeoRender& render, KxPoint3d a, KxPoint3d b) {
  Clip c{};
  c.code = render.ClipSegment(a, b, &c.ax, &c.ay, &c.bx, &c.by);
  return c;
}

// A window of (-20, -10) .. (20, 10), one unit per pixel.
void UseWindow(KxgeoRender& render, LONG mode) {
  EXPECT_TRUE(render.SetView(40, 20, 0, 0, 20.0, 0.0, 0.0, 0.0, nullptr));
  render.renderMode = mode;
}

PointList Chain(std::initializer_list<KxPoint3d> points, std::int32_t firstTag = 0) {
  PointList list;
  std::int32_t tag = firstTag;
  for (const KxPoint3d& p : points) list.AppendPoint(p)->tag = tag++;
  return list;
}

}  // namespace

TEST(RenderClipper, CodesAndClippedEndsInPickMode) {
  KxgeoRender render;
  UseWindow(render, 1);  // no margin while picking
  struct Case {
    KxPoint3d a, b;
    Clip expected;
  };
  const Case cases[] = {
      {{-5, -5, 0}, {5, 5, 0}, {0, -5, -5, 5, 5}},          // inside
      {{-30, 0, 0}, {-25, 5, 0}, {1, -30, 0, -25, 5}},      // left of the window
      {{-30, 20, 0}, {30, 20, 0}, {1, -30, 20, 30, 20}},    // above it
      {{-30, 0, 0}, {30, 0, 0}, {2, -20, 0, 20, 0}},        // across
      {{0, 0, 0}, {0, -40, 0}, {2, 0, 0, 0, -10}},          // out at the bottom
      {{-30, -30, 0}, {30, 30, 0}, {2, -10, -10, 10, 10}},  // through two corners' sides
      {{-20, 10, 0}, {20, -10, 0}, {0, -20, 10, 20, -10}},  // on the border counts inside
      {{-40, 0, 0}, {0, 40, 0}, {1, -20, 20, 0, 40}},       // beside a corner: one move, then outside
  };
  for (const Case& c : cases) {
    const Clip got = ClipOf(render, c.a, c.b);
    EXPECT_EQ(got.code, c.expected.code) << c.a.x << "," << c.a.y << " " << c.b.x << "," << c.b.y;
    EXPECT_DOUBLE_EQ(got.ax, c.expected.ax);
    EXPECT_DOUBLE_EQ(got.ay, c.expected.ay);
    EXPECT_DOUBLE_EQ(got.bx, c.expected.bx);
    EXPECT_DOUBLE_EQ(got.by, c.expected.by);
  }
}

TEST(RenderClipper, WhileDrawingTheWindowWidensByThePenWidthPlusOnePixel) {
  KxgeoRender render;
  UseWindow(render, 2);
  const Clip thin = ClipOf(render, {-100, 0, 0}, {100, 0, 0});
  EXPECT_EQ(thin.code, 2);
  EXPECT_DOUBLE_EQ(thin.ax, -21.0);
  EXPECT_DOUBLE_EQ(thin.bx, 21.0);
  render.penWidthPixels = 3;
  const Clip thick = ClipOf(render, {-100, 0, 0}, {100, 0, 0});
  EXPECT_DOUBLE_EQ(thick.ax, -24.0);
  EXPECT_DOUBLE_EQ(thick.bx, 24.0);
  // Just inside the widened window is no clip at all.
  EXPECT_EQ(ClipOf(render, {-23.9, 13.9, 0}, {0, 0, 0}).code, 0);
  EXPECT_EQ(ClipOf(render, {-24.1, 0, 0}, {-30, 0, 0}).code, 1);
}

TEST(RenderPrimitives, ASegmentWithinOnePixelSetsExactlyThatPixel) {
  RenderCanvas canvas(20, 10);
  canvas.render.MoveTo(KxPoint3d{0.1, 0.1, 0.0});
  EXPECT_TRUE(canvas.render.LineTo(KxPoint3d{0.3, 0.2, 0.0}));
  const std::vector<POINT> drawn = canvas.Drawn();
  ASSERT_EQ(drawn.size(), 1u);
  EXPECT_EQ(drawn[0], (POINT{10, 5}));
  EXPECT_EQ(canvas.At(10, 5), kCanvasPen);
  EXPECT_EQ(canvas.render.lastPixel, (POINT{10, 5}));
  EXPECT_EQ(canvas.render.currentPosition, (KxPoint3d{0.3, 0.2, 0.0}));
}

TEST(RenderPrimitives, TheSinglePixelFollowsTheRasterOperation) {
  RenderCanvas canvas(20, 10);
  canvas.render.SetRop(7);
  for (int pass = 0; pass < 2; ++pass) {
    canvas.render.MoveTo(KxPoint3d{2.0, 0.0, 0.0});
    canvas.render.LineTo(KxPoint3d{2.0, 0.0, 0.0});
    EXPECT_EQ(canvas.Drawn().size(), pass == 0 ? 1u : 0u);
  }
}

TEST(RenderPrimitives, TheSinglePixelTakesTheColourOfTheSelectedPen) {
  RenderCanvas canvas(20, 10);
  KxgeoRender& render = canvas.render;
  auto dot = [&](double x) {
    render.MoveTo(KxPoint3d{x, 0.0, 0.0});
    render.LineTo(KxPoint3d{x, 0.0, 0.0});
  };
  canvas.UsePen(RGB(0, 200, 0));
  dot(-5.0);
  EXPECT_EQ(canvas.At(5, 5), RGB(0, 200, 0));
  // A geometric pen as the pen selection makes for widths above a pixel.
  const LOGBRUSH brush{BS_SOLID, RGB(0, 0, 210), 0};
  HPEN wide = ExtCreatePen(PS_GEOMETRIC | PS_ENDCAP_FLAT | PS_JOIN_MITER, 3, &brush, 0, nullptr);
  HGDIOBJ previous = SelectObject(render.hdc, wide);
  dot(0.0);
  EXPECT_EQ(canvas.At(10, 5), RGB(0, 0, 210));
  // The null pen draws nothing, not even the pixel.
  SelectObject(render.hdc, GetStockObject(NULL_PEN));
  dot(5.0);
  EXPECT_EQ(canvas.At(15, 5), kCanvasBackground);
  SelectObject(render.hdc, previous);
  DeleteObject(wide);
  EXPECT_EQ(canvas.Drawn().size(), 2u);
}

TEST(RenderPrimitives, LinesLeaveTheirEndPixelAndMoveOnlyWhenNeeded) {
  RenderCanvas canvas(20, 10);
  KxgeoRender& render = canvas.render;
  render.MoveTo(KxPoint3d{-5.0, 0.0, 0.0});
  EXPECT_EQ(render.moveCount, 1u);
  render.LineTo(KxPoint3d{0.0, 0.0, 0.0});
  render.LineTo(KxPoint3d{0.0, 3.0, 0.0});
  EXPECT_EQ(render.moveCount, 1u);  // the DC's position carries on
  const std::vector<POINT> drawn = canvas.Drawn();
  EXPECT_EQ(drawn.size(), 8u);  // 5 + 3, the last end left out
  EXPECT_EQ(canvas.At(5, 5), kCanvasPen);
  EXPECT_EQ(canvas.At(10, 5), kCanvasPen);
  EXPECT_EQ(canvas.At(10, 3), kCanvasPen);
  EXPECT_EQ(canvas.At(10, 2), kCanvasBackground);
  // A segment clipped at its start moves the DC first.
  render.MoveTo(KxPoint3d{-50.0, -4.0, 0.0});
  render.LineTo(KxPoint3d{-1.0, -4.0, 0.0});
  EXPECT_EQ(render.moveCount, 3u);
  EXPECT_EQ(canvas.At(0, 9), kCanvasPen);
  // Entirely outside: false, nothing drawn, the position still moves on.
  render.MoveTo(KxPoint3d{-1.0, -40.0, 0.0});
  EXPECT_FALSE(render.LineTo(KxPoint3d{5.0, -40.0, 0.0}));
  EXPECT_EQ(render.currentPosition, (KxPoint3d{5.0, -40.0, 0.0}));
}

TEST(RenderPick, ASegmentThroughTheApertureIsAHitOneBesideItIsNot) {
  // A pick render: a 5-pixel aperture of 0.05 world units around the cursor
  // at (100, 50), so the window reaches 0.025 to each side.
  RenderCanvas canvas(5, 5, 5.0);
  KxgeoRender& render = canvas.render;
  ASSERT_TRUE(render.SetView(5, 5, 0, 0, 0.05, 100.0, 50.0, 0.0, nullptr));
  render.renderMode = 1;
  render.MoveTo(KxPoint3d{99.0, 50.026, 0.0});
  EXPECT_FALSE(render.LineTo(KxPoint3d{101.0, 50.026, 0.0}));  // just beside
  EXPECT_EQ(render.pickHit, 0);
  render.MoveTo(KxPoint3d{99.0, 49.0, 0.0});
  EXPECT_FALSE(render.LineTo(KxPoint3d{99.0, 51.0, 0.0}));
  EXPECT_EQ(render.pickHit, 0);
  render.MoveTo(KxPoint3d{99.0, 50.024, 0.0});
  EXPECT_TRUE(render.LineTo(KxPoint3d{101.0, 50.024, 0.0}));  // just within
  EXPECT_EQ(render.pickHit, 1);
  render.pickHit = 0;
  render.MoveTo(KxPoint3d{99.0, 49.0, 0.0});
  EXPECT_TRUE(render.LineTo(KxPoint3d{101.0, 51.0, 0.0}));  // through the cursor
  EXPECT_EQ(render.pickHit, 1);
  EXPECT_TRUE(canvas.Drawn().empty());  // a pick draws nothing
  EXPECT_EQ(render.moveCount, 0u);
}

TEST(RenderPick, ContainmentModeClassifiesEverySegmentWithoutPicking) {
  struct Case {
    std::vector<KxPoint3d> points;
    LONG outcode;
  };
  const Case cases[] = {
      {{{-5, -5, 0}, {5, -5, 0}, {5, 5, 0}}, 0},              // all inside
      {{{-5, -5, 0}, {5, 5, 0}, {30, 5, 0}}, 2},              // one segment leaves
      {{{-5, -5, 0}, {5, 5, 0}, {30, 5, 0}, {40, 5, 0}}, 3},  // and one lies outside
      {{{30, 0, 0}, {40, 0, 0}}, 1},
  };
  for (const Case& c : cases) {
    KxgeoRender render;
    UseWindow(render, 1);
    render.regionPick = 1;
    render.MoveTo(c.points.front());
    for (size_t i = 1; i < c.points.size(); ++i) EXPECT_TRUE(render.LineTo(c.points[i]));
    EXPECT_EQ(render.regionOutcode, c.outcode);
    EXPECT_EQ(render.pickHit, 0);
  }
  // Outside pick mode the switch does nothing.
  KxgeoRender drawing;
  UseWindow(drawing, 0);
  drawing.regionPick = 1;
  drawing.MoveTo(KxPoint3d{30, 0, 0});
  EXPECT_FALSE(drawing.LineTo(KxPoint3d{40, 0, 0}));
  EXPECT_EQ(drawing.regionOutcode, -1);
}

TEST(RenderPrimitives, PolylineReturnsTagsAndStopsAtTheFirstSnapHit) {
  KxgeoRender render;
  UseWindow(render, 0);
  EXPECT_EQ(render.DrawPolyline(nullptr, kZ, 0.0), -1);
  const PointList chain = Chain({{-50, 0, 0}, {-40, 0, 0}, {0, 0, 0}, {5, 5, 0}, {6, 6, 0}}, 10);
  EXPECT_EQ(render.DrawPolyline(&chain, kZ, 0.0), 11);  // the start of the first visible segment
  EXPECT_EQ(render.pickHit, 1);
  EXPECT_EQ(render.stackDepth, 0);
  render.renderMode = 1;
  EXPECT_EQ(render.DrawPolyline(&chain, kZ, 0.0), 14);  // the last vertex visited
  const PointList outside = Chain({{-50, 0, 0}, {-40, 0, 0}}, 3);
  render.renderMode = 0;
  render.pickHit = 0;
  EXPECT_EQ(render.DrawPolyline(&outside, kZ, 0.0), 4);
  EXPECT_EQ(render.pickHit, 0);
}

TEST(RenderPrimitives, ThicknessEdgesAppearWhenTheViewLooksAcross) {
  RenderCanvas top(20, 10);
  top.render.DrawExtrudedLine(-5, 0, 0, 5, 0, 0, kZ, 3.0);
  EXPECT_EQ(top.Drawn().size(), 10u);  // looking down the thickness: the line alone

  RenderCanvas front(20, 10);
  front.render.SetViewRotation(90.0, 0.0, 0.0, 0.0, 0.0, 0.0);  // world z shows as screen y
  front.render.DrawExtrudedLine(-5, 0, 0, 5, 0, 0, kZ, 3.0);
  EXPECT_EQ(front.At(7, 5), kCanvasPen);   // the line
  EXPECT_EQ(front.At(7, 2), kCanvasPen);   // its lifted copy
  EXPECT_EQ(front.At(5, 3), kCanvasPen);   // the joining edge at its start
  EXPECT_EQ(front.At(15, 3), kCanvasPen);  // and at its end
  EXPECT_EQ(front.At(10, 3), kCanvasBackground);
  EXPECT_EQ(front.render.stackDepth, 0);
}

TEST(RenderPrimitives, AViewTargetDoesNotTiltTheViewDirection) {
  // Looking straight down on a view whose target is far from the origin, the
  // thickness is seen end on: drawn over the line in XOR it would undo it.
  RenderCanvas canvas(20, 10);
  canvas.render.SetViewRotation(0.0, 0.0, 0.0, -3.0, 0.0, 0.0);
  EXPECT_TRUE(KxIsZAxis(canvas.render.ViewDirection()));
  canvas.render.SetRop(7);
  canvas.render.DrawExtrudedLine(-8, 0, 0, 2, 0, 0, kZ, 3.0);
  EXPECT_EQ(canvas.Drawn().size(), 10u);
  EXPECT_EQ(canvas.At(5, 5), kCanvasPen);  // shifted by the target
}

TEST(RenderPrimitives, AnExtrudedLineIsDrawnWhereItsWorldPointsAre) {
  RenderCanvas plain(20, 10);
  plain.render.DrawExtrudedLine(-5, -2, 0, 6, 3, 0, kZ, 0.0);
  for (const KxVector& n : {KxVector{0, 0, -1}, KxVector{1, 0, 0}, KxVector{0.6, 0, 0.8}}) {
    RenderCanvas extruded(20, 10);
    extruded.render.DrawExtrudedLine(-5, -2, 0, 6, 3, 0, n, 0.0);
    EXPECT_EQ(extruded.Colours(), plain.Colours()) << n.x << "," << n.y << "," << n.z;
  }
}

TEST(RenderPrimitives, FaceEdgesSkipTheirInvisibleOnes) {
  const KxPoint3d corners[4] = {{-5, -3, 0}, {5, -3, 0}, {5, 3, 0}, {-5, 3, 0}};
  RenderCanvas none(20, 10);
  EXPECT_EQ(none.render.Draw3DFaceEdges(corners, 15), 1);
  EXPECT_TRUE(none.Drawn().empty());
  none.render.allFaceEdges = 1;
  EXPECT_EQ(none.render.Draw3DFaceEdges(corners, 15), 1);
  EXPECT_EQ(none.Drawn().size(), 32u);  // the whole outline

  RenderCanvas two(20, 10);
  two.render.Draw3DFaceEdges(corners, 1 | 4);  // edges 0-1 and 2-3 hidden
  EXPECT_EQ(two.At(5, 5), kCanvasPen);
  EXPECT_EQ(two.At(10, 8), kCanvasBackground);
  EXPECT_EQ(two.At(10, 2), kCanvasBackground);

  KxgeoRender snap;
  UseWindow(snap, 0);
  EXPECT_EQ(snap.Draw3DFaceEdges(corners, 1), 1);  // edge 1 is the first drawn and seen
  EXPECT_EQ(snap.Draw3DFaceEdges(corners, 3), 2);
  const KxPoint3d away[4] = {{50, 0, 0}, {60, 0, 0}, {60, 5, 0}, {50, 5, 0}};
  EXPECT_EQ(snap.Draw3DFaceEdges(away, 0), 1);
}

TEST(RenderPrimitives, ArcsCloseThroughTheCentreOnlyWhenFilled) {
  RenderCanvas full(40, 40);
  full.render.DrawArc(0, 0, 0, 15, 1.0, 1.0);  // equal angles: the whole turn
  RenderCanvas circle(40, 40);
  circle.render.DrawArc(0, 0, 0, 15, 0.0, 0.0);
  RenderCanvas reference(40, 40);
  reference.render.DrawCircle(0, 0, 0, 15);
  EXPECT_EQ(circle.Colours(), reference.Colours());
  EXPECT_GT(full.Drawn().size(), 80u);
  EXPECT_EQ(full.At(5, 20), kCanvasPen);  // angle pi lies on the turn

  RenderCanvas open(40, 40);
  open.render.DrawArc(0, 0, 0, 15, 0.0, std::numbers::pi / 2);
  EXPECT_EQ(open.At(20, 20), kCanvasBackground);
  RenderCanvas sector(40, 40);
  sector.render.fillMode = 1;
  sector.render.DrawArc(0, 0, 0, 15, 0.0, std::numbers::pi / 2);
  EXPECT_EQ(sector.At(20, 5), kCanvasPen);   // from the end point ...
  EXPECT_EQ(sector.At(20, 12), kCanvasPen);  // ... down to the centre
  sector.Clear();
  sector.render.DrawCircle(0, 0, 0, 15);  // a circle does not read the fill mode
  EXPECT_EQ(sector.At(20, 12), kCanvasBackground);
}

TEST(RenderGeometry, BulgeToArc) {
  struct Case {
    double bulge;
    KxPoint3d p1, p2;
    KxPoint3d centre;
    double radius, start, end;
  };
  const double pi = std::numbers::pi;
  const Case cases[] = {
      {1.0, {0, 0, 0}, {2, 0, 0}, {1, 0, 0}, 1.0, pi, 0.0},
      {-1.0, {0, 0, 0}, {2, 0, 0}, {1, 0, 0}, 1.0, 0.0, pi},
      {0.5,
       {0, 0, 0},
       {2, 0, 0},
       {1, 0.75, 0},
       1.25,
       std::atan2(-0.75, -1.0) + 2 * pi,
       std::atan2(-0.75, 1.0) + 2 * pi},
      {1.0, {0, 0, 3}, {0, 2, 5}, {0, 1, 4}, std::sqrt(2.0), 1.5 * pi, 0.5 * pi},
  };
  for (const Case& c : cases) {
    KxPoint3d centre;
    double radius = 0, start = 0, end = 0;
    ASSERT_TRUE(BulgeToArc(c.bulge, c.p1, c.p2, centre, radius, start, end));
    EXPECT_NEAR(centre.x, c.centre.x, 1e-12);
    EXPECT_NEAR(centre.y, c.centre.y, 1e-12);
    EXPECT_EQ(centre.z, c.centre.z);
    EXPECT_NEAR(radius, c.radius, 1e-12);
    EXPECT_NEAR(start, c.start, 1e-12);
    EXPECT_NEAR(end, c.end, 1e-12);
  }
  KxPoint3d centre{9, 9, 9};
  double radius = 9, start = 9, end = 9;
  EXPECT_FALSE(BulgeToArc(9e-7, {0, 0, 0}, {2, 0, 0}, centre, radius, start, end));
  EXPECT_FALSE(BulgeToArc(1.0, {0, 0, 0}, {0, 0, 9e-7}, centre, radius, start, end));
  EXPECT_TRUE(BulgeToArc(1.1e-6, {0, 0, 0}, {2, 0, 0}, centre, radius, start, end));
  EXPECT_TRUE(BulgeToArc(1.0, {0, 0, 0}, {0, 0, 1.1e-6}, centre, radius, start, end));
}

TEST(RenderPick, ViewCentreInPolygonCountsRayCrossings) {
  KxgeoRender render;
  UseWindow(render, 1);  // centred on the origin
  // The ray leaves at 0.613 rad (up and right): through the right edge of
  // this square.
  const PointList closed = Chain({{-1, -1, 0}, {1, -1, 0}, {1, 1, 0}, {-1, 1, 0}, {-1, -1, 0}});
  const PointList noRightEdge = Chain({{1, 1, 0}, {-1, 1, 0}, {-1, -1, 0}, {1, -1, 0}});
  const PointList noBottomEdge = Chain({{1, -1, 0}, {1, 1, 0}, {-1, 1, 0}, {-1, -1, 0}});
  const PointList beside = Chain({{3, -1, 0}, {5, -1, 0}, {5, 1, 0}, {3, 1, 0}, {3, -1, 0}});
  EXPECT_TRUE(render.IsViewCentreInPolygon(&closed, kZ));
  EXPECT_FALSE(render.IsViewCentreInPolygon(&noRightEdge, kZ));
  EXPECT_TRUE(render.IsViewCentreInPolygon(&noBottomEdge, kZ));
  EXPECT_FALSE(render.IsViewCentreInPolygon(&beside, kZ));
  EXPECT_FALSE(render.IsViewCentreInPolygon(nullptr, kZ));
  EXPECT_TRUE(render.IsViewCentreInQuad({-1, -1, 0}, {1, -1, 0}, {1, 1, 0}, {-1, 1, 0}, kZ));
  EXPECT_FALSE(render.IsViewCentreInQuad({3, -1, 0}, {5, -1, 0}, {5, 1, 0}, {3, 1, 0}, kZ));
  // Under the current matrix the square moves away from the centre.
  KxMatrix shift;
  KxMatrix::Translation(4.0, 0.0, 0.0, shift);
  render.SetCurrentMatrix(shift);
  EXPECT_FALSE(render.IsViewCentreInPolygon(&closed, kZ));
  // And under the extrusion it is mirrored back onto it: (-1, 0, 0)'s frame.
  const PointList far = Chain({{3, -1, 0}, {5, -1, 0}, {5, 1, 0}, {3, 1, 0}, {3, -1, 0}});
  EXPECT_TRUE(render.IsViewCentreInPolygon(&far, KxVector{0, 0, -1}));
}

TEST(RenderPrimitives, FilledPolygonsNeedAFillModeAndUseTheFillColour) {
  RenderCanvas canvas(20, 10);
  canvas.render.palette->SetColor(RGB(0, 0, 255), 5);
  const PointList square = Chain({{-3, -3, 0}, {3, -3, 0}, {3, 3, 0}, {-3, 3, 0}});
  EXPECT_EQ(canvas.render.DrawFilledPolygon(&square, kZ), 0);
  EXPECT_TRUE(canvas.Drawn().empty());
  canvas.render.fillMode = 1;
  canvas.render.fillColor.SetColorIndex(5);
  EXPECT_EQ(canvas.render.DrawFilledPolygon(nullptr, kZ), 0);
  EXPECT_EQ(canvas.render.DrawFilledPolygon(&square, kZ), 1);
  EXPECT_EQ(canvas.At(10, 5), RGB(0, 0, 255));
  EXPECT_EQ(canvas.render.stackDepth, 0);
  // A 3D face fills in the pen colour.
  const KxPoint3d corners[4] = {{5, -2, 0}, {8, -2, 0}, {8, 2, 0}, {5, 2, 0}};
  EXPECT_EQ(canvas.render.Fill3DFace(corners), 1);
  EXPECT_EQ(canvas.At(16, 5), kCanvasPen);
  // The brushes were selected only for the calls.
  EXPECT_EQ(GetCurrentObject(canvas.render.hdc, OBJ_BRUSH), GetStockObject(WHITE_BRUSH));
}

TEST(RenderPrimitives, FiguresDrawGripsThroughTheRendersCanvas) {
  RenderCanvas canvas(20, 10);
  KxFigureRender& seen = canvas.render;
  KxGripCanvas* grips = seen.GetDeviceContext();
  ASSERT_NE(grips, nullptr);
  grips->MoveTo(2, 2);
  grips->LineTo(6, 2);
  EXPECT_EQ(canvas.Drawn().size(), 4u);
  EXPECT_TRUE(grips->RectVisible(KxPixelRect{18, 8, 25, 12}));
  EXPECT_FALSE(grips->RectVisible(KxPixelRect{20, 0, 25, 5}));
  EXPECT_FALSE(grips->RectVisible(KxPixelRect{-5, -5, 0, 0}));
  EXPECT_EQ(seen.GetDispatch(), static_cast<IDispatch*>(&canvas.render));
  EXPECT_EQ(seen.GetPixelWidth(), 20);
  EXPECT_EQ(seen.GetViewHeight(), 10.0);
  EXPECT_FALSE(seen.IsPicking());
  canvas.render.ReleaseDevice();
  EXPECT_FALSE(grips->RectVisible(KxPixelRect{0, 0, 5, 5}));  // no device, nothing visible
}
