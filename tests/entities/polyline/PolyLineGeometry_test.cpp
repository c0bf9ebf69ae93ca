// The polyline's segments, length, area and box, its vertex editors and its
// explosion into lines and arcs. The geometry needs no document.

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <random>
#include <vector>

#include "core/geometry/Constants.h"
#include "core/object/ListMembers.h"
#include "core/object/ObList.h"
#include "core/object/ObjectRef.h"
#include "entities/arc/Arc.h"
#include "entities/circle/Circle.h"
#include "entities/line/Line.h"
#include "entities/polyline/PolyLine.h"
#include "tests/entities/common/EntityTestSupport.h"

namespace {

using quarn::test::ExpectPoint;

// Allows for rounding in the sines, cosines and roots behind arc lengths, areas and boxes.
constexpr double kTight = 1e-9;

// One row of the table: a polyline with its extrusion, and the length, signed area and box it must
// report. The area is negative for a counter-clockwise run and positive for a clockwise one.
struct MeasureCase {
  const char* name;
  std::vector<PlineVertex> vertices;
  WORD flag;
  KxPoint3d extrusion;
  double length;
  double area;
  C_extents box;  // x, y only
};

// Starts from a fresh box and adds two opposite corners at z 0; the z range is not compared by the
// table test.
C_extents Box(double minX, double minY, double maxX, double maxY) {
  C_extents box;
  C_extents::AddXYZ(box, minX, minY, 0.0);
  C_extents::AddXYZ(box, maxX, maxY, 0.0);
  return box;
}

// A counter-clockwise square of side 10 whose bulge bends the bottom side: positive swings it
// outwards below y = 0, negative inwards. At bulge 1 it is a half circle reaching y = -5.
std::vector<PlineVertex> Square(double firstBulge) {
  return {PlineVertex(0, 0, 0, firstBulge), PlineVertex(10, 0, 0, 0), PlineVertex(10, 10, 0, 0),
          PlineVertex(0, 10, 0, 0)};
}

const MeasureCase kMeasureCases[] = {
    {"open semicircle below its chord",
     {PlineVertex(0, 0, 0, 1), PlineVertex(10, 0, 0, 0)},
     kKxPlineOpen,
     {0, 0, 1},
     5 * KX_PI,
     -12.5 * KX_PI,
     Box(0, -5, 10, 0)},
    {"closed square counter-clockwise", Square(0), kKxPlineClosed, {0, 0, 1}, 40, -100, Box(0, 0, 10, 10)},
    {"closed square with an outward half circle",
     Square(1),
     kKxPlineClosed,
     {0, 0, 1},
     30 + 5 * KX_PI,
     -100 - 12.5 * KX_PI,
     Box(0, -5, 10, 10)},
    {"closed square with an inward quarter-turn bulge",
     Square(-std::tan(KX_PI / 8)),
     kKxPlineClosed,
     {0, 0, 1},
     // radius 10 / sqrt(2), sweep pi/2; segment area r^2 (pi/4) - 10 r cos(pi/4) / 2
     30 + 10 / std::sqrt(2.0) * KX_PI_2,
     -100 + (50 * KX_PI / 4 - 25),
     Box(0, 0, 10, 10)},
    {"the closing segment's bulge counts only when closed",
     {PlineVertex(0, 0, 0, 0), PlineVertex(10, 0, 0, 0), PlineVertex(10, 10, 0, 1)},
     kKxPlineOpen,
     {0, 0, 1},
     20,
     -50,
     Box(0, 0, 10, 10)},
    {"a bulge too small to bend is straight",
     {PlineVertex(0, 0, 0, 1e-9), PlineVertex(10, 0, 0, 0)},
     kKxPlineOpen,
     {0, 0, 1},
     10,
     0,
     Box(0, 0, 10, 0)},
    {"seen from below the square runs clockwise", Square(0), kKxPlineClosed, {0, 0, -1}, 40, 100, Box(0, 0, 10, 10)},
};

TEST(PolyLineGeometry, LengthAreaAndBoxOutsideAnyDocument) {
  for (const MeasureCase& c : kMeasureCases) {
    SCOPED_TRACE(c.name);
    const auto polyline = KxMakeObject<CKxPolyLine>(c.vertices, c.flag);
    // The extrusion decides from which side the polyline is seen: (0, 0, -1) turns the square's
    // area from -100 to 100 and leaves length and box alone.
    polyline->SetExtrusionValue(c.extrusion);
    ASSERT_EQ(polyline->GetDocument(), nullptr);
    EXPECT_NEAR(polyline->GetLength(), c.length, kTight);
    EXPECT_NEAR(polyline->GetArea(), c.area, kTight);
    C_extents box;
    ASSERT_TRUE(polyline->GetExtents(box, FALSE));
    EXPECT_NEAR(box.minX, c.box.minX, kTight);
    EXPECT_NEAR(box.minY, c.box.minY, kTight);
    EXPECT_NEAR(box.maxX, c.box.maxX, kTight);
    EXPECT_NEAR(box.maxY, c.box.maxY, kTight);
  }
}

// Segment i starts at vertex i, so a closed square has segments 0 to 3, the last one running from
// (0, 10) to (0, 0). Index -1 names that closing segment as well, but only while the polyline is
// closed.
TEST(PolyLineGeometry, SegmentsNumberTheClosingOneLastAndAsMinusOne) {
  const auto polyline = KxMakeObject<CKxPolyLine>(Square(1), kKxPlineClosed);
  ASSERT_EQ(polyline->GetSegmentCount(), 4u);
  KxPolySegment first, closing, alias;
  ASSERT_TRUE(polyline->GetSegment(0, first));
  EXPECT_TRUE(first.IsArc());
  ExpectPoint(first.centre, {5, 0, 0});
  EXPECT_NEAR(first.radius, 5, kTight);
  ASSERT_TRUE(polyline->GetSegment(3, closing));
  ASSERT_TRUE(polyline->GetSegment(-1, alias));
  ExpectPoint(closing.start, {0, 10, 0});
  ExpectPoint(closing.end, {0, 0, 0});
  ExpectPoint(alias.start, closing.start);
  KxPolySegment none;
  // The first index past the end and the one below the alias are both refused.
  EXPECT_FALSE(polyline->GetSegment(4, none));
  EXPECT_FALSE(polyline->GetSegment(-2, none));

  // Opening drops the closing segment: three remain for four vertices, and -1 no longer names
  // anything.
  polyline->SetFlagValue(kKxPlineOpen);
  EXPECT_EQ(polyline->GetSegmentCount(), 3u);
  EXPECT_FALSE(polyline->GetSegment(-1, none));
  EXPECT_EQ(KxMakeObject<CKxPolyLine>(std::vector<PlineVertex>{PlineVertex(1, 1, 1, 1)})->GetSegmentCount(), 0u);
}

// Sub-entities count from 1, unlike GetSegment, which counts from 0: number 1 is segment 0, and
// number 0 is the closing segment.
TEST(PolyLineGeometry, SubEntitiesAreFreeLinesAndArcsInWorldCoordinates) {
  const auto polyline = KxMakeObject<CKxPolyLine>(Square(1), kKxPlineClosed);
  polyline->SetPenWidthValue(0.5);
  // The figure is made for the caller and belongs to no list, so a reference has to hold it.
  const KxObjectRef<CKxFigure> arc(polyline->GetSubEntity(1));
  const auto* asArc = dynamic_cast<const CKxArc*>(arc.get());
  ASSERT_NE(asArc, nullptr);
  ExpectPoint(asArc->GetCenter(), {5, 0, 0});
  EXPECT_NEAR(asArc->GetRadius(), 5, kTight);
  EXPECT_NEAR(arc->GetLength(), 5 * KX_PI, kTight);
  EXPECT_EQ(arc->GetPenWidth(), 0.5);
  const KxObjectRef<CKxFigure> closing(polyline->GetSubEntity(0));
  const auto* line = dynamic_cast<const CKxLine*>(closing.get());
  ASSERT_NE(line, nullptr);
  ExpectPoint(line->GetStart(), {0, 10, 0});
  ExpectPoint(line->GetEnd(), {0, 0, 0});
  EXPECT_EQ(polyline->GetSubEntity(5), nullptr);
  // With the polyline open, number 0 has no segment to stand for and gives null.
  polyline->SetFlagValue(kKxPlineOpen);
  EXPECT_EQ(polyline->GetSubEntity(0), nullptr);
}

// The two vertices lie at the ends of a diameter, (4, 2) and (-2, 2) for centre (1, 2) and radius
// 3. A bulge of 1 makes each side a half circle, 6 pi in length together.
TEST(PolyLineGeometry, ACircleAsAPolylineIsTwoHalfCirclesOfTheSameLengthAndArea) {
  const auto circle = KxMakeObject<CKxCircle>(KxPoint3d{1, 2, 0}, 3.0);
  circle->SetPenWidthValue(0.5);
  circle->Fill().SetFillMode(1);
  const KxObjectRef<CKxFigure> made(circle->ToPolyline());
  auto* polyline = dynamic_cast<CKxPolyLine*>(made.get());
  ASSERT_NE(polyline, nullptr);
  EXPECT_TRUE(polyline->IsClosed());
  ASSERT_EQ(polyline->GetNumVerticies(), 2u);
  ExpectPoint(polyline->GetVertices()[0].GetPoint(), {4, 2, 0});
  ExpectPoint(polyline->GetVertices()[1].GetPoint(), {-2, 2, 0}, 1e-9);
  EXPECT_EQ(polyline->GetVertices()[1].bulge, 1.0);
  EXPECT_NEAR(polyline->GetLength(), circle->GetLength(), 1e-9);
  // Counter-clockwise: the polyline's signed area is the circle's negated.
  EXPECT_NEAR(polyline->GetArea(), -circle->GetArea(), 1e-9);
  // Pen width and fill are set on the circle beforehand, so these checks show that they were
  // carried over.
  EXPECT_EQ(polyline->GetPenWidth(), 0.5);
  EXPECT_EQ(polyline->Fill().GetFillMode(), 1);
}

// --- editors ---------------------------------------------------------------------------------

TEST(PolyLineEditors, BulgesOutsideTheListAreRefused) {
  const auto polyline = KxMakeObject<CKxPolyLine>(Square(0.5));
  // A value no vertex has, so a refused GetBulge that still wrote to its output would be noticed.
  double bulge = 7;
  // The indices just outside 0 to 3. Here -1 is no alias for the last entry, as it is in
  // GetSegment.
  for (const long index : {-1L, 4L}) {
    EXPECT_FALSE(polyline->GetBulge(index, bulge));
    EXPECT_FALSE(polyline->SetBulge(index, 2));
  }
  EXPECT_EQ(bulge, 7);
  ASSERT_TRUE(polyline->GetBulge(0, bulge));
  EXPECT_EQ(bulge, 0.5);
}

// The box is read between the edits, so a box remembered from before an edit would show up as a
// wrong maxY or minY.
TEST(PolyLineEditors, EveryEditRefreshesTheBox) {
  const auto polyline = KxMakeObject<CKxPolyLine>(Square(0), kKxPlineClosed);
  const auto maxY = [&] {
    C_extents box;
    polyline->GetExtents(box, FALSE);
    return box.maxY;
  };
  const auto minY = [&] {
    C_extents box;
    polyline->GetExtents(box, FALSE);
    return box.minY;
  };
  EXPECT_NEAR(maxY(), 10, kTight);
  // Index 4 equals the vertex count and appends; the insert at 9 further down lies beyond the
  // count and is refused.
  ASSERT_TRUE(polyline->InsertVertex(4, {5, 20, 0}, 0));
  EXPECT_NEAR(maxY(), 20, kTight);
  ASSERT_TRUE(polyline->RemoveVertex(4));
  EXPECT_NEAR(maxY(), 10, kTight);
  EXPECT_FALSE(polyline->InsertVertex(9, {5, 20, 0}, 0));
  // Four vertices are left after the removal, so 3 is the last index that can be removed.
  EXPECT_FALSE(polyline->RemoveVertex(4));

  // One number for four vertices: the first bulge becomes 1 and bends the bottom side down to y =
  // -5.
  const CVariant bulges = [] {
    CVariant v;
    const double numbers[] = {1.0};
    DoublesToVariant(*v.ptr(), numbers, 1, VT_R8);
    return v;
  }();
  ASSERT_TRUE(polyline->SetBulgeList(bulges.get()));
  EXPECT_NEAR(minY(), -5, kTight);
  ASSERT_TRUE(polyline->SetBulge(0, 0));
  EXPECT_NEAR(minY(), 0, kTight);
  // The missing bulges became 0.
  double bulge = 9;
  ASSERT_TRUE(polyline->GetBulge(3, bulge));
  EXPECT_EQ(bulge, 0);
}

// With no vertices to receive them, the bulges create their own: three numbers give three
// vertices.
TEST(PolyLineEditors, ABulgeListOnAnEmptyPolylineMakesVerticesAtTheOrigin) {
  const auto polyline = KxMakeObject<CKxPolyLine>();
  CVariant bulges;
  const double numbers[] = {0.1, 0.2, 0.3};
  ASSERT_TRUE(DoublesToVariant(*bulges.ptr(), numbers, 3, VT_R8));
  ASSERT_TRUE(polyline->SetBulgeList(bulges.get()));
  ASSERT_EQ(polyline->GetNumVerticies(), 3u);
  EXPECT_EQ(polyline->GetVertices()[2].bulge, 0.3);
  ExpectPoint(polyline->GetVertices()[2].GetPoint(), {0, 0, 0}, 0);
}

TEST(PolyLineEditors, AVertexListKeepsTheBulgesOfTheVerticesItReplaces) {
  const auto polyline = KxMakeObject<CKxPolyLine>(std::vector<PlineVertex>{PlineVertex(0, 0, 0, 0.5)});
  CVariant points;
  // Three coordinates to a point, so six numbers make two vertices. The first takes over the bulge
  // 0.5 of the vertex it replaces; the second has no predecessor and gets 0.
  const double coordinates[] = {1, 2, 3, 4, 5, 6};
  ASSERT_TRUE(DoublesToVariant(*points.ptr(), coordinates, 6, VT_R8));
  ASSERT_TRUE(polyline->SetVertexList(points.get()));
  ASSERT_EQ(polyline->GetNumVerticies(), 2u);
  EXPECT_EQ(polyline->GetVertices()[0].bulge, 0.5);
  EXPECT_EQ(polyline->GetVertices()[1].bulge, 0.0);
  ExpectPoint(polyline->GetVertices()[1].GetPoint(), {4, 5, 6}, 0);
  // A single number is no list of points; it is refused and the vertices stay as they are.
  EXPECT_FALSE(polyline->SetVertexList(CVariant(1.0).get()));
  EXPECT_EQ(polyline->GetNumVerticies(), 2u);
}

// A bulge belongs to the segment that starts at its vertex. Reversed, a segment starts at its
// other end, so its bulge moves to that vertex and changes sign: the 0.5 from (0, 0) to (10, 0)
// becomes -0.5 on (10, 0), now v[1]. The closing segment's 0.25 becomes -0.25 on (0, 0).
TEST(PolyLineEditors, ReverseKeepsEverySegmentsShape) {
  const auto polyline = KxMakeObject<CKxPolyLine>(
      std::vector<PlineVertex>{PlineVertex(0, 0, 0, 0.5), PlineVertex(10, 0, 0, 0), PlineVertex(10, 10, 0, 0.25)},
      kKxPlineClosed);
  const double area = polyline->GetArea();
  polyline->Reverse();
  const auto& v = polyline->GetVertices();
  ExpectPoint(v[0].GetPoint(), {10, 10, 0}, 0);
  ExpectPoint(v[2].GetPoint(), {0, 0, 0}, 0);
  EXPECT_EQ(v[0].bulge, 0.0);
  EXPECT_EQ(v[1].bulge, -0.5);
  EXPECT_EQ(v[2].bulge, -0.25);
  // The same outline run the other way round has the opposite sign of area.
  EXPECT_NEAR(polyline->GetArea(), -area, kTight);
}

TEST(PolyLineEditors, SplineModesAboveQuadraticBecomeStandard) {
  const auto polyline = KxMakeObject<CKxPolyLine>(Square(0));
  polyline->SetSplineFlag(3);
  EXPECT_EQ(polyline->GetSplineFlag(), 3u);
  EXPECT_TRUE(polyline->IsSplined());
  // An unknown mode is not refused and does not leave the old 3 in place; it resets the flag to 0.
  polyline->SetSplineFlag(5);
  EXPECT_EQ(polyline->GetSplineFlag(), 0u);
}

// --- explode -------------------------------------------------------------------------------

class PolyLineExplode : public quarn::test::EntityDrawing {};

// The kinds string spells the parts in segment order. The last vertex's bulge of -1 counts only
// when the polyline is closed, which adds the final A.
TEST_F(PolyLineExplode, GivesALineOrArcPerSegmentInOrder) {
  const struct {
    WORD flag;
    LONG keep;
    const char* kinds;
  } cases[] = {{kKxPlineOpen, 1, "LAL"}, {kKxPlineClosed, 0, "LALA"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kinds);
    auto* polyline = AddToModel(new CKxPolyLine(
        {PlineVertex(0, 0, 0, 0), PlineVertex(10, 0, 0, 1), PlineVertex(20, 0, 0, 0), PlineVertex(20, 10, 0, -1)},
        c.flag));
    // Includes the polyline itself. In the closed row four parts join and the polyline is erased,
    // so the count ends at before + 4 - 1.
    const INT_PTR before = document->GetModelEntities().GetCount();
    const auto out = KxMakeObject<CKxObList>();
    polyline->Explode(*out, c.keep, 1);
    std::string kinds;
    for (CKxFigure& part : KxAllMembers<CKxFigure>(*out)) {
      kinds += dynamic_cast<CKxArc*>(&part) ? 'A' : dynamic_cast<CKxLine*>(&part) ? 'L' : '?';
      EXPECT_EQ(part.GetDocument(), polyline->GetDocument());
    }
    EXPECT_EQ(kinds, c.kinds);
    // The parts joined the model; an erased polyline no longer counts.
    EXPECT_EQ(document->GetModelEntities().GetCount(),
              before + static_cast<INT_PTR>(kinds.size()) - (c.keep == 0 ? 1 : 0));
    EXPECT_EQ(polyline->IsDeleted() != FALSE, c.keep == 0);
  }
  // A free polyline has nothing to explode into.
  const auto free = KxMakeObject<CKxPolyLine>(Square(0));
  const auto out = KxMakeObject<CKxObList>();
  // Outside a document the output list stays empty, even for a polyline with segments.
  free->Explode(*out, 0, 0);
  EXPECT_EQ(out->GetCount(), 0);
}

// The box is, bit for bit, the union of the boxes of the segments
// GetSegment makes, bulges at the edge of straight among them.
TEST(PolyLineGeometry, TheBoxIsTheUnionOfItsSegmentsBoxesBitForBit) {
  // A fixed seed makes the generator give the same sequence in each run, so a failing round can be
  // repeated.
  std::mt19937 random(36);
  std::uniform_real_distribution<double> coordinate(-50.0, 50.0);
  // Values on both sides of 1e-6 and of its negative, where a tiny difference in the
  // straight-or-arc test would change the box, mixed with plain bends.
  constexpr double kBulges[] = {0.0, 1e-7, -1e-7, 9.99e-7, -9.99e-7, 1e-6, -1e-6, 1.01e-6, 0.3, -0.7, 2.5};
  // Comparing bit patterns is stricter than comparing doubles: 0.0 and -0.0 count as different.
  const auto bits = [](const C_extents& box) {
    return std::vector<std::uint64_t>{std::bit_cast<std::uint64_t>(box.minX), std::bit_cast<std::uint64_t>(box.minY),
                                      std::bit_cast<std::uint64_t>(box.minZ), std::bit_cast<std::uint64_t>(box.maxX),
                                      std::bit_cast<std::uint64_t>(box.maxY), std::bit_cast<std::uint64_t>(box.maxZ)};
  };
  for (int round = 0; round < 5000; ++round) {
    // Between 2 and 9 vertices, so there is at least one segment and the box is never without
    // points.
    std::vector<PlineVertex> vertices(2 + random() % 8);
    for (PlineVertex& vertex : vertices) {
      // The compiler may evaluate these arguments in its own order, so coordinates can differ
      // between builds. That does no harm, as both boxes come from the same vertices.
      vertex = PlineVertex(coordinate(random), coordinate(random), coordinate(random),
                           kBulges[random() % std::size(kBulges)]);
    }
    // A vertex on its neighbour: a chord of 0.
    if (round % 5 == 0) vertices[1] = PlineVertex(vertices[0].GetPoint(), 0.4, 0);
    // Odd rounds are closed, which brings the closing segment into the union through
    // GetSegmentCount.
    const auto polyline = KxMakeObject<CKxPolyLine>(vertices, round % 2 ? kKxPlineClosed : kKxPlineOpen);
    C_extents expected;
    for (std::size_t i = 0; i < polyline->GetSegmentCount(); ++i) {
      KxPolySegment segment;
      ASSERT_TRUE(polyline->GetSegment(static_cast<long>(i), segment));
      // Segments are added in index order to a box that starts empty, building the reference
      // without using GetExtents.
      segment.AddToBox(expected);
    }
    C_extents box;
    ASSERT_TRUE(polyline->GetExtents(box, FALSE));
    ASSERT_EQ(bits(box), bits(expected)) << "round " << round;
  }
}

}  // namespace
