// The polyline's sample points and its transformations.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "core/geometry/Matrix.h"
#include "core/geometry/PointList.h"
#include "core/object/ObjectRef.h"
#include "entities/polyline/PolyLine.h"
#include "tests/entities/common/EntityTestSupport.h"

namespace {

using quarn::test::ExpectPoint;

// Copies the sampled chain into a plain list. A chain left null becomes an empty list, so the size
// check in the calling test fails instead of a null pointer being read.
std::vector<PointNode> Samples(CKxPolyLine& polyline, double resolution = 16) {
  std::unique_ptr<PointList> chain;
  polyline.CalcSamplePoints(resolution, 0.0, chain, FALSE);
  if (!chain) return {};
  return {chain->begin(), chain->end()};
}

TEST(PolyLineSampling, AClosedSquareIsItsCornersAndTheFirstAgain) {
  auto polyline =
      KxMakeObject<CKxPolyLine>(std::vector<PlineVertex>{PlineVertex(0, 0, 0, 0), PlineVertex(10, 0, 0, 0),
                                                         PlineVertex(10, 10, 0, 0), PlineVertex(0, 10, 0, 0)},
                                kKxPlineClosed);
  const auto nodes = Samples(*polyline);
  ASSERT_EQ(nodes.size(), 5u);
  // Tags number the vertices from 1. The closing point gets 5, although it lies where vertex 1
  // does.
  for (std::size_t i = 0; i < nodes.size(); ++i) EXPECT_EQ(nodes[i].tag, static_cast<int>(i + 1));
  ExpectPoint(nodes[4].Point(), {0, 0, 0}, 0);
  // The same object is sampled again, so the closing segment must disappear with the flag alone.
  polyline->SetFlagValue(kKxPlineOpen);
  const auto open = Samples(*polyline);
  ASSERT_EQ(open.size(), 4u);
  ExpectPoint(open[3].Point(), {0, 10, 0}, 0);
  EXPECT_EQ(open[3].tag, 4);
}

TEST(PolyLineSampling, ABulgeArcIsFlattenedOnItsCircle) {
  auto polyline =
      KxMakeObject<CKxPolyLine>(std::vector<PlineVertex>{PlineVertex(0, 0, 0, 1), PlineVertex(10, 0, 0, 0)});
  const auto nodes = Samples(*polyline);
  ASSERT_GT(nodes.size(), 4u);
  ExpectPoint(nodes.front().Point(), {0, 0, 0});
  ExpectPoint(nodes.back().Point(), {10, 0, 0});
  for (const PointNode& node : nodes) {
    // A bulge is the tangent of a quarter of the arc's angle, so 1 means a half circle. Over a
    // chord of 10 that is centre (5, 0) and radius 5.
    EXPECT_NEAR(std::hypot(node.x - 5, node.y), 5, 1e-9);
    EXPECT_LE(node.y, 1e-9);  // counter-clockwise from (0, 0): below the chord
  }
  EXPECT_EQ(nodes.back().tag, 2);
}

TEST(PolyLineSampling, AQuadraticSplineEndsOnTheEndVertices) {
  auto polyline = KxMakeObject<CKxPolyLine>(
      std::vector<PlineVertex>{PlineVertex(0, 0, 0, 0), PlineVertex(5, 10, 0, 0), PlineVertex(10, 0, 0, 0)});
  polyline->SetSplineFlagValue(kKxSplineQuadratic);
  const auto nodes = Samples(*polyline, 0);
  ASSERT_EQ(nodes.size(), 15u);  // the start, 13 inner points, the end
  ExpectPoint(nodes.front().Point(), {0, 0, 0}, 0);
  ExpectPoint(nodes.back().Point(), {10, 0, 0}, 0);
  for (const PointNode& node : nodes) {
    EXPECT_LE(node.y, 5.0 + 1e-12);  // the curve's top is half the control point's height
    // Points on a spline carry no vertex number, not even the two ends that coincide with
    // vertices.
    EXPECT_EQ(node.tag, 0);
  }
}

TEST(PolyLineTransform, AMirrorNegatesTheBulgesAndAMoveTakesTheBox) {
  auto polyline = KxMakeObject<CKxPolyLine>(
      std::vector<PlineVertex>{PlineVertex(0, 0, 0, 1), PlineVertex(10, 0, 0, 0), PlineVertex(10, 10, 0, 0)},
      kKxPlineClosed);
  const double area = polyline->GetArea();
  C_extents before;
  // The box is asked for before the transform as well, so a box remembered from this call and not
  // moved along would fail the checks on the second one.
  polyline->GetExtents(before, FALSE);
  KxMatrix mirror;
  mirror(0, 0) = -1;
  polyline->Transformby(mirror, 0);
  EXPECT_EQ(polyline->GetVertices()[0].bulge, -1.0);
  ExpectPoint(polyline->GetVertices()[1].GetPoint(), {-10, 0, 0}, 0);
  // The area is signed by the direction of travel, which a mirror reverses.
  EXPECT_NEAR(polyline->GetArea(), -area, 1e-9);
  C_extents after;
  polyline->GetExtents(after, FALSE);
  EXPECT_NEAR(after.minX, -10, 1e-9);
  // No vertex lies this low: -5 comes from the arc's lowest point, (5, -5) before the mirror and
  // (-5, -5) after it.
  EXPECT_NEAR(after.minY, -5, 1e-9);
}

}  // namespace
