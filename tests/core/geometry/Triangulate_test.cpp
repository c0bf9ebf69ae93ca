/*
 * Checks polygon triangulation and the test of whether a segment crosses a chain of points.
 * Triangulation yields a flat list of vertex indices, three per triangle, which TriangulateList
 * collects from the vertex-list form. Where the exact triples matter they are compared directly;
 * elsewhere ExpectCovers judges the result by geometry, using Inside and the signed areas. The
 * array and point-chain forms are held to the vertex-list results. The crossing tests run one
 * table of cases through all three forms in the same way.
 */
#include "core/geometry/Triangulate.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <vector>

#include "core/geometry/Matrix.h"
#include "core/geometry/PlaneNormal.h"
#include "core/geometry/PolygonArea.h"
#include "core/geometry/RenderGeometry.h"

namespace {

using Polygon = std::vector<KxPoint3d>;

std::vector<UINT> Triples(const CList<UINT>& list) {
  std::vector<UINT> out;
  // GetNext returns the current element and moves pos on, leaving it null after the tail, which
  // ends the loop.
  for (POSITION pos = list.GetHeadPosition(); pos != nullptr;) out.push_back(list.GetNext(pos));
  return out;
}

// Lists are not copyable, so they are built in place.
struct VerticesOf {
  explicit VerticesOf(const Polygon& points) {
    for (const KxPoint3d& p : points) list.AddTail(PlineVertex(p, 0.0, 0));
  }
  // The reference points into this object, so a temporary VerticesOf serves for one call but must
  // not be kept through the reference.
  operator const CList<PlineVertex>&() const { return list; }
  CList<PlineVertex> list;
};

std::vector<UINT> TriangulateList(const Polygon& polygon) {
  CList<UINT> out;
  // The return value is 1 even for empty or flat input, so a polygon without triangles shows only
  // as an empty list.
  EXPECT_EQ(KxTriangulatePolygon(VerticesOf(polygon), out), 1);
  return Triples(out);
}

// Even-odd test of a point strictly inside the polygon (XY).
bool Inside(const Polygon& polygon, const KxPoint3d& p) {
  bool inside = false;
  // j trails i by one and starts at the last point, so the closing edge is included. For an empty
  // polygon size() - 1 wraps round, but the loop then never runs.
  for (std::size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
    const KxPoint3d& a = polygon[i];
    const KxPoint3d& b = polygon[j];
    // Casts a ray towards +x and flips the answer at each edge it meets. Comparing the ends with >
    // on both sides skips horizontal edges, so the division never sees b.y equal to a.y, and
    // counts a corner shared by a rising pair of edges once.
    if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) inside = !inside;
  }
  return inside;
}

// What every triangulation of a simple polygon must satisfy: valid indices,
// triangles turning the polygon's way, inside it, and together covering exactly
// its area (so none overlaps another).
void ExpectCovers(const Polygon& polygon, const std::vector<UINT>& triples) {
  ASSERT_EQ(triples.size() % 3, 0u);
  const double area = KxSignedArea2d(polygon);
  double covered = 0;
  for (std::size_t t = 0; t < triples.size(); t += 3) {
    // Must stop the helper, not just record a failure, because these indices are used on the
    // polygon right below.
    for (std::size_t k = 0; k < 3; ++k) ASSERT_LT(triples[t + k], polygon.size());
    const KxPoint3d& a = polygon[triples[t]];
    const KxPoint3d& b = polygon[triples[t + 1]];
    const KxPoint3d& c = polygon[triples[t + 2]];
    const double piece = KxTriangleArea2dB(a, b, c);
    // The product is positive only if both areas have the same sign and neither is zero, so one
    // check covers flat triangles and a wrong turn for either direction of polygon.
    EXPECT_GT(piece * area, 0) << "triangle " << t / 3 << " is flat or turns the other way";
    const KxPoint3d centroid{(a.x + b.x + c.x) / 3, (a.y + b.y + c.y) / 3, 0};
    EXPECT_TRUE(Inside(polygon, centroid)) << "triangle " << t / 3 << " lies outside";
    covered += std::fabs(piece);
  }
  EXPECT_NEAR(covered, std::fabs(area), 1e-9);
}

TEST(TriangulateTest, ClockwiseSquareGivesTheKnownTwoTriangles) {
  const Polygon square{{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}};
  // Pins the order as well as the split: (3, 0, 1) and (1, 2, 3) share the diagonal from corner 1
  // to corner 3.
  EXPECT_EQ(TriangulateList(square), (std::vector<UINT>{3, 0, 1, 1, 2, 3}));
}

TEST(TriangulateTest, SmallCases) {
  // Three points come back as they are, even when collinear, while four collinear or coincident
  // points give no triangle at all.
  const struct {
    const char* name;
    Polygon polygon;
    std::vector<UINT> triples;
  } cases[] = {
      {"triangle", {{0, 0, 0}, {0, 1, 0}, {1, 0, 0}}, {0, 1, 2}},
      {"counterClockwiseTriangle", {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, {0, 1, 2}},
      {"threeCollinear", {{0, 0, 0}, {1, 1, 0}, {2, 2, 0}}, {0, 1, 2}},
      {"fourCollinear", {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}}, {}},
      {"fourCoincident", {{1, 1, 0}, {1, 1, 0}, {1, 1, 0}, {1, 1, 0}}, {}},
      {"twoPoints", {{0, 0, 0}, {1, 0, 0}}, {}},
      {"empty", {}, {}},
  };
  for (const auto& c : cases) EXPECT_EQ(TriangulateList(c.polygon), c.triples) << c.name;
}

