// Sample points: the precision a render asks for, the object plane taken
// into the world, and the nearest point through the snap points.

#include <gtest/gtest.h>

#include "core/object/ObjectRef.h"
#include "tests/core/figure/FigureTestHost.h"

namespace {

// Samples two points in its object plane and snaps to the pick point + (1, 1).
class SampledFigure : public CKxFigure {
 public:
  SampledFigure() : CKxFigure(7, u"KXTEST") {}

  // Notes its arguments before the early return, so a test can check what was asked even when
  // sample is off. In that case the caller's pointer is left as it came, which stands for a figure
  // without samples.
  void CalcSamplePoints(double resolution, double precision, std::unique_ptr<PointList>& points,
                        BOOL objectPlane) override {
    lastResolution = resolution;
    lastPrecision = precision;
    lastObjectPlane = objectPlane;
    if (!sample) return;
    points = std::make_unique<PointList>();
    points->Append(1.0, 2.0, 0.0);
    points->Append(3.0, 0.0, 5.0);
  }
  // Offers two points with the closer one first for the picks used here. For a pick at (1, 2, 3)
  // they are (2, 3, 3), about 1.41 away, and the origin, about 3.74 away.
  bool GetOsnapPoints(const KxMatrix&, int mode, const KxPoint3d& pick, const KxPoint3d& reference, int part,
                      PointList& points) override {
    lastMode = mode;
    lastReference = reference;
    lastPart = part;
    if (!snaps) return false;
    points.Append(pick.x + 1.0, pick.y + 1.0, pick.z);
    points.Append(0.0, 0.0, 0.0);
    return true;
  }

  bool sample = true;
  bool snaps = true;
  double lastResolution = 0.0;
  double lastPrecision = 0.0;
  // Neither TRUE nor FALSE, so a call that never came cannot pass for either.
  BOOL lastObjectPlane = -1;
  int lastMode = 0;
  KxPoint3d lastReference{-1.0, -1.0, -1.0};
  int lastPart = -1;
};

TEST(FigureSampling, ThePrecisionIsOnePixelInTheRendersYScale) {
  const auto figure = KxMakeObject<SampledFigure>();
  quarn::test::TestRender render;
  render.viewHeight = 50.0;  // half a unit a pixel over 100 pixels
  figure->UpdateSamplePoints(&render);
  EXPECT_EQ(figure->lastResolution, 16.0);
  EXPECT_DOUBLE_EQ(figure->lastPrecision, 0.5);
  EXPECT_EQ(figure->lastObjectPlane, FALSE);
  ASSERT_NE(figure->GetCachedSamplePoints(), nullptr);

  // Only y is scaled, so the result shows which axis counts: 0.5 units a pixel divided by 4 is
  // 0.125, while the x scale of 1 would have left 0.5.
  KxMatrix::Scaling(1.0, 4.0, 1.0, render.matrix);
  figure->UpdateSamplePoints(&render);
  EXPECT_DOUBLE_EQ(figure->lastPrecision, 0.125);

  // Update drops the cached points.
  figure->Update();
  EXPECT_EQ(figure->GetCachedSamplePoints(), nullptr);
}

TEST(FigureSampling, SamplePointsAreTakenFromTheObjectPlaneIntoTheWorld) {
  const auto figure = KxMakeObject<SampledFigure>();
  // Starts with a stale point. The size of 2 afterwards proves that the vector is replaced and not
  // appended to.
  std::vector<KxPoint3d> points{{9.0, 9.0, 9.0}};
  figure->GetSamplePoints(16.0, 0.1, points);
  EXPECT_EQ(figure->lastObjectPlane, TRUE);
  ASSERT_EQ(points.size(), 2u);
  // With the default extrusion the object plane is the world plane, so the points pass through
  // unchanged.
  EXPECT_EQ(points[0].x, 1.0);
  EXPECT_EQ(points[1].z, 5.0);

  // Looking from below, the object plane's x axis points the other way.
  figure->SetExtrusionValue({0.0, 0.0, -1.0});
  figure->GetSamplePoints(16.0, 0.1, points);
  ASSERT_EQ(points.size(), 2u);
  // With the plane's x and z axes both reversed and y kept, (1, 2, 0) becomes (-1, 2, 0) and the z
  // of 5 becomes -5.
  EXPECT_NEAR(points[0].x, -1.0, 1e-12);
  EXPECT_NEAR(points[0].y, 2.0, 1e-12);
  EXPECT_NEAR(points[1].z, -5.0, 1e-12);

  figure->sample = false;
  figure->GetSamplePoints(16.0, 0.1, points);
  // No samples means an empty result, not the two points left from the call before.
  EXPECT_TRUE(points.empty());
}

TEST(FigureSampling, TheNearestPointIsTheFirstNearestSnap) {
  const auto figure = KxMakeObject<SampledFigure>();
  KxPoint3d out{7.0, 7.0, 7.0};
  ASSERT_TRUE(figure->GetNearestPoint({1.0, 2.0, 3.0}, out));
  EXPECT_EQ(figure->lastMode, 32);
  // The pick is also the reference point; the part asked is the first.
  EXPECT_EQ(figure->lastReference.x, 1.0);
  EXPECT_EQ(figure->lastReference.y, 2.0);
  EXPECT_EQ(figure->lastReference.z, 3.0);
  EXPECT_EQ(figure->lastPart, 0);
  EXPECT_EQ(out.x, 2.0);
  EXPECT_EQ(out.y, 3.0);
  figure->snaps = false;
  EXPECT_FALSE(figure->GetNearestPoint({1.0, 2.0, 3.0}, out));
  // A failed search leaves the output alone, so it still holds the answer of the earlier call.
  EXPECT_EQ(out.x, 2.0);
}

TEST(FigureSampling, TheBaseHasNoGeometry) {
  const auto figure = KxMakeObject<CKxFigure>();
  C_extents box;
  // The box is filled first, so the checks below show that the base reports 1 without clearing or
  // growing it.
  C_extents::AddXYZ(box, 1, 1, 1);
  EXPECT_EQ(figure->GetExtents(box, TRUE), 1);
  EXPECT_FALSE(box.IsEmpty());
  EXPECT_EQ(box.maxX, 1.0);
  // Odd starting values, so that a base method that wrote to its output before returning false
  // would be noticed.
  KxPoint3d point{4.0, 4.0, 4.0};
  double distance = 8.0;
  EXPECT_FALSE(figure->GetPointAtDist(1.0, point));
  EXPECT_FALSE(figure->GetDistAtPoint(point, distance));
  EXPECT_EQ(point.x, 4.0);
  EXPECT_EQ(distance, 8.0);
  EXPECT_EQ(figure->GetLength(), 0.0);
  EXPECT_EQ(figure->GetArea(), 0.0);
  EXPECT_EQ(figure->Clone(), nullptr);
  EXPECT_EQ(figure->Copy(), nullptr);
  EXPECT_EQ(figure->ToPolyline(), nullptr);
  EXPECT_EQ(figure->GetSubEntity(1), nullptr);
  EXPECT_EQ(figure->GetPolyFace(8), nullptr);
  EXPECT_EQ(figure->AddDimStyles(nullptr), 0);
  EXPECT_TRUE(figure->IsInsideClip(nullptr));
  // One grip is there beforehand: the base must empty the vector, not merely add nothing.
  std::vector<CKxDoublePoint> grips{CKxDoublePoint(1, 1, 1)};
  figure->GetGripPoints(grips);
  EXPECT_TRUE(grips.empty());
}

}  // namespace
