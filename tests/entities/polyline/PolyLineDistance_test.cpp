// Distances along a polyline, the splined polyline measured on its sample
// points, its transformed copies and its segments outside any document.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/geometry/Constants.h"
#include "core/object/ListMembers.h"
#include "core/object/ObList.h"
#include "core/object/ObjectRef.h"
#include "entities/arc/Arc.h"
#include "entities/ellipse/Ellipse.h"
#include "entities/line/Line.h"
#include "entities/polyline/PolyLine.h"
#include "tests/entities/common/EntityTestSupport.h"

namespace {

using quarn::test::ExpectPoint;

// (0, 0) to (10, 0) as the half circle the bulge says (below the chord for
// 1, above for -1), then straight up to (10, 10).
KxObjectRef<CKxPolyLine> Hook(double bulge) {
  return KxMakeObject<CKxPolyLine>(
      std::vector<PlineVertex>{PlineVertex(0, 0, 0, bulge), PlineVertex(10, 0, 0, 0), PlineVertex(10, 10, 0, 0)});
}

struct DistanceCase {
  const char* name;
  double bulge;
  double distance;
  KxPoint3d point;
};

TEST(PolyLineDistance, PointAtDistanceAndBackRunFromTheFirstVertex) {
  const double half = 5 * KX_PI;  // the half circle's length
  const DistanceCase cases[] = {
      {"the start", 1, 0, {0, 0, 0}},
      {"a quarter round the circle below", 1, half / 2, {5, -5, 0}},
      {"a quarter round the circle above", -1, half / 2, {5, 5, 0}},
      {"an eighth round, the arc run backwards",
       -1,
       half / 4,
       {5 - 5 * std::cos(KX_PI / 4), 5 * std::sin(KX_PI / 4), 0}},
      {"the joint", 1, half, {10, 0, 0}},
      {"up the straight segment", -1, half + 4, {10, 4, 0}},
      {"the end", 1, half + 10, {10, 10, 0}},
  };
  for (const DistanceCase& c : cases) {
    SCOPED_TRACE(c.name);
    const auto polyline = Hook(c.bulge);
    KxPoint3d point{-99, -99, -99};
    ASSERT_TRUE(polyline->GetPointAtDist(c.distance, point));
    ExpectPoint(point, c.point, 1e-9);
    double back = -1;
    ASSERT_TRUE(polyline->GetDistAtPoint(c.point, back));
    EXPECT_NEAR(back, c.distance, 1e-9);
  }
  KxPoint3d point;
  EXPECT_FALSE(Hook(1)->GetPointAtDist(5 * KX_PI + 10 + 2e-4, point));
  double distance = 0;
  EXPECT_FALSE(Hook(1)->GetDistAtPoint({5, 5, 0}, distance));  // above the arc that runs below
}

TEST(PolyLineDistance, ASplinedPolylineIsMeasuredOnItsSamplePoints) {
  // An open three-vertex quadratic spline: one Bezier piece (0,0) - (10,10) - (20,0).
  CKxPolyLine spline({PlineVertex(0, 0, 0, 0), PlineVertex(10, 10, 0, 0), PlineVertex(20, 0, 0, 0)});
  spline.SetSplineFlagValue(kKxSplineQuadratic);
  std::vector<KxPoint3d> samples;
  spline.GetSamplePoints(0, 0, samples);
  ASSERT_GT(samples.size(), 3u);
  double chain = 0;
  double topY = 0;
  for (std::size_t i = 1; i < samples.size(); ++i) chain += KxDistance3d(samples[i - 1], samples[i]);
  for (const KxPoint3d& p : samples) topY = std::max(topY, p.y);
  EXPECT_NEAR(spline.GetLength(), chain, 1e-9);
  // The curve's apex is at y = 5, well below the control point.
  EXPECT_GT(topY, 4.9);
  EXPECT_LE(topY, 5.0 + 1e-12);
  C_extents box;
  ASSERT_EQ(spline.GetExtents(box, TRUE), 1);
  EXPECT_DOUBLE_EQ(box.maxY, topY);
  EXPECT_DOUBLE_EQ(box.minX, 0.0);
  EXPECT_DOUBLE_EQ(box.maxX, 20.0);
  // Closed polygon of the samples, clockwise (over the top from left to right).
  EXPECT_GT(spline.GetArea(), 0.0);
  EXPECT_LT(spline.GetArea(), 100.0);

  KxPoint3d point;
  ASSERT_TRUE(spline.GetPointAtDist(chain + 5e-5, point));
  ExpectPoint(point, {20, 0, 0}, 1e-9);
  EXPECT_FALSE(spline.GetPointAtDist(chain + 2e-4, point));
  double distance;
  EXPECT_FALSE(spline.GetDistAtPoint({0, 0, 0}, distance));
}

TEST(PolyLineDistance, AZeroSweepBulgeIsStraight) {
  for (const double bulge : {0.0, 1e-9, -1e-7}) {
    SCOPED_TRACE(bulge);
    CKxPolyLine polyline({PlineVertex(0, 0, 0, bulge), PlineVertex(10, 0, 0, 0)});
    EXPECT_DOUBLE_EQ(polyline.GetLength(), 10.0);
    KxPoint3d point;
    ASSERT_TRUE(polyline.GetPointAtDist(4, point));
    ExpectPoint(point, {4, 0, 0});
    const KxObjectRef<CKxFigure> segment(polyline.GetSubEntity(1));
    EXPECT_NE(dynamic_cast<CKxLine*>(segment.get()), nullptr);
  }
}

std::vector<CKxFigure*> Members(CKxObList& list) {
  std::vector<CKxFigure*> figures;
  for (CKxFigure& figure : KxAllMembers<CKxFigure>(list)) figures.push_back(&figure);
  return figures;
}

TEST(PolyLineDistance, TransformedCopiesKeepTheDrawnShape) {
  KxMatrix stretch;
  stretch.m[0] = 2.0;  // x twice, y once

  // Straight only: one polyline copy.
  {
    const auto out = KxMakeObject<CKxObList>();
    CKxObList& list = *out;
    CKxPolyLine straight({PlineVertex(0, 0, 0, 0), PlineVertex(10, 0, 0, 0), PlineVertex(10, 10, 0, 0)});
    ASSERT_TRUE(straight.CopyTransformed(FALSE, stretch, &list, nullptr));
    const std::vector<CKxFigure*> copies = Members(list);
    ASSERT_EQ(copies.size(), 1u);
    auto* copy = dynamic_cast<CKxPolyLine*>(copies[0]);
    ASSERT_NE(copy, nullptr);
    ExpectPoint(copy->GetVertices()[2].GetPoint(), {20, 10, 0});
  }
  // A bulge under a non-uniform scale: its arc becomes an ellipse, the
  // straight segment a line.
  {
    const auto out = KxMakeObject<CKxObList>();
    CKxObList& list = *out;
    ASSERT_TRUE(Hook(1)->CopyTransformed(FALSE, stretch, &list, nullptr));
    const std::vector<CKxFigure*> copies = Members(list);
    ASSERT_EQ(copies.size(), 2u);
    EXPECT_NE(dynamic_cast<CKxEllipse*>(copies[0]), nullptr);
    auto* line = dynamic_cast<CKxLine*>(copies[1]);
    ASSERT_NE(line, nullptr);
    ExpectPoint(line->GetEnd(), {20, 10, 0});
  }
  // A spline: a plain polyline through the stretched sample points.
  {
    const auto out = KxMakeObject<CKxObList>();
    CKxObList& list = *out;
    CKxPolyLine spline({PlineVertex(0, 0, 0, 0.5), PlineVertex(10, 10, 0, 0.5), PlineVertex(20, 0, 0, 0)});
    spline.SetSplineFlagValue(kKxSplineQuadratic);
    std::vector<KxPoint3d> samples;
    spline.GetSamplePoints(64, 0, samples);
    ASSERT_TRUE(spline.CopyTransformed(FALSE, stretch, &list, nullptr));
    const std::vector<CKxFigure*> copies = Members(list);
    ASSERT_EQ(copies.size(), 1u);
    auto* copy = dynamic_cast<CKxPolyLine*>(copies[0]);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetSplineFlag(), kKxSplineStandard);
    EXPECT_FALSE(copy->HasBulges());
    ASSERT_EQ(copy->GetNumVerticies(), samples.size());
    for (std::size_t i = 0; i < samples.size(); ++i) {
      ExpectPoint(copy->GetVertices()[i].GetPoint(), {2 * samples[i].x, samples[i].y, 0}, 1e-9);
    }
  }
}

}  // namespace
