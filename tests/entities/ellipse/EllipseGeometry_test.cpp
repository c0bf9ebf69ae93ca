// The ellipse's samples, measures, grips, snaps (kept to the sweep), break
// and transformations.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <random>
#include <vector>

#include "core/geometry/Constants.h"
#include "core/geometry/Extents.h"
#include "core/object/ObjectRef.h"
#include "entities/ellipse/Ellipse.h"
#include "tests/entities/common/EntityTestSupport.h"
#include "typelib/generated/figure_constants.h"

namespace {

using quarn::test::ExpectPoint;

// Checks what CKxEllipse computes from its axes, angles and fill: samples, length, area, grips,
// snaps, breaks, a mirror and the box. The two helpers set up an ellipse through its value setters
// and collect its samples in a fresh vector, and the tests compare results with closed forms or
// with known points. The break tests work on ellipses added to a model, the others on
// free-standing objects. The box test at the end sets GetExtents against GetSamplePoints, so those
// two have to compute their points alike.
KxObjectRef<CKxEllipse> Ellipse(double major, double minor, double start, double end) {
  auto ellipse = KxMakeObject<CKxEllipse>();
  ellipse->SetAxesValue(0.0, major, minor);
  ellipse->SetAnglesValue(start, end);
  return ellipse;
}

std::vector<KxPoint3d> Samples(CKxEllipse& ellipse, double resolution, double precision) {
  std::vector<KxPoint3d> points;
  ellipse.GetSamplePoints(resolution, precision, points);
  return points;
}

// The default ellipse's point at a polar angle.
KxPoint3d DefaultAt(double angle) {
  // The angle is the true direction from the centre, not the ellipse's parameter. With half axes 1
  // and 0.5, 1/rho² is cos² + (sin/0.5)², so an angle of a quarter turn gives rho 0.5 and the
  // point (0, 0.5).
  const double rho = 1.0 / std::sqrt(std::pow(std::cos(angle), 2) + std::pow(std::sin(angle) / 0.5, 2));
  return {rho * std::cos(angle), rho * std::sin(angle), 0};
}

TEST(EllipseGeometry, SampleCounts) {
  auto ellipse = KxMakeObject<CKxEllipse>();
  // The closing point repeats the first, so a count is one more than the number of segments: 13
  // points are 12 segments. With a precision of 0 a resolution of 100 gives 100 segments, while 5
  // still gives 8.
  const auto points = Samples(*ellipse, 1, 0.001);
  ASSERT_EQ(points.size(), 13u);
  ExpectPoint(points.front(), {1, 0, 0});
  ExpectPoint(points.back(), {1, 0, 0}, 1e-9);
  EXPECT_EQ(Samples(*ellipse, 5, 0.0).size(), 9u);
  EXPECT_EQ(Samples(*ellipse, 100, 0.0).size(), 101u);
  // A minor length of zero leaves no curve, and the list stays empty instead of holding a flat
  // line.
  auto flat = Ellipse(1.0, 0.0, 0.0, KX_2PI);
  EXPECT_TRUE(Samples(*flat, 100, 0.0).empty());
}

// The unfilled quarter gives 8 segments, hence 9 points. The fill puts the end (0, 0.5), the
// centre and the start (1, 0) ahead of them, which makes 12.
TEST(EllipseGeometry, AFilledArcBeginsWithItsPie) {
  auto quarter = KxMakeObject<CKxEllipse>();
  quarter->SetAnglesValue(0.0, KX_PI_2);
  EXPECT_EQ(Samples(*quarter, 8, 0.0).size(), 9u);
  quarter->Fill().SetFillSettings(1, nullptr, nullptr);
  quarter->Update();
  const auto points = Samples(*quarter, 8, 0.0);
  ASSERT_EQ(points.size(), 12u);
  ExpectPoint(points[0], {0, 0.5, 0}, 1e-9);
  ExpectPoint(points[1], {0, 0, 0});
  ExpectPoint(points[2], {1, 0, 0});
}

TEST(EllipseGeometry, Measures) {
  auto round = Ellipse(1.0, 1.0, 0.0, KX_2PI);
  // The length is that of 128 chords, each 2·sin(pi/128) on a unit circle. They add up to about
  // 6.28255, short of 2·pi, so comparing with the true circumference would fail at 1e-9.
  const double polygon = 128 * 2 * std::sin(KX_PI / 128);
  EXPECT_NEAR(round->GetLength(), polygon, 1e-9);
  auto ellipse = KxMakeObject<CKxEllipse>();
  // Chords run inside the curve, so the area stays below the exact pi·1·0.5, but by less than a
  // thousandth.
  EXPECT_LT(ellipse->GetArea(), KX_PI * 0.5);
  EXPECT_GT(ellipse->GetArea(), KX_PI * 0.5 * 0.999);
  // An unfilled half: the half between the curve and its chord.
  auto half = Ellipse(1.0, 0.5, 0.0, KX_PI);
  EXPECT_LT(half->GetArea(), KX_PI * 0.25);
  EXPECT_GT(half->GetArea(), KX_PI * 0.25 - 5e-4);
  KxPoint3d point;
  auto arc = Ellipse(2.0, 1.0, 0.0, KX_PI);
  ASSERT_TRUE(arc->GetPointAtDist(0.0, point));
  ExpectPoint(point, {2, 0, 0});
  ASSERT_TRUE(arc->GetPointAtDist(arc->GetLength(), point));
  ExpectPoint(point, {-2, 0, 0}, 1e-6);
  EXPECT_FALSE(arc->GetPointAtDist(arc->GetLength() + 0.001, point));

  // A filled arc measures its curve, not the radii of its pie, and is
  // walked from its start point; its area is the pie's.
  const double length = arc->GetLength();
  const double chordArea = arc->GetArea();
  arc->Fill().SetFillSettings(1, nullptr, nullptr);
  EXPECT_EQ(arc->GetLength(), length);
  ASSERT_TRUE(arc->GetPointAtDist(0.0, point));
  ExpectPoint(point, {2, 0, 0});
  EXPECT_NEAR(arc->GetArea(), chordArea, 1e-9) << "a half's chord passes through the centre";
  auto quarter = Ellipse(2.0, 1.0, 0.0, KX_PI_2);
  const double segment = quarter->GetArea();
  quarter->Fill().SetFillSettings(1, nullptr, nullptr);
  // The pie adds the triangle of the centre, (2, 0) and (0, 1) to the segment between curve and
  // chord: 2·1/2 = 1.
  EXPECT_NEAR(quarter->GetArea() - segment, 1.0, 1e-9) << "the triangle of the pie";
}

TEST(EllipseGeometry, GripsAreTheCentreAndTheAxisEnds) {
  // The sweep ends at 1 radian, so three of the axis ends lie off the drawn arc. Their grips are
  // given all the same, in the fixed order tested below.
  auto ellipse = Ellipse(2.0, 1.0, 0.0, 1.0);
  std::vector<CKxDoublePoint> grips;
  ellipse->GetGripPoints(grips);
  const KxPoint3d expected[] = {{0, 0, 0}, {2, 0, 0}, {-2, 0, 0}, {0, 1, 0}, {0, -1, 0}};
  ASSERT_EQ(grips.size(), 5u);
  for (std::size_t i = 0; i < 5; ++i) ExpectPoint({grips[i].x, grips[i].y, grips[i].z}, expected[i], 1e-9);
}

TEST(EllipseGeometry, SnapsKeepToTheSweep) {
  auto quarter = Ellipse(2.0, 1.0, 0.0, KX_PI_2);
  KxMatrix identity;
  KxMatrix::Identity(identity);
  PointList quadrants;
  ASSERT_TRUE(quarter->GetOsnapPoints(identity, KxOsnapQuadrant, {}, {}, 0, quadrants));
  // Both quadrants are also the ends of the sweep, so the ends count as inside; (-2, 0) and (0,
  // -1) are left out.
  ASSERT_EQ(quadrants.Count(), 2u);
  ExpectPoint(quadrants.begin()->Point(), {2, 0, 0}, 1e-12);
  ExpectPoint(std::next(quadrants.begin())->Point(), {0, 1, 0}, 1e-12);

  // Picked beyond the sweep: the nearer end.
  PointList nearest;
  // The pick is √5 from the end (0, 1) and √18 from the start (2, 0).
  ASSERT_TRUE(quarter->GetOsnapPoints(identity, KxOsnapNearest, {-1, 3, 0}, {}, 0, nearest));
  ASSERT_EQ(nearest.Count(), 1u);
  ExpectPoint(nearest.begin()->Point(), {0, 1, 0}, 1e-9);
  // Inside the sweep: the point of the curve towards the pick.
  PointList towards;
  ASSERT_TRUE(quarter->GetOsnapPoints(identity, KxOsnapNearest, {5, 0, 0}, {}, 0, towards));
  ExpectPoint(towards.begin()->Point(), {2, 0, 0}, 1e-9);
}

class EllipseBreak : public quarn::test::EntityDrawing {};

TEST_F(EllipseBreak, FullArcAndWhole) {
  {
    auto* full = AddToModel(new CKxEllipse);
    CKxFigure* self = full;
    CKxFigure* piece = nullptr;
    // A whole ellipse with a gap is still one arc, so there is no second piece. What remains runs
    // counter-clockwise from the second point round to the first, hence start 1.0 and end 0.5.
    ASSERT_TRUE(full->Break(self, DefaultAt(0.5), DefaultAt(1.0), piece));
    EXPECT_EQ(piece, nullptr);
    EXPECT_NEAR(full->GetStartAngle(), 1.0, 1e-6);
    EXPECT_NEAR(full->GetEndAngle(), 0.5, 1e-6);
  }
  {
    auto* half = AddToModel(new CKxEllipse);
    half->SetAnglesValue(0.0, KX_PI);
    CKxFigure* self = half;
    CKxFigure* piece = nullptr;
    // Cutting 1.0 to 2.0 out of an open arc leaves two: the ellipse itself keeps 0 to 1.0 and the
    // new piece takes 2.0 to pi.
    ASSERT_TRUE(half->Break(self, DefaultAt(1.0), DefaultAt(2.0), piece));
    ASSERT_NE(piece, nullptr);
    KxObjectRef<CKxFigure> held(piece);
    EXPECT_NEAR(half->GetEndAngle(), 1.0, 1e-6);
    EXPECT_NEAR(static_cast<CKxEllipse*>(piece)->GetStartAngle(), 2.0, 1e-6);
    EXPECT_NEAR(static_cast<CKxEllipse*>(piece)->GetEndAngle(), KX_PI, 1e-9);
  }
  {
    auto* half = AddToModel(new CKxEllipse);
    half->SetAnglesValue(0.0, KX_PI);
    CKxFigure* self = half;
    CKxFigure* piece = nullptr;
    ASSERT_TRUE(half->Break(self, DefaultAt(0.0), DefaultAt(KX_PI), piece));
    // Break takes the figure pointer by reference and clears it when the cut covers the whole
    // sweep. The test therefore asks its own pointer, half, about the deletion.
    EXPECT_EQ(self, nullptr);
    EXPECT_TRUE(half->IsDeleted());
  }
}

TEST(EllipseTransform, AMirrorKeepsTheQuarterItShows) {
  auto quarter = KxMakeObject<CKxEllipse>();
  quarter->SetAnglesValue(0.0, KX_PI_2);
  KxMatrix mirror;
  KxMatrix::Scaling(-1, 1, 1, mirror);
  // The mirror would turn the sweep clockwise, so the ends swap roles. With the major axis now at
  // pi, the start is at pi + 3·pi/2, which points to (0, 0.5), and the end at pi + 0, which points
  // to (-1, 0).
  quarter->Transformby(mirror, 1);
  EXPECT_NEAR(quarter->GetMajorLength(), 1.0, 1e-12);
  EXPECT_NEAR(quarter->GetMinorLength(), 0.5, 1e-12);
  EXPECT_NEAR(quarter->GetMajorAngle(), KX_PI, 1e-9);
  EXPECT_NEAR(quarter->GetStartAngle(), KX_3PI_2, 1e-9);
  EXPECT_NEAR(quarter->GetEndAngle(), 0.0, 1e-9);
  std::vector<KxPoint3d> points;
  quarter->GetSamplePoints(8, 0.0, points);
  ExpectPoint(points.front(), {0, 0.5, 0}, 1e-9);
  ExpectPoint(points.back(), {-1, 0, 0}, 1e-9);
}

}  // namespace

