// The union of a closed polyline with a second closed figure, and the
// vertex-list steps it is made of.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <span>
#include <vector>

#include "core/geometry/Constants.h"
#include "core/object/ObjectRef.h"
#include "entities/circle/Circle.h"
#include "entities/line/Line.h"
#include "entities/polyline/PolyLine.h"
#include "entities/polyline/PolyVertexList.h"
#include "tests/entities/common/EntityTestSupport.h"
#include "tests/entities/polyline/PolyLineTestSupport.h"

namespace {

using quarn::test::ExpectVertices;

// Corners run counter-clockwise from (x0, y0) unless reversed. The first corner is not repeated,
// so the closed flag has to supply the fourth side.
std::vector<PlineVertex> Square(double x0, double y0, double side, bool clockwise) {
  std::vector<PlineVertex> square = {PlineVertex(x0, y0, 0, 0), PlineVertex(x0 + side, y0, 0, 0),
                                     PlineVertex(x0 + side, y0 + side, 0, 0), PlineVertex(x0, y0 + side, 0, 0)};
  if (clockwise) KxReverseVertices(square);
  return square;
}

// Looks for the point anywhere in the list, because the tests do not fix which vertex a union
// starts from. Bulge and z are ignored.
bool HasVertexAt(const CKxPolyLine& polyline, double x, double y) {
  return std::any_of(polyline.GetVertices().begin(), polyline.GetVertices().end(),
                     [&](const PlineVertex& v) { return std::fabs(v.x - x) < 1e-9 && std::fabs(v.y - y) < 1e-9; });
}

// The unions run on a polyline that belongs to a drawing, so that the modified flag and the undo
// records can be checked along with the shape.
class PolyLineUnion : public quarn::test::EntityDrawing {};

TEST_F(PolyLineUnion, TwoOverlappingSquaresGiveTheClockwiseLShape) {
  // The direction of the first square must not affect the result: both passes expect the same
  // clockwise outline.
  for (const bool clockwise : {false, true}) {
    SCOPED_TRACE(clockwise ? "first square clockwise" : "first square counter-clockwise");
    auto* first = AddToModel(new CKxPolyLine(Square(0, 0, 2, clockwise), kKxPlineClosed));
    const auto second = KxMakeObject<CKxPolyLine>(Square(1, 1, 2, false), kKxPlineClosed);
    // Counted after the square is added, so that only records made by the union itself can raise
    // the number.
    const std::size_t records = Undo().GetRecordCount();
    ASSERT_EQ(first->Union(*second), 1);
    EXPECT_TRUE(document->IsModified());
    EXPECT_GT(Undo().GetRecordCount(), records);
    // Eight corners and the first again at the end.
    const std::span<const PlineVertex> outline = first->GetVertices();
    // The list ends on its first point although the closed flag is set too. The closing segment
    // then has no length and adds nothing to the perimeter.
    ASSERT_EQ(outline.size(), 9u);
    EXPECT_EQ(outline.front().GetPoint(), outline.back().GetPoint());
    for (const auto& [x, y] :
         {std::pair{0.0, 0.0}, {2.0, 0.0}, {2.0, 1.0}, {3.0, 1.0}, {3.0, 3.0}, {1.0, 3.0}, {1.0, 2.0}, {0.0, 2.0}}) {
      EXPECT_TRUE(HasVertexAt(*first, x, y)) << x << ", " << y;
    }
    // The squares of area 4 share a unit square: 4 + 4 - 1 = 7. The positive sign shows the
    // direction, as a counter-clockwise outline would give -7. The perimeter is 8 + 8 less the 4
    // units of edge that fall inside the other square.
    EXPECT_NEAR(first->GetArea(), 7.0, 1e-9) << "clockwise, the area of the union";
    EXPECT_NEAR(first->GetLength(), 12.0, 1e-9);
    EXPECT_TRUE(first->IsClosed());
    // The second figure is only read: its vertices must match exactly, with no tolerance.
    ExpectVertices(second->GetVertices(), Square(1, 1, 2, false), 0.0);
  }
}

TEST_F(PolyLineUnion, TheCirclesArcOutsideASquareStaysAsArcs) {
  auto* square = AddToModel(new CKxPolyLine(Square(0, 0, 10, false), kKxPlineClosed));
  // The centre lies on the square's right edge, so the circle crosses that edge at (10, 2) and
  // (10, 8) and exactly half of it sticks out.
  const auto circle = KxMakeObject<CKxCircle>(KxPoint3d{10, 5, 0}, 3.0);
  ASSERT_EQ(square->Union(*circle), 1);
  // The half disc adds 9 * pi / 2 = 4.5 * pi to the area. In the length, the 6 units of edge
  // between the crossings give way to a half circle: 40 - 6 + 3 * pi.
  EXPECT_NEAR(square->GetArea(), 100 + 4.5 * KX_PI, 1e-9);
  EXPECT_NEAR(square->GetLength(), 34 + 3 * KX_PI, 1e-9);
  // The outer half circle in its two quarters, clockwise; the inner half is gone.
  std::vector<double> bulges;
  for (const PlineVertex& vertex : square->GetVertices()) {
    if (vertex.bulge != 0.0) bulges.push_back(vertex.bulge);
  }
  ASSERT_EQ(bulges.size(), 2u);
  // A quarter circle has the bulge tan(90 / 4 degrees), about 0.414, negative because the outline
  // runs clockwise.
  for (const double bulge : bulges) EXPECT_NEAR(bulge, -std::tan(KX_PI / 8), 1e-12);
  EXPECT_TRUE(HasVertexAt(*square, 13, 5));
  // (13, 5) is where the two outer quarters meet; (7, 5) is its opposite on the half that lies
  // within the square.
  EXPECT_FALSE(HasVertexAt(*square, 7, 5));
  EXPECT_TRUE(HasVertexAt(*square, 10, 2));
  EXPECT_TRUE(HasVertexAt(*square, 10, 8));
  EXPECT_TRUE(HasVertexAt(*square, 10, 0));
}

TEST_F(PolyLineUnion, FiguresThatTouchAtACornerChainBothOutlines) {
  auto* first = AddToModel(new CKxPolyLine(Square(0, 0, 2, true), kKxPlineClosed));
  const auto second = KxMakeObject<CKxPolyLine>(Square(2, 2, 2, true), kKxPlineClosed);
  ASSERT_EQ(first->Union(*second), 1);
  const std::span<const PlineVertex> outline = first->GetVertices();
  // Nothing is cut away at a mere touch: 4 + 4 vertices remain, and each outline starts at the
  // shared corner, which is why (2, 2) stands at 0 and again at 4.
  ASSERT_EQ(outline.size(), 8u);
  EXPECT_EQ(outline[0].GetPoint(), (KxPoint3d{2, 2, 0}));
  EXPECT_EQ(outline[4].GetPoint(), (KxPoint3d{2, 2, 0}));
}

// A refusal returns 0 and must leave no trace: same vertices, no modified flag, no undo record.
// The line does cross the square but encloses nothing; the circle is closed but reaches only from
// 0.5 to 1.5, so the outlines never meet.
TEST_F(PolyLineUnion, RefusalsChangeNothing) {
  const struct {
    const char* name;
    KxObjectRef<CKxFigure> other;
  } cases[] = {
      {"disjoint squares", KxObjectRef<CKxFigure>(new CKxPolyLine(Square(5, 5, 2, false), kKxPlineClosed))},
      {"an open polyline", KxObjectRef<CKxFigure>(new CKxPolyLine(Square(1, 1, 2, false), kKxPlineOpen))},
      {"a line", KxObjectRef<CKxFigure>(new CKxLine({-1, 1, 0}, {3, 1, 0}))},
      {"a circle inside, not crossing", KxObjectRef<CKxFigure>(new CKxCircle({1, 1, 0}, 0.5))},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto* polyline = AddToModel(new CKxPolyLine(Square(0, 0, 2, false), kKxPlineClosed));
    const std::size_t records = Undo().GetRecordCount();
    EXPECT_EQ(polyline->Union(*c.other), 0);
    ExpectVertices(polyline->GetVertices(), Square(0, 0, 2, false), 0.0);
    EXPECT_FALSE(document->IsModified());
    EXPECT_EQ(Undo().GetRecordCount(), records);
  }
  auto* polyline = AddToModel(new CKxPolyLine(Square(0, 0, 2, false), kKxPlineClosed));
  EXPECT_EQ(polyline->Union(*polyline), 0) << "not with itself";
  const auto splined = KxMakeObject<CKxPolyLine>(Square(1, 1, 2, false), kKxPlineClosed);
  splined->SetSplineFlagValue(2);
  EXPECT_EQ(polyline->Union(*splined), 0);
  // Set last, because from here on the receiver itself is splined and refuses even a plain
  // partner. The checks above need it unsplined.
  polyline->SetSplineFlagValue(1);
  const auto plain = KxMakeObject<CKxPolyLine>(Square(1, 1, 2, false), kKxPlineClosed);
  EXPECT_EQ(polyline->Union(*plain), 0);
}

// --- the vertex-list steps ----------------------------------------------------------

TEST(PolyLineUnionSteps, AVertexAtAPointSplitsItsSegmentKeepingTheArc) {
  // Centre (5, 0), radius 5, below the chord, then straight on.
  const auto polyline = KxMakeObject<CKxPolyLine>(
      std::vector<PlineVertex>{PlineVertex(0, 0, 0, 1), PlineVertex(10, 0, 0, 0), PlineVertex(20, 0, 0, 0)});
  // The lowest point halves the arc of 180 degrees, so the bulge 1 is replaced by tan(22.5
  // degrees) on both halves. Keeping 1 on either would draw a half circle over the shorter chord.
  polyline->InsertVertexAtPoint({5, -5, 0});
  polyline->InsertVertexAtPoint({15, 0, 0});
  polyline->InsertVertexAtPoint({10, 0, 0});  // already a vertex
  polyline->InsertVertexAtPoint({15, 3, 0});  // off the polyline
  const double quarter = std::tan(KX_PI / 8);
  ExpectVertices(polyline->GetVertices(),
                 {PlineVertex(0, 0, 0, quarter), PlineVertex(5, -5, 0, quarter), PlineVertex(10, 0, 0, 0),
                  PlineVertex(15, 0, 0, 0), PlineVertex(20, 0, 0, 0)});
}

TEST(PolyLineUnionSteps, RotationAndRunsBetweenPoints) {
  const auto polyline = KxMakeObject<CKxPolyLine>(Square(0, 0, 2, false), kKxPlineClosed);
  EXPECT_FALSE(polyline->StartAtPoint({1, 1, 0}));
  // Rotates the stored list itself while keeping its direction, so the runs below are taken from a
  // list that begins at (2, 2). The refused point before it is no vertex and leaves the order
  // alone.
  ASSERT_TRUE(polyline->StartAtPoint({2, 2, 0}));
  ExpectVertices(polyline->GetVertices(),
                 {PlineVertex(2, 2, 0, 0), PlineVertex(0, 2, 0, 0), PlineVertex(0, 0, 0, 0), PlineVertex(2, 0, 0, 0)});
  std::vector<PlineVertex> run;
  ASSERT_TRUE(polyline->GetVerticesBetween({0, 2, 0}, {2, 0, 0}, run));
  ExpectVertices(run, {PlineVertex(0, 2, 0, 0), PlineVertex(0, 0, 0, 0), PlineVertex(2, 0, 0, 0)});
  // A run that wraps past the end: the list first starts at its first point.
  ASSERT_TRUE(polyline->GetVerticesBetween({2, 0, 0}, {2, 2, 0}, run));
  ExpectVertices(run, {PlineVertex(2, 0, 0, 0), PlineVertex(2, 2, 0, 0)});
  // Equal end points mean that single vertex, not a full trip round the square.
  ASSERT_TRUE(polyline->GetVerticesBetween({0, 0, 0}, {0, 0, 0}, run));
  EXPECT_EQ(run.size(), 1u);
  EXPECT_FALSE(polyline->GetVerticesBetween({0, 0, 0}, {0, 2, 0}, run)) << "out of walking order";
}

TEST(PolyLineUnionSteps, AppendingJoinsAtASharedPointAndAreasCountTheArcs) {
  std::vector<PlineVertex> target = {PlineVertex(0, 0, 0, 0), PlineVertex(10, 0, 0, 0.25)};
  // A bulge belongs to the segment that leaves its vertex. At the joint the appended list's 1
  // therefore wins, and the target's 0.25, which had no segment yet, is dropped.
  AppendVertexList(target, std::vector<PlineVertex>{PlineVertex(10, 0, 0, 1), PlineVertex(10, 10, 0, 0)});
  ExpectVertices(target, {PlineVertex(0, 0, 0, 0), PlineVertex(10, 0, 0, 1), PlineVertex(10, 10, 0, 0)});
  // A gap of 0.1 is too wide to share a vertex, so the list grows from 3 to 4.
  AppendVertexList(target, std::vector<PlineVertex>{PlineVertex(10, 10.1, 0, 0)});
  EXPECT_EQ(target.size(), 4u);

  // Clockwise counts as positive. The half circle of radius 5 has the area 12.5 * pi and runs
  // counter-clockwise, hence the minus. In the third case the outline is closed by a straight line
  // and the last bulge is ignored; in the fourth the repeated first vertex gives that bulge a
  // segment, so its half disc is added.
  const struct {
    const char* name;
    std::vector<PlineVertex> vertices;
    double area;
  } cases[] = {
      {"no vertices", {}, 0.0},
      {"a half circle below its chord", {PlineVertex(0, 0, 0, 1), PlineVertex(10, 0, 0, 0)}, -12.5 * KX_PI},
      {"the last bulge has no segment",
       {PlineVertex(0, 0, 0, 0), PlineVertex(0, 10, 0, 0), PlineVertex(10, 10, 0, 0), PlineVertex(10, 0, 0, 1)},
       100.0},
      {"a clockwise square with an outward half circle",
       {PlineVertex(0, 0, 0, 0), PlineVertex(0, 10, 0, 0), PlineVertex(10, 10, 0, 0), PlineVertex(10, 0, 0, -1),
        PlineVertex(0, 0, 0, 0)},
       100.0 + 12.5 * KX_PI},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_NEAR(KxPlineArea2dWithBulges(c.vertices), c.area, 1e-9);
  }
}

}  // namespace
