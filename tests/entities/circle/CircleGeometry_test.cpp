// The circle's measures, grips, box, snaps, break (into an arc) and
// transformations.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/color/EntityColor.h"
#include "core/geometry/Constants.h"
#include "core/object/ObList.h"
#include "core/object/ObjectRef.h"
#include "entities/arc/Arc.h"
#include "entities/circle/Circle.h"
#include "entities/ellipse/Ellipse.h"
#include "tests/entities/common/EntityTestSupport.h"
#include "typelib/generated/figure_constants.h"

namespace {

using quarn::test::ExpectPoint;

TEST(CircleGeometry, Measures) {
  auto circle = KxMakeObject<CKxCircle>(KxPoint3d{0, 0, 0}, 2.0);
  EXPECT_NEAR(circle->GetLength(), 12.5663706143592, 1e-12);
  EXPECT_NEAR(circle->GetArea(), 12.5663706143592, 1e-12);
  KxPoint3d point;
  ASSERT_TRUE(circle->GetPointAtDist(KX_PI, point));
  ExpectPoint(point, {0, 2, 0}, 1e-9);
  EXPECT_FALSE(circle->GetPointAtDist(12.5665, point));
  double distance = 0.0;
  ASSERT_TRUE(circle->GetDistAtPoint({0, 2, 0}, distance));
  EXPECT_NEAR(distance, KX_PI, 1e-9);
  EXPECT_FALSE(circle->GetDistAtPoint({0, 2.01, 0}, distance));
}

TEST(CircleGeometry, GripsBoxAndSamples) {
  auto circle = KxMakeObject<CKxCircle>(KxPoint3d{0, 0, 0}, 1.0);
  std::vector<CKxDoublePoint> grips;
  circle->GetGripPoints(grips);
  const KxPoint3d expected[] = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {-1, 0, 0}, {0, -1, 0}};
  ASSERT_EQ(grips.size(), 5u);
  for (std::size_t i = 0; i < 5; ++i) ExpectPoint({grips[i].x, grips[i].y, grips[i].z}, expected[i], 1e-9);

  C_extents box;
  circle->GetExtents(box, TRUE);
  EXPECT_EQ(box.maxX, 1.0);
  circle->put_radius(5.0);
  circle->GetExtents(box, TRUE);
  EXPECT_EQ(box.minX, -5.0);
  EXPECT_EQ(box.maxY, 5.0);

  auto big = KxMakeObject<CKxCircle>(KxPoint3d{0, 0, 0}, 10.0);
  std::vector<KxPoint3d> points;
  big->GetSamplePoints(100, 0.01, points);
  EXPECT_EQ(points.size(), 104u + 1);
  auto huge = KxMakeObject<CKxCircle>(KxPoint3d{0, 0, 0}, 1000.0);
  huge->GetSamplePoints(2000, 0.001, points);
  EXPECT_EQ(points.size(), 800u + 1);
}

TEST(CircleGeometry, SnapsAnswerHeadless) {
  auto circle = KxMakeObject<CKxCircle>(KxPoint3d{0, 0, 0}, 1.0);
  KxMatrix identity;
  KxMatrix::Identity(identity);
  PointList found;
  ASSERT_TRUE(
      circle->GetOsnapPoints(identity, KxOsnapNearest | KxOsnapCenter | KxOsnapQuadrant, {0, 3, 0}, {}, 0, found));
  ASSERT_EQ(found.Count(), 6u);
  auto it = found.begin();
  ExpectPoint(it->Point(), {0, 0, 0});
  EXPECT_EQ((++it)->flag, KxOsnapNearest);
  ExpectPoint(it->Point(), {0, 1, 0}, 1e-12);
  PointList none;
  EXPECT_FALSE(circle->GetOsnapPoints(identity, KxOsnapEnd | KxOsnapMidle, {}, {}, 0, none));
}

class CircleBreak : public quarn::test::EntityDrawing {};

TEST_F(CircleBreak, ABrokenCircleLeavesAnArc) {
  for (const auto& [p2, start] : {std::pair{KxPoint3d{0, 1, 0}, KX_PI_2}, std::pair{KxPoint3d{1, 0, 0}, KX_PI}}) {
    CKxCircle* circle = AddToModel(new CKxCircle({0, 0, 0}, 1.0));
    circle->Fill().SetFillSettings(1, nullptr, nullptr);
    circle->SetLayerNameText(u"WALLS");
    CKxFigure* self = circle;
    CKxFigure* piece = nullptr;
    ASSERT_TRUE(circle->Break(self, {1, 0, 0}, p2, piece));
    EXPECT_EQ(self, nullptr);
    EXPECT_TRUE(circle->IsDeleted());
    auto* arc = dynamic_cast<CKxArc*>(piece);
    ASSERT_NE(arc, nullptr);
    KxObjectRef<CKxFigure> held(piece);
    EXPECT_NEAR(arc->GetStartAngle(), start, 1e-9);
    EXPECT_NEAR(arc->GetEndAngle(), 0.0, 1e-9);
    EXPECT_EQ(arc->GetRadius(), 1.0);
    EXPECT_EQ(arc->GetLayerName(), CString(u"WALLS"));
    EXPECT_EQ(arc->Fill().GetFillMode(), 0) << "the fill stays with the circle";
  }
}

TEST(CircleTransform, UniformScaleAndTheFullEllipseOfANonUniformCopy) {
  auto circle = KxMakeObject<CKxCircle>(KxPoint3d{1, 0, 0}, 1.0);
  KxMatrix twice;
  KxMatrix::Scaling(2, 2, 2, twice);
  circle->Transformby(twice, 1);
  EXPECT_NEAR(circle->GetRadius(), 2.0, 1e-12);
  ExpectPoint(circle->GetCenter(), {2, 0, 0});

  circle->SetLayerNameText(u"WALLS");
  KxMatrix stretch;
  KxMatrix::Scaling(1, 3, 1, stretch);
  const KxObjectRef<CKxObList> list = KxMakeObject<CKxObList>();
  ASSERT_TRUE(circle->CopyTransformed(FALSE, stretch, list.get(), nullptr));
  auto* ellipse = dynamic_cast<CKxEllipse*>(list->GetHead());
  ASSERT_NE(ellipse, nullptr);
  EXPECT_NEAR(ellipse->GetMajorLength(), 6.0, 1e-12);
  EXPECT_NEAR(ellipse->GetMinorLength(), 2.0, 1e-12);
  EXPECT_NEAR(ellipse->GetMajorAngle(), KX_PI_2, 1e-9);
  EXPECT_EQ(ellipse->GetLayerName(), CString(u"WALLS"));
  std::vector<KxPoint3d> points;
  ellipse->GetSamplePoints(64, 0.0, points);
  EXPECT_EQ(points.size(), 65u) << "still the whole ellipse";
}

}  // namespace
