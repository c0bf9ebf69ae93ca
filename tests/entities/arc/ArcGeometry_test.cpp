// The arc's samples, box, grips, measures, snaps, break and
// transformations, with the zero-sweep switch off and on.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/color/EntityColor.h"
#include "core/geometry/Constants.h"
#include "core/geometry/GeometrySettings.h"
#include "core/object/ObList.h"
#include "core/object/ObjectRef.h"
#include "entities/arc/Arc.h"
#include "entities/ellipse/Ellipse.h"
#include "tests/entities/common/EntityTestSupport.h"
#include "typelib/generated/figure_constants.h"

namespace {

using quarn::test::ExpectPoint;

// Checks arcs built from a centre, a radius and two angles in radians against values worked out by
// hand. Whether equal angles mean nothing or a full circle depends on a switch outside the arc, so
// tests that use such arcs hold a settings guard. After the switch or the fill changes, the tests
// call Update before they read the box again. The break tests need a drawing with an undo stream,
// while the others work on free-standing arcs.
constexpr double kRoot2 = 0.7071067811865476;

KxObjectRef<CKxArc> Arc(double radius, double start, double end, const KxPoint3d& centre = {0, 0, 0}) {
  return KxMakeObject<CKxArc>(centre, radius, start, end);
}

std::size_t SampleCount(CKxArc& arc, double resolution, double precision) {
  std::vector<KxPoint3d> points;
  arc.GetSamplePoints(resolution, precision, points);
  return points.size();
}

TEST(ArcGeometry, SampleCountsFollowResolutionPixelSizeAndSweep) {
  // Two of the cases have equal angles and would give no points at all with the switch off.
  const KxGeometrySettingsGuard fullCircles(true);
  struct Case {
    double radius;
    double start;
    double end;
    double resolution;
    double pixel;
    std::size_t count;  // service points plus the end (or closing) point
  };
  // The count is not simply the resolution. At 100 a quarter gives 25 service points and the full
  // circle 104, with a pixel size of 0 the quarter gets all 30 asked for, and 2000 on a radius of
  // 1000 gives 800.
  const Case cases[] = {
      {10, 0, KX_PI_2, 100, 0.01, 25 + 1},
      {10, 0, 0, 100, 0.01, 104 + 1},
      {10, 0, KX_PI_2, 30, 0.0, 30 + 1},
      {1000, 1, 1, 2000, 0.001, 800 + 1},
  };
  for (const Case& c : cases) {
    auto arc = Arc(c.radius, c.start, c.end);
    EXPECT_EQ(SampleCount(*arc, c.resolution, c.pixel), c.count) << c.radius << " " << c.resolution;
  }
}

TEST(ArcGeometry, CoincidingAnglesAreNothingOrAFullCircleByTheSwitch) {
  auto arc = Arc(1, 0, 0);
  {
    const KxGeometrySettingsGuard off(false);
    EXPECT_FALSE(arc->IsFullCircle());
    EXPECT_EQ(SampleCount(*arc, 100, 0.01), 0u);
    EXPECT_EQ(arc->GetLength(), 0.0);
    EXPECT_EQ(arc->GetArea(), 0.0);
    C_extents box;
    arc->Update();
    EXPECT_EQ(arc->GetExtents(box, TRUE), 1);
    // With no sweep the box shrinks to the single point at angle 0, which is (1, 0).
    EXPECT_EQ(box.minX, 1.0);
    EXPECT_EQ(box.maxX, 1.0);
    EXPECT_EQ(box.maxY, 0.0);
  }
  // The first guard ended with its block, so the same arc is now measured with the switch on.
  const KxGeometrySettingsGuard on(true);
  arc->Update();
  EXPECT_EQ(arc->GetLength(), KX_2PI);
  EXPECT_EQ(arc->GetArea(), KX_PI);
  C_extents box;
  arc->GetExtents(box, TRUE);
  EXPECT_EQ(box.minX, -1.0);
  EXPECT_EQ(box.minY, -1.0);
  EXPECT_EQ(box.maxX, 1.0);
  EXPECT_EQ(box.maxY, 1.0);
  std::vector<CKxDoublePoint> grips;
  arc->GetGripPoints(grips);
  ASSERT_EQ(grips.size(), 3u);
  // The third grip lies halfway along the sweep, at angle pi for a circle starting at 0.
  EXPECT_NEAR(grips[2].x, -1.0, 1e-12);
  // Every point of a full circle lies along it.
  double distance = -1.0;
  ASSERT_TRUE(arc->GetDistAtPoint({0, -1, 0}, distance));
  // The point is at three quarters of a turn, and with a radius of 1 the distance equals the
  // angle.
  EXPECT_NEAR(distance, 3 * KX_PI_2, 1e-9);
}

TEST(ArcGeometry, TheBoxTakesTheQuadrantsInsideTheSweepAndTheCentreWhenFilled) {
  // From 45 to 135 degrees only the quadrant at 90 lies inside the sweep. It gives the top at 1,
  // while the two ends give the other sides at 0.7071.
  auto arc = Arc(1, KX_PI / 4, 3 * KX_PI / 4);
  C_extents box;
  arc->GetExtents(box, TRUE);
  EXPECT_NEAR(box.minX, -kRoot2, 1e-9);
  EXPECT_NEAR(box.maxX, kRoot2, 1e-9);
  EXPECT_NEAR(box.minY, kRoot2, 1e-9);
  EXPECT_NEAR(box.maxY, 1.0, 1e-12);
  arc->Fill().SetFillMode(1);
  arc->Update();
  arc->GetExtents(box, TRUE);
  // The filled shape includes the centre, which pulls the lower side from 0.7071 down to 0.
  EXPECT_NEAR(box.minY, 0.0, 1e-12);
  std::vector<KxPoint3d> points;
  arc->GetSamplePoints(30, 0.0, points);
  // The 30 service points and the end point are followed by the centre and the start again, which
  // closes the sector: 30 + 1 + 2 = 33.
  ASSERT_EQ(points.size(), 33u);
  ExpectPoint(points[31], {0, 0, 0});
  ExpectPoint(points[32], {kRoot2, kRoot2, 0});
}

TEST(ArcGeometry, DistancesAlongTheArc) {
  auto half = Arc(2, 0, KX_PI);
  KxPoint3d point;
  // A distance just past the end is refused, while the exact length is accepted and gives the end
  // point.
  EXPECT_FALSE(half->GetPointAtDist(half->GetLength() + 2e-4, point));
  ASSERT_TRUE(half->GetPointAtDist(half->GetLength(), point));
  ExpectPoint(point, {-2, 0, 0}, 1e-9);
  ASSERT_TRUE(half->GetPointAtDist(0.0, point));
  ExpectPoint(point, {2, 0, 0});
  double distance = 0.0;
  ASSERT_TRUE(half->GetDistAtPoint({0, 2, 0}, distance));
  // A quarter turn at radius 2 is 2 * pi/2 = pi.
  EXPECT_NEAR(distance, KX_PI, 1e-9);
  // The first point is off the circle by 0.1. The next one is on the circle but outside the half
  // that the arc covers.
  EXPECT_FALSE(half->GetDistAtPoint({0, 2.1, 0}, distance));
  EXPECT_FALSE(half->GetDistAtPoint({0, -2, 0}, distance));
}

TEST(ArcGeometry, AFilledSectorsLengthIsItsArcAndItsAreaTheSector) {
  auto arc = Arc(2, 0, KX_PI_2);
  arc->Fill().SetFillMode(1);
  // The length leaves out the two radii: 2 * pi/2 = pi. The area is half of 2 * 2 * pi/2, which is
  // also pi.
  EXPECT_NEAR(arc->GetLength(), KX_PI, 1e-12);
  EXPECT_NEAR(arc->GetArea(), KX_PI, 1e-12);
}

TEST(ArcGeometry, SnapsAnswerHeadless) {
  auto arc = Arc(1, KX_PI / 4, 3 * KX_PI / 4);
  // The thickness gives each quadrant snap a second point, raised by 2. Only the quadrant at 90
  // degrees is in the sweep, hence two points.
  arc->SetThicknessValue(2.0);
  KxMatrix identity;
  KxMatrix::Identity(identity);
  PointList quadrants;
  ASSERT_TRUE(arc->GetOsnapPoints(identity, KxOsnapQuadrant, {}, {}, 0, quadrants));
  ASSERT_EQ(quadrants.Count(), 2u);
  ExpectPoint(quadrants.begin()->Point(), {0, 1, 0}, 1e-12);
  ExpectPoint(std::next(quadrants.begin())->Point(), {0, 1, 2}, 1e-12);

  // Beyond the end, on the end's side of the opposite point: the end.
  for (const auto& [mode, tag] : {std::pair<int, int>{KxOsnapNearest, KxOsnapNearest},
                                  std::pair<int, int>{KxOsnapNearest | KxOsnapIntersection, KxOsnapIntersection}}) {
    PointList nearest;
    // The pick lies at about 191 degrees. The arc ends at 135 and the point opposite its middle is
    // at 270, so the end is nearer than the start.
    ASSERT_TRUE(arc->GetOsnapPoints(identity, mode, {-1, -0.2, 0}, {}, 0, nearest));
    ASSERT_EQ(nearest.Count(), 1u);
    ExpectPoint(nearest.begin()->Point(), {-kRoot2, kRoot2, 0}, 1e-9);
    // With the intersection mode asked for as well, the same point is tagged as an intersection.
    EXPECT_EQ(nearest.begin()->flag, tag);
  }
  PointList tangents;
  ASSERT_TRUE(arc->GetOsnapPoints(identity, KxOsnapTangent, {}, {0, 1.2, 0}, 0, tangents));
  // Seen from 1.2 above the centre, the tangent points lie about 33.6 degrees either side of 90,
  // so both fall inside the sweep.
  EXPECT_EQ(tangents.Count(), 2u);
}

// Break records into an undo stream, so these arcs are added to a drawing's model first.
class ArcBreak : public quarn::test::EntityDrawing {};

TEST_F(ArcBreak, HeadTailSplitAndWhole) {
  const double q = KX_PI_2;
  const KxPoint3d start{1, 0, 0};
  // The inner points lie at angles 0.5 and 1.0 on the unit circle, so the expected angles can be
  // read straight from them.
  const KxPoint3d inner1{std::cos(0.5), std::sin(0.5), 0};
  const KxPoint3d inner2{std::cos(1.0), std::sin(1.0), 0};
  const KxPoint3d end{0, 1, 0};
  {
    CKxArc* arc = AddToModel(new CKxArc({0, 0, 0}, 1, 0, q));
    CKxFigure* self = arc;
    CKxFigure* piece = nullptr;
    // Cutting from the start to 0.5 removes the head. The arc itself becomes the remainder and no
    // second piece is made.
    ASSERT_TRUE(arc->Break(self, start, inner1, piece));
    EXPECT_EQ(piece, nullptr);
    EXPECT_NEAR(arc->GetStartAngle(), 0.5, 1e-9);
    EXPECT_NEAR(arc->GetEndAngle(), q, 1e-12);
    EXPECT_EQ(Undo().GetRecordCount(), 1u) << "recorded before the change";
  }
  {
    CKxArc* arc = AddToModel(new CKxArc({0, 0, 0}, 1, 0, q));
    CKxFigure* self = arc;
    CKxFigure* piece = nullptr;
    // The points are given in reverse order on purpose. The arc keeps 0 to 0.5 and the new piece
    // takes 1.0 to the old end.
    ASSERT_TRUE(arc->Break(self, inner2, inner1, piece));
    ASSERT_NE(piece, nullptr);
    // The piece is in no list, so the test has to hold it itself.
    KxObjectRef<CKxFigure> rest(piece);
    EXPECT_NEAR(arc->GetEndAngle(), 0.5, 1e-9);
    EXPECT_NEAR(static_cast<CKxArc*>(piece)->GetStartAngle(), 1.0, 1e-9);
    EXPECT_NEAR(static_cast<CKxArc*>(piece)->GetEndAngle(), q, 1e-12);
    EXPECT_EQ(piece->GetOwnerList(), nullptr);
  }
  {
    CKxArc* arc = AddToModel(new CKxArc({0, 0, 0}, 1, 0, q));
    CKxFigure* self = arc;
    CKxFigure* piece = nullptr;
    // A break from end to end leaves nothing: the figure pointer is cleared and the arc is marked
    // deleted.
    ASSERT_TRUE(arc->Break(self, start, end, piece));
    EXPECT_EQ(self, nullptr);
    EXPECT_TRUE(arc->IsDeleted());
  }
  {
    CKxArc* arc = AddToModel(new CKxArc({0, 0, 0}, 1, 0, q));
    CKxFigure* self = arc;
    CKxFigure* piece = nullptr;
    EXPECT_FALSE(arc->Break(self, start, start, piece)) << "both on one end";
  }
}

TEST(ArcTransform, MirrorScaleAndTheEllipseOfANonUniformCopy) {
  auto arc = Arc(1, 0, KX_PI_2);
  KxMatrix mirror;
  KxMatrix::Scaling(-1, 1, 1, mirror);
  arc->Transformby(mirror, 1);
  // The mirror sends the start to angle pi and leaves the end at pi/2. The two are exchanged so
  // that the sweep still runs from start to end.
  EXPECT_NEAR(arc->GetStartAngle(), KX_PI_2, 1e-9);
  EXPECT_NEAR(arc->GetEndAngle(), KX_PI, 1e-9);

  auto scaled = Arc(1, 0, KX_PI_2);
  scaled->SetPenWidthValue(0.5);
  KxMatrix twice;
  KxMatrix::Scaling(2, 2, 2, twice);
  scaled->Transformby(twice, 1);
  EXPECT_NEAR(scaled->GetRadius(), 2.0, 1e-12);
  // A uniform scale applies to the pen width too: 0.5 * 2 = 1.
  EXPECT_NEAR(scaled->GetPenWidth(), 1.0, 1e-12);
  KxMatrix stretch;
  KxMatrix::Scaling(2, 1, 1, stretch);
  scaled->Transformby(stretch, 1);
  // An arc cannot hold an unequal scale, so in place it stays as it was. Only the copy below can
  // turn into an ellipse.
  EXPECT_NEAR(scaled->GetRadius(), 2.0, 1e-12);

  auto source = Arc(1, 0, KX_PI_2, {1, 0, 0});
  source->SetLayerNameText(u"WALLS");
  source->SetThicknessValue(3.0);
  source->PenColor().SetColorIndex(5);
  source->Fill().SetFillMode(1);
  const KxObjectRef<CKxObList> list = KxMakeObject<CKxObList>();
  ASSERT_TRUE(source->CopyTransformed(FALSE, stretch, list.get(), nullptr));
  ASSERT_EQ(list->GetCount(), 1);
  auto* ellipse = dynamic_cast<CKxEllipse*>(list->GetHead());
  ASSERT_NE(ellipse, nullptr);
  // The stretch doubles x only: the centre moves from 1 to 2, and the radius of 1 becomes a major
  // length of 2 and a minor length of 1.
  ExpectPoint(ellipse->GetCenter(), {2, 0, 0});
  EXPECT_NEAR(ellipse->GetMajorLength(), 2.0, 1e-12);
  EXPECT_NEAR(ellipse->GetMinorLength(), 1.0, 1e-12);
  EXPECT_NEAR(ellipse->GetStartAngle(), 0.0, 1e-9);
  EXPECT_NEAR(ellipse->GetEndAngle(), KX_PI_2, 1e-9);
  // The ellipse is a new figure, so layer, thickness, colour and fill have to be carried over from
  // the arc.
  EXPECT_EQ(ellipse->GetLayerName(), CString(u"WALLS"));
  EXPECT_EQ(ellipse->GetThickness(), 3.0);
  EXPECT_EQ(ellipse->PenColor().ColorIndex(), 5);
  EXPECT_EQ(ellipse->Fill().GetFillMode(), 1);
}

TEST(ArcSetters, AnglesAndRefusedValues) {
  auto arc = Arc(1, 0, 1);
  // The start angle is brought into one turn: 7.0 becomes about 0.717 and -0.5 about 5.783. The
  // end angle is kept as given.
  arc->put_StartAngle(7.0);
  EXPECT_NEAR(arc->get_StartAngle(), 7.0 - KX_2PI, 1e-12);
  arc->put_StartAngle(-0.5);
  EXPECT_NEAR(arc->get_StartAngle(), -0.5 + KX_2PI, 1e-12);
  arc->put_EndAngle(7.0);
  EXPECT_EQ(arc->get_EndAngle(), 7.0);
  // Values that are not finite are refused and the old radius stays.
  arc->put_radius(std::nan(""));
  EXPECT_EQ(arc->get_radius(), 1.0);
  arc->put_radius(INFINITY);
  EXPECT_EQ(arc->get_radius(), 1.0);
  // One bad coordinate is enough to refuse the point, so the centre does not move.
  arc->SetCenterPoint(quarn::test::ClientPoint(NAN, 0, 0).get());
  ExpectPoint(arc->GetCenter(), {0, 0, 0});
}

}  // namespace