// L-shaped hexagon, clockwise, with its reflex corner at (1, 1).
const Polygon kClockwiseL{{0, 0, 0}, {0, 2, 0}, {1, 2, 0}, {1, 1, 0}, {2, 1, 0}, {2, 0, 0}};

Polygon Reversed(Polygon p) {
  std::reverse(p.begin(), p.end());
  return p;
}

Polygon Rotated(Polygon p, std::size_t by) {
  // Makes the point at index by the new first one while keeping the turn, so by must not exceed
  // the size. The cast gives the iterator a signed offset.
  std::rotate(p.begin(), p.begin() + static_cast<long>(by), p.end());
  return p;
}

TEST(TriangulateTest, LShapeGivesFourTrianglesInsideItInEveryStartAndOrder) {
  for (const Polygon& base : {kClockwiseL, Reversed(kClockwiseL)}) {
    for (std::size_t start = 0; start < base.size(); ++start) {
      const Polygon polygon = Rotated(base, start);
      SCOPED_TRACE(testing::Message() << "start " << start << " area " << KxSignedArea2d(polygon));
      const std::vector<UINT> triples = TriangulateList(polygon);
      // A simple polygon of n corners splits into n - 2 triangles: six corners give four, hence 12
      // indices. The loops repeat this for both turns and all six starting corners.
      EXPECT_EQ(triples.size(), 12u);
      ExpectCovers(polygon, triples);
    }
  }
}

TEST(TriangulateTest, CollinearPointsOnTheEdgesAreDroppedWithoutLosingArea) {
  // A 4 x 2 rectangle with extra points along three of its edges.
  const Polygon polygon{{0, 0, 0}, {0, 1, 0}, {0, 2, 0}, {2, 2, 0}, {4, 2, 0},
                        {4, 0, 0}, {3, 0, 0}, {2, 0, 0}, {1, 0, 0}};
  for (const Polygon& p : {polygon, Reversed(polygon)}) {
    const std::vector<UINT> triples = TriangulateList(p);
    // The number of triangles is left open, since it depends on which points are dropped; the
    // covered area of 8 is what must hold.
    EXPECT_FALSE(triples.empty());
    ExpectCovers(p, triples);
  }
}

TEST(TriangulateTest, CombWithManyReflexCorners) {
  // Teeth along the top of a bar: every notch bottom is a reflex corner.
  Polygon comb{{0, 0, 0}};
  // Each round adds a tooth one unit wide from y = 1 to y = 3 and the notch floor after it. Six
  // rounds and the two bottom corners make 26 points and an area of 12 for the bar plus 12 for the
  // teeth.
  for (int tooth = 0; tooth < 6; ++tooth) {
    const double x = tooth * 2.0;
    comb.push_back({x, 3, 0});
    comb.push_back({x + 1, 3, 0});
    comb.push_back({x + 1, 1, 0});
    comb.push_back({x + 2, 1, 0});
  }
  comb.push_back({12, 0, 0});
  for (const Polygon& p : {comb, Reversed(comb)}) {
    const std::vector<UINT> triples = TriangulateList(p);
    // Clipping teeth leaves the notch bottoms in line; those go without a triangle.
    EXPECT_GE(triples.size(), 3u * 12);
    ExpectCovers(p, triples);
  }
}

TEST(TriangulateTest, SelfCrossingPolygonEndsWithWhatItFound) {
  // A figure eight: the tries run out instead of looping for ever.
  const Polygon eight{{0, 0, 0}, {2, 2, 0}, {3, 2, 0}, {3, 0, 0}, {2, 0, 0}, {0, 2, 0}, {-1, 2, 0}, {-1, 1, 0}};
  const std::vector<UINT> triples = TriangulateList(eight);
  EXPECT_EQ(triples.size() % 3, 0u);
  // No area or count is asserted, because a crossing outline has no proper covering; the output
  // only has to be whole triples of valid indices.
  for (const UINT index : triples) EXPECT_LT(index, eight.size());
}

TEST(TriangulateTest, PointArrayGivesTheSameAsTheVertexList) {
  CList<UINT> out;
  EXPECT_EQ(KxTriangulatePoints(kClockwiseL, out), 1);
  EXPECT_EQ(Triples(out), TriangulateList(kClockwiseL));
}

TEST(TriangulateTest, PointChainGivesTheSameAsTheVertexList) {
  PointList chain;
  for (const KxPoint3d& p : kClockwiseL) chain.AppendPoint(p);
  CList<UINT> out;
  EXPECT_EQ(KxPointListTriangulate(chain, out), 1);
  EXPECT_EQ(Triples(out), TriangulateList(kClockwiseL));
}

