/*
 * Checks that the area routines agree on one sign rule, clockwise positive with y up, whether the
 * points come as an array, a vertex list, a point chain or four corners. VerticesOf and ChainOf
 * turn the same points into the list forms, and Reversed flips the turn so that only the sign may
 * change. The later tests cover degenerate input and concave outlines, and then faces measured in
 * the object frame of an extrusion direction instead of the XY plane.
 */
#include "core/geometry/PolygonArea.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

#include "core/geometry/Matrix.h"
#include "core/geometry/RenderGeometry.h"

namespace {

// (0,0), (0,1), (1,1), (1,0): clockwise with y up.
const std::array<KxPoint3d, 4> kClockwiseSquare{{{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}}};

// Lists are not copyable, so they are built in place.
struct VerticesOf {
  explicit VerticesOf(std::span<const KxPoint3d> points) {
    for (const KxPoint3d& p : points) list.AddTail(PlineVertex(p, 0.0, 0));
  }
  // Returns a reference to the member, valid only while the VerticesOf object lives. A temporary
  // passed straight into a call lasts until that call's full expression ends, which is enough
  // here.
  operator const CList<PlineVertex>&() const { return list; }
  CList<PlineVertex> list;
};

PointList ChainOf(std::span<const KxPoint3d> points) {
  PointList chain;
  for (const KxPoint3d& p : points) chain.AppendPoint(p);
  return chain;
}

// Works on a by-value copy, so the shared constant square is not altered.
std::array<KxPoint3d, 4> Reversed(std::array<KxPoint3d, 4> points) {
  std::reverse(points.begin(), points.end());
  return points;
}

TEST(PolygonAreaTest, ClockwiseSquareIsPlusOneByEveryRoutine) {
  const auto& s = kClockwiseSquare;
  EXPECT_DOUBLE_EQ(KxSignedArea2d(s), 1.0);
  EXPECT_DOUBLE_EQ(KxPlineArea2d(VerticesOf(s)), 1.0);
  EXPECT_DOUBLE_EQ(KxPolygonArea2d(ChainOf(s)), 1.0);
  EXPECT_DOUBLE_EQ(KxQuadArea2d(s[0], s[1], s[2], s[3]), 1.0);
  EXPECT_DOUBLE_EQ(KxQuadAreaInOcs(s[0], s[1], s[2], s[3]), 1.0);
  // Passing the Z direction explicitly must give the same result as leaving the pointer out.
  const KxVector up{0, 0, 1};
  EXPECT_DOUBLE_EQ(KxQuadAreaInOcs(s[0], s[1], s[2], s[3], &up), 1.0);
}

TEST(PolygonAreaTest, CounterClockwiseSquareIsMinusOneByEveryRoutine) {
  const auto s = Reversed(kClockwiseSquare);
  EXPECT_DOUBLE_EQ(KxSignedArea2d(s), -1.0);
  EXPECT_DOUBLE_EQ(KxPlineArea2d(VerticesOf(s)), -1.0);
  EXPECT_DOUBLE_EQ(KxPolygonArea2d(ChainOf(s)), -1.0);
  EXPECT_DOUBLE_EQ(KxQuadArea2d(s[0], s[1], s[2], s[3]), -1.0);
  EXPECT_DOUBLE_EQ(KxQuadAreaInOcs(s[0], s[1], s[2], s[3]), -1.0);
}

TEST(PolygonAreaTest, TriangleHalvesTheSquare) {
  const auto& s = kClockwiseSquare;
  EXPECT_DOUBLE_EQ(KxTriangleArea2dB(s[0], s[1], s[2]), 0.5);
  EXPECT_DOUBLE_EQ(KxTriangleArea2dB(s[2], s[1], s[0]), -0.5);
  // All three points have x = 0, so the triangle is flat and its area is exactly zero.
  EXPECT_DOUBLE_EQ(KxTriangleArea2dB(s[0], s[1], {0, 5, 0}), 0.0);  // collinear
}

// Fewer than three points enclose nothing, so the result is compared with exact zero and not with
// a tolerance.
TEST(PolygonAreaTest, VertexListsBelowThreeHaveNoArea) {
  const std::vector<KxPoint3d> two{{0, 0, 0}, {3, 4, 0}};
  EXPECT_EQ(KxPlineArea2d(VerticesOf(two)), 0.0);
  EXPECT_EQ(KxPlineArea2d(CList<PlineVertex>()), 0.0);
  EXPECT_EQ(KxSignedArea2d({}), 0.0);
  EXPECT_EQ(KxPolygonArea2d(PointList()), 0.0);
  EXPECT_EQ(KxPolygonArea2d(ChainOf(two)), 0.0);
}

TEST(PolygonAreaTest, ConcaveAreaIgnoresZAndBulges) {
  // L-shape of area 3, counter-clockwise, heights all different.
  const std::vector<KxPoint3d> l{{0, 0, 5}, {2, 0, -1}, {2, 1, 0}, {1, 1, 8}, {1, 2, 0}, {0, 2, 2}};
  EXPECT_DOUBLE_EQ(KxSignedArea2d(l), -3.0);
  CList<PlineVertex> vertices;
  // The fourth value, 0.7, is put on every vertex and must not change the result from the
  // straight-sided -3, which is 2 * 1 for the foot of the L plus 1 * 1 for its arm.
  for (const KxPoint3d& p : l) vertices.AddTail(PlineVertex(p.x, p.y, p.z, 0.7));
  EXPECT_DOUBLE_EQ(KxPlineArea2d(vertices), -3.0);
}

TEST(PolygonAreaTest, FaceSeenFromBelowTurnsItsSign) {
  // The object frame of (0, 0, -1) mirrors x, so a clockwise face becomes counter-clockwise.
  const auto& s = kClockwiseSquare;
  const KxVector down{0, 0, -1};
  EXPECT_DOUBLE_EQ(KxQuadAreaInOcs(s[0], s[1], s[2], s[3], &down), -1.0);
}

TEST(PolygonAreaTest, FaceInATiltedPlaneKeepsItsObjectArea) {
  // A 2 x 3 rectangle drawn in the object frame of a tilted extrusion, then
  // placed in the world: its projection onto XY is smaller, its OCS area is not.
  const std::array<KxPoint3d, 4> ocs{{{0, 0, 4}, {0, 3, 4}, {2, 3, 4}, {2, 0, 4}}};
  KxVector n{0.3, -0.5, 0.8};
  // The components have length of about 0.99, so the vector is scaled to unit length before a
  // frame is built from it.
  KxVector::Normalize(n);
  KxMatrix toWorld;
  KxgeoRenderGeometry::ExtrusionToOcsMatrix(n, toWorld);
  std::array<KxPoint3d, 4> world;
  for (std::size_t i = 0; i < ocs.size(); ++i) world[i] = KxMatrix::TransformPoint(toWorld, ocs[i]);

  EXPECT_NEAR(KxQuadAreaInOcs(world[0], world[1], world[2], world[3], &n), 6.0, 1e-9);
  // Without the direction the face is measured in XY, where it shrinks by the normal's z of about
  // 0.81, from 6 to about 4.85.
  EXPECT_LT(std::fabs(KxQuadAreaInOcs(world[0], world[1], world[2], world[3])), 5.9);
}

}  // namespace
