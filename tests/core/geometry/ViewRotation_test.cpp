/*
 * Checks the three angles that turn a viewing direction into a view. The table and the two-point
 * test compare exact angles for directions along Z. The last test needs no expected angles: it
 * builds a matrix from the computed ones and looks at where that matrix takes the direction.
 */
#include <gtest/gtest.h>

#include "core/geometry/Matrix.h"
#include "core/geometry/ViewRotation.h"

namespace {

struct ViewCase {
  const char* name;
  KxVector direction;
  double rx, ry, rz;
};

TEST(ViewRotationTest, Table) {
  const ViewCase cases[] = {
      {"along +Z", {0, 0, 1}, 0, 0, 0},
      {"along -Z", {0, 0, -1}, 180, 0, 180},
      {"unnormalised +Z", {0, 0, 5}, 0, 0, 0},
  };
  for (const ViewCase& c : cases) {
    // No case expects -1, so an output the function leaves unwritten fails the comparison.
    double rx = -1, ry = -1, rz = -1;
    KxViewRotationsFromVector(c.direction, rx, ry, rz);
    EXPECT_EQ(rx, c.rx) << c.name;
    EXPECT_EQ(ry, c.ry) << c.name;
    EXPECT_EQ(rz, c.rz) << c.name;
  }
}

TEST(ViewRotationTest, FromPointsLooksFromAToB) {
  double rx, ry, rz;
  KxViewRotationsFromPoints({0, 0, 0}, {0, 0, 1}, rx, ry, rz);
  EXPECT_EQ(rx, 0);
  EXPECT_EQ(ry, 0);
  EXPECT_EQ(rz, 0);
}

// The reported view turns the viewing direction onto +Z.
TEST(ViewRotationTest, RotationsTurnTheDirectionOntoZ) {
  const KxVector directions[] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {1, 0, 1}};
  for (const KxVector& d : directions) {
    double rx, ry, rz;
    KxViewRotationsFromXYZ(d.x, d.y, d.z, rx, ry, rz);
    KxMatrix toView, fromView;
    KxMatrix::FromUcsAngles({0, 0, 0}, rx, ry, rz, toView, fromView);
    // The image is compared with (0, 0, 1), so the direction must have length one first; {1, 0, 1}
    // is about 1.414 long.
    KxVector unit = d;
    KxVector::Normalize(unit);
    const KxPoint3d image = KxMatrix::TransformPoint(toView, unit);
    EXPECT_NEAR(image.x, 0, 1e-9) << d.x << " " << d.y << " " << d.z;
    EXPECT_NEAR(image.y, 0, 1e-9) << d.x << " " << d.y << " " << d.z;
    EXPECT_NEAR(image.z, 1, 1e-9) << d.x << " " << d.y << " " << d.z;
  }
}

}  // namespace