// The box computes only the samples next to the curve's extremes and the
// sweep's ends; it must be the union of every sample to the bit, for whole
// ellipses and open arcs, filled (with their pie) or not, at any rotation
// and down to nearly flat axes.
TEST(EllipseGeometry, BoxIsTheUnionOfEverySampleToTheBit) {
  // The fixed seed repeats the same engine output on each run, so the round number in the trace
  // finds a failing case again. Adding or moving a draw changes the cases after it.
  std::mt19937 random(36);
  std::uniform_real_distribution<double> unit(0.0, 1.0);
  const double ratios[] = {1.0, 0.999, 0.5, 0.1, 0.01, 2e-3, 1e-3, 5e-4};
  for (int round = 0; round < 4000; ++round) {
    const double major = 0.1 + 50.0 * unit(random);
    // The first eight rounds take the listed ratios exactly; later ones shrink a listed ratio by
    // up to half, down to about 2.5e-4.
    const double ratio = round < 8 ? ratios[round] : ratios[random() % std::size(ratios)] * (0.5 + 0.5 * unit(random));
    // Quarter turns exactly among the rotations and the sweep's ends.
    const double rotation = round % 5 == 0 ? KX_PI_2 * static_cast<double>(random() % 5) : 8.0 * unit(random) - 1.0;
    const bool whole = round % 3 == 0;
    const double start =
        whole ? 0.0 : (round % 7 == 0 ? KX_PI_2 * static_cast<double>(random() % 4) : 7.0 * unit(random));
    // The end is drawn independently of the start and both may exceed a turn, so arcs that pass
    // through angle 0 occur too.
    const double end = whole ? KX_2PI : 7.0 * unit(random);
    auto ellipse = KxMakeObject<CKxEllipse>();
    ellipse->SetAxesValue(rotation, major, major * std::min(ratio, 1.0));
    ellipse->SetAnglesValue(start, end);
    ellipse->SetCenterValue({100.0 * unit(random) - 50.0, 100.0 * unit(random) - 50.0, unit(random)});
    // Every second round is filled and every third is whole, so each of the four combinations
    // comes up within six rounds.
    if (round % 2 == 0) ellipse->Fill().SetFillMode(1);
    C_extents box;
    ellipse->GetExtents(box, FALSE);
    C_extents expected;
    for (const KxPoint3d& point : Samples(*ellipse, 64, 0.0)) C_extents::AddPoint(expected, point);
    SCOPED_TRACE(testing::Message() << "round " << round);
    ASSERT_FALSE(box.IsEmpty());
    // The comparison is exact on purpose. A box that works out the same sample by differently
    // ordered arithmetic can differ in the last bit and fail here.
    EXPECT_EQ(box.minX, expected.minX);
    EXPECT_EQ(box.maxX, expected.maxX);
    EXPECT_EQ(box.minY, expected.minY);
    EXPECT_EQ(box.maxY, expected.maxY);
    EXPECT_EQ(box.minZ, expected.minZ);
    EXPECT_EQ(box.maxZ, expected.maxZ);
  }
}
