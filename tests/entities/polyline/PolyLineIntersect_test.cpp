// The polyline's crossings with the other kinds, segment by segment.

#include <gtest/gtest.h>

#include <vector>

#include "core/object/ObjectRef.h"
#include "entities/circle/Circle.h"
#include "entities/line/Line.h"
#include "entities/polyline/PolyLine.h"
#include "tests/entities/common/EntityTestSupport.h"

namespace {

using quarn::test::ExpectPoint;

// Straight along y = 0, then a half circle of radius 5 about (15, 0) below it.
KxObjectRef<CKxPolyLine> Hooked() {
  return KxMakeObject<CKxPolyLine>(
      std::vector<PlineVertex>{PlineVertex(0, 0, 0, 0), PlineVertex(10, 0, 0, 1), PlineVertex(20, 0, 0, 0)});
}

std::vector<KxPoint3d> Cross(CKxFigure& self, CKxFigure& other, int mode) {
  std::vector<CKxDoublePoint> points;
  const bool found = dynamic_cast<KxEntityOperations&>(self).IntersectWith(other, mode, points, 1, false, 0);
  std::vector<KxPoint3d> out;
  for (const CKxDoublePoint& point : points) out.push_back(point.ToPoint3d());
  EXPECT_EQ(found, !out.empty());
  return out;
}

TEST(PolyLineIntersect, EachSegmentCrossesTheOtherKind) {
  const auto polyline = Hooked();
  const auto line = KxMakeObject<CKxLine>(KxPoint3d{5, -10, 0}, KxPoint3d{5, 10, 0});
  std::vector<KxPoint3d> points = Cross(*polyline, *line, 0);
  ASSERT_EQ(points.size(), 1u);
  ExpectPoint(points[0], {5, 0, 0});
  // The line asks the polyline back, roles exchanged.
  points = Cross(*line, *polyline, 0);
  ASSERT_EQ(points.size(), 1u);
  ExpectPoint(points[0], {5, 0, 0});

  const auto vertical = KxMakeObject<CKxLine>(KxPoint3d{15, -10, 0}, KxPoint3d{15, 10, 0});
  points = Cross(*polyline, *vertical, 0);
  ASSERT_EQ(points.size(), 1u);
  ExpectPoint(points[0], {15, -5, 0});

  const auto circle = KxMakeObject<CKxCircle>(KxPoint3d{15, -5, 0}, 1.0);
  EXPECT_EQ(Cross(*polyline, *circle, 0).size(), 2u);

  const auto other = KxMakeObject<CKxPolyLine>(std::vector<PlineVertex>{
      PlineVertex(2, -1, 0, 0), PlineVertex(2, 1, 0, 0), PlineVertex(18, 1, 0, 0), PlineVertex(18, -10, 0, 0)});
  points = Cross(*polyline, *other, 0);
  ASSERT_EQ(points.size(), 2u);
  ExpectPoint(points[0], {2, 0, 0});
  ExpectPoint(points[1], {18, -4, 0});
}

TEST(PolyLineIntersect, AnotherPlaneOrASplinedPolylineHasNone) {
  const auto polyline = Hooked();
  const auto line = KxMakeObject<CKxLine>(KxPoint3d{5, -10, 0}, KxPoint3d{5, 10, 0});
  line->SetExtrusionValue({0, 1, 0});
  EXPECT_TRUE(Cross(*polyline, *line, 0).empty());
  const auto flat = KxMakeObject<CKxLine>(KxPoint3d{5, -10, 0}, KxPoint3d{5, 10, 0});
  polyline->SetSplineFlagValue(1);
  EXPECT_TRUE(Cross(*polyline, *flat, 0).empty());
}

}  // namespace