TEST(TriangulateTest, OutputIsAppended) {
  CList<UINT> out;
  // An entry already in the list must stay in front, so a caller wanting only new triangles has to
  // pass an empty list.
  out.AddTail(99);
  KxTriangulatePolygon(VerticesOf({{0, 0, 0}, {0, 1, 0}, {1, 0, 0}}), out);
  EXPECT_EQ(Triples(out), (std::vector<UINT>{99, 0, 1, 2}));
}

TEST(TriangulateTest, PolygonInATiltedPlaneMappedIntoItsObjectFrame) {
  // The L-shape placed in a tilted plane: projected straight onto XY it is
  // squashed; mapped by its own normal into the object frame it triangulates
  // exactly like the flat one.
  KxVector n{0.6, 0.0, 0.8};
  // The direction needs no scaling: 0.36 + 0.64 = 1.
  KxMatrix toWorld;
  KxgeoRenderGeometry::ExtrusionToOcsMatrix(n, toWorld);
  Polygon world;
  for (const KxPoint3d& p : kClockwiseL) world.push_back(KxMatrix::TransformPoint(toWorld, p));

  KxVector normal;
  ASSERT_EQ(KxPolygonPlaneNormal(world, normal), 1);
  KxVectorNegate(normal, normal);  // clockwise points: the normal came out facing away
  EXPECT_NEAR(normal.x, 0.6, 1e-12);
  EXPECT_NEAR(normal.z, 0.8, 1e-12);

  KxMatrix frame, toObject;
  KxgeoRenderGeometry::ExtrusionToOcsMatrix(normal, frame);
  // The frame matrix takes object coordinates to the world, so its inverse is what lays the tilted
  // points flat again.
  ASSERT_TRUE(KxMatrix::Invert(frame, toObject));
  Polygon flat;
  for (const KxPoint3d& p : world) flat.push_back(KxMatrix::TransformPoint(toObject, p));

  const std::vector<UINT> triples = TriangulateList(flat);
  EXPECT_EQ(triples, TriangulateList(kClockwiseL));
  // The triples are indices and not coordinates, so they can be checked against the original flat
  // L.
  ExpectCovers(kClockwiseL, triples);
}

struct CrossingCase {
  // Becomes part of the generated test's name, where GoogleTest accepts only letters, digits and
  // underscores, so no spaces or punctuation may be used here.
  const char* name;
  KxPoint3d a, b;
  bool crosses;
};

class CrossesSegmentTest : public testing::TestWithParam<CrossingCase> {};

// Open chain along three sides of the unit square; the side x = 0 is not an edge.
const Polygon kOpenChain{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};

TEST_P(CrossesSegmentTest, ListAndArrayAgree) {
  const CrossingCase& c = GetParam();
  EXPECT_EQ(KxChainCrossesSegment(kOpenChain, c.a, c.b), c.crosses);
  EXPECT_EQ(KxPlineCrossesSegment(VerticesOf(kOpenChain), c.a, c.b), c.crosses);
  PointList chain;
  for (const KxPoint3d& p : kOpenChain) chain.AppendPoint(p);
  EXPECT_EQ(KxPointListCrossesSegment(chain, c.a, c.b), c.crosses);
}

// Only a crossing in the interior of both segments counts: ending on an edge, starting on one, or
// running from one chain point to another does not. The chain is not closed, so passing through x
// = 0 is no crossing either.
INSTANTIATE_TEST_SUITE_P(Cases, CrossesSegmentTest,
                         testing::Values(CrossingCase{"throughAnEdge", {0.5, -1, 0}, {0.5, 0.5, 0}, true},
                                         CrossingCase{"throughTwoEdges", {-1, 0.5, 0}, {2, 0.5, 0}, true},
                                         CrossingCase{"endTouchesAnEdge", {0.5, -1, 0}, {0.5, 0, 0}, false},
                                         CrossingCase{"startsOnAnEdge", {1, 0.5, 0}, {3, 0.5, 0}, false},
                                         CrossingCase{
                                             "acrossTheMissingClosingEdge", {-1, 0.5, 0}, {0.5, 0.5, 0}, false},
                                         CrossingCase{"diagonalBetweenChainPoints", {0, 0, 0}, {1, 1, 0}, false},
                                         CrossingCase{"outsideEverything", {5, 5, 0}, {6, 6, 0}, false},
                                         CrossingCase{"alongAnEdgeIsParallel", {0.2, 0, 0}, {0.8, 0, 0}, false}),
                         [](const testing::TestParamInfo<CrossingCase>& info) { return std::string(info.param.name); });

TEST(CrossesSegmentTest, ShortChainsHaveNoEdges) {
  EXPECT_FALSE(KxChainCrossesSegment({}, {0, 0, 0}, {1, 1, 0}));
  // The single point lies right on the tested segment, yet without a second point there is no edge
  // to cross.
  const Polygon one{{0.5, 0.5, 0}};
  EXPECT_FALSE(KxChainCrossesSegment(one, {0, 0, 0}, {1, 1, 0}));
}

}  // namespace
