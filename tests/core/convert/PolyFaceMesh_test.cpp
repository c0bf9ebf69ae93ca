/*
 * Checks the mesh made from an outline raised by a thickness: a bottom and a top ring of vertices,
 * a four-cornered side for each outline edge and, if filling is asked for, caps from a
 * triangulation. A face holds four vertex numbers counted from 1 and a colour; the numbers are
 * negative in caps. Further tests cover the cap colour and the kinds that may be filled.
 */
#include "core/convert/PolyFaceMesh.h"

#include <vector>

#include <gtest/gtest.h>

#include "core/object/ObjectFactory.h"

namespace {

const KxVector kUp{0.0, 0.0, 1.0};

TEST(PolyFaceMesh, LineWithThicknessGivesOneSide) {
  const std::vector<KxPoint3d> outline = KxLineOutline({0, 0, 0}, {3, 0, 0}, kUp);
  // Two outline points become vertices 1 and 2 at the bottom and 3 and 4 at z = 2. The side runs
  // along the bottom and back along the top, hence 1, 2, 4, 3.
  const auto mesh = KxPolyFaceFromOutline(outline, kUp, 2.0, false, kKxPolyFaceByEntity);
  ASSERT_TRUE(mesh.has_value());
  ASSERT_EQ(mesh->vertices.size(), 4u);
  EXPECT_DOUBLE_EQ(mesh->vertices[2].z, 2.0);
  EXPECT_DOUBLE_EQ(mesh->vertices[3].x, 3.0);
  ASSERT_EQ(mesh->faces.size(), 1u);
  EXPECT_EQ(mesh->faces[0], (KxPolyFaceFace{1, 2, 4, 3, 256}));
}

TEST(PolyFaceMesh, FilledRectangleGetsTwoCapsPerTriangle) {
  // The clockwise unit square triangulates into (3, 0, 1) and (1, 2, 3).
  const std::vector<KxPoint3d> square{{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}};
  const auto mesh = KxPolyFaceFromOutline(square, kUp, 1.0, true, 5);
  ASSERT_TRUE(mesh.has_value());
  ASSERT_EQ(mesh->vertices.size(), 8u);
  // Corner k becomes -(k + 1) at the bottom and -(k + 5) at the top, so (3, 0, 1) gives -4, -1, -2
  // and -8, -5, -6, with the last corner repeated in the fourth place. Caps take the colour 5,
  // sides keep 256. The outline is not closed: no side joins vertex 4 to vertex 1.
  const std::vector<KxPolyFaceFace> expected{
      {-4, -1, -2, -2, 5}, {-8, -5, -6, -6, 5},  // first triangle, bottom and top
      {-2, -3, -4, -4, 5}, {-6, -7, -8, -8, 5},  // second triangle
      {1, 2, 6, 5, 256},   {2, 3, 7, 6, 256},   {3, 4, 8, 7, 256},
  };
  EXPECT_EQ(mesh->faces, expected);
}

TEST(PolyFaceMesh, UntriangulatedOutlineHasSidesOnly) {
  // Points on one line enclose no area, so there is no triangle to make caps from; the three sides
  // must come out all the same.
  const std::vector<KxPoint3d> collinear{{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}};
  const auto mesh = KxPolyFaceFromOutline(collinear, kUp, 1.0, true, 5);
  ASSERT_TRUE(mesh.has_value());
  EXPECT_EQ(mesh->faces.size(), 3u);
}

TEST(PolyFaceMesh, TooShortOutlineGivesNothing) {
  const std::vector<KxPoint3d> one{{1, 2, 3}};
  EXPECT_FALSE(KxPolyFaceFromOutline(one, kUp, 1.0, false, 256).has_value());
  EXPECT_FALSE(KxPolyFaceFromOutline({}, kUp, 1.0, false, 256).has_value());
}

TEST(PolyFaceMesh, VerticesGoToWorldThroughTheExtrusion) {
  // A line in the plane of extrusion -Z: the outline comes back into that
  // plane and the thickness runs along -Z in the world.
  const KxVector down{0.0, 0.0, -1.0};
  // With the extrusion -Z the object X axis runs along world -X, so world x = 1 is -1 in the
  // outline, and the mesh turns it back to 1.
  const std::vector<KxPoint3d> outline = KxLineOutline({1, 2, 0}, {4, 2, 0}, down);
  EXPECT_DOUBLE_EQ(outline[0].x, -1.0);
  const auto mesh = KxPolyFaceFromOutline(outline, down, 2.0, false, 256);
  ASSERT_TRUE(mesh.has_value());
  EXPECT_NEAR(mesh->vertices[0].x, 1.0, 1e-12);
  EXPECT_NEAR(mesh->vertices[0].y, 2.0, 1e-12);
  EXPECT_NEAR(mesh->vertices[2].z, -2.0, 1e-12);
}

struct CapColorCase {
  int index;
  LONG expected;
};

TEST(PolyFaceMesh, CapColorOutsidePaletteTakesTheEntityColor) {
  for (const CapColorCase c : {CapColorCase{0, 256}, {1, 1}, {255, 255}, {256, 256}, {-3, 256}}) {
    EXPECT_EQ(KxPolyFaceCapColor(c.index), c.expected) << c.index;
  }
}

TEST(PolyFaceMesh, OnlyClosedKindsMayBeFilled) {
  for (const DWORD code : {kxTypeArc, kxTypeCircle, kxTypePolyLine, kxTypeEllipse, kxTypeRect}) {
    EXPECT_TRUE(KxOutlineMayBeFilled(code)) << code;
  }
  for (const DWORD code : {kxTypeLine, kxTypePolyHatch, kxTypeText, kxTypePolyFace}) {
    EXPECT_FALSE(KxOutlineMayBeFilled(code)) << code;
  }
}

}  // namespace
