/*
 * Checks how a bounding box grows from points, merges with others, moves under a matrix and is
 * tested for overlap. Emptiness is a state of its own: the corners of an empty box are zeros that
 * carry no position, so growing, uniting and transforming all have to look at that state before
 * using them.
 */
#include <gtest/gtest.h>

#include "core/geometry/Constants.h"
#include "core/geometry/Extents.h"

namespace {

C_extents Box(double x0, double y0, double z0, double x1, double y1, double z1) {
  C_extents box;
  C_extents::AddXYZ(box, x0, y0, z0);
  C_extents::AddXYZ(box, x1, y1, z1);
  return box;
}

// The first point has to replace the corners. Taking the minimum with the initial zeros would
// leave minX at 0 instead of 3.
TEST(ExtentsTest, NewBoxIsEmptyAndFirstPointSetsBothCorners) {
  C_extents box;
  EXPECT_TRUE(box.IsEmpty());
  C_extents::AddXYZ(box, 3, -1, 2);
  EXPECT_FALSE(box.IsEmpty());
  EXPECT_EQ(box.minX, 3);
  EXPECT_EQ(box.maxX, 3);
  EXPECT_EQ(box.minY, -1);
  EXPECT_EQ(box.maxZ, 2);
  C_extents::AddXYZ(box, -5, 4, 2);
  EXPECT_EQ(box.minX, -5);
  EXPECT_EQ(box.maxX, 3);
  EXPECT_EQ(box.maxY, 4);
}

struct IntersectCase {
  const char* name;
  C_extents a, b;
  bool expected;
};

// Touching edges and corners count as overlap, while a gap of 0.001 does not. Boxes 100 apart in z
// still intersect.
TEST(ExtentsTest, IntersectsComparesXAndYOnly) {
  const IntersectCase cases[] = {
      {"overlap", Box(0, 0, 0, 2, 2, 0), Box(1, 1, 0, 3, 3, 0), true},
      {"share an edge in x", Box(0, 0, 0, 1, 1, 0), Box(1, 0, 0, 2, 1, 0), true},
      {"share a corner", Box(0, 0, 0, 1, 1, 0), Box(1, 1, 0, 2, 2, 0), true},
      {"far apart in z", Box(0, 0, 0, 1, 1, 0), Box(0, 0, 100, 1, 1, 200), true},
      {"apart in x", Box(0, 0, 0, 1, 1, 0), Box(1.001, 0, 0, 2, 1, 0), false},
      {"apart in y", Box(0, 0, 0, 1, 1, 0), Box(0, -2, 0, 1, -1.001, 0), false},
      {"one inside the other", Box(0, 0, 0, 10, 10, 0), Box(4, 4, 0, 5, 5, 0), true},
  };
  for (const IntersectCase& c : cases) {
    EXPECT_EQ(C_extents::Intersects(c.a, c.b), c.expected) << c.name;
    // The relation is symmetric, so swapping the operands must not change the answer.
    EXPECT_EQ(C_extents::Intersects(c.b, c.a), c.expected) << c.name << " (swapped)";
  }
}

TEST(ExtentsTest, TransformIdentityAndEmptyBoxes) {
  C_extents empty;
  KxMatrix shift;
  KxMatrix::Translation(5, 5, 5, shift);
  C_extents::Transform(empty, KxMatrix{});
  EXPECT_TRUE(empty.IsEmpty());
  // A translated empty box must not turn into a point box at the offset.
  C_extents::Transform(empty, shift);
  EXPECT_TRUE(empty.IsEmpty());

  C_extents box = Box(0, 0, 0, 1, 2, 3);
  C_extents::Transform(box, shift);
  EXPECT_EQ(box.minX, 5);
  EXPECT_EQ(box.maxY, 7);
  EXPECT_EQ(box.maxZ, 8);
}

// The corners land at (0, 0), (0.7071, 0.7071), (0, 1.4142) and (-0.7071, 0.7071). The new box
// encloses them parallel to the axes, so it is wider than the square it came from.
TEST(ExtentsTest, Rotation45OfUnitBox) {
  C_extents box = Box(0, 0, 0, 1, 1, 0);
  KxMatrix turn;
  KxMatrix::RotationZ(45 * KX_DEG2RAD, turn);
  C_extents::Transform(box, turn);
  EXPECT_FALSE(box.IsEmpty());
  EXPECT_NEAR(box.maxX - box.minX, 1.4142, 1e-4);
  EXPECT_NEAR(box.maxY - box.minY, 1.4142, 1e-4);
  EXPECT_NEAR(box.minX, -0.7071, 1e-4);
  EXPECT_NEAR(box.minY, 0.0, 1e-12);
  EXPECT_EQ(box.minZ, 0.0);
  EXPECT_EQ(box.maxZ, 0.0);
}

TEST(ExtentsTest, TransformUsesAllEightCorners) {
  // Turning about X moves the z extent into y: only the upper corners reach y = -3.
  C_extents box = Box(0, 0, 0, 1, 1, 3);
  KxMatrix turn;
  KxMatrix::RotationX(KX_PI_2, turn);
  C_extents::Transform(box, turn);
  EXPECT_NEAR(box.minY, -3, 1e-12);
  EXPECT_NEAR(box.maxY, 0, 1e-12);
  // The same turn sends y into z, so the old y extent of 0 to 1 becomes the z extent.
  EXPECT_NEAR(box.maxZ, 1, 1e-12);
}

TEST(ExtentsTest, UniteSkipsEmptyBoxes) {
  C_extents target;
  C_extents::Unite(target, C_extents{});
  EXPECT_TRUE(target.IsEmpty());
  // An empty target takes over the other box whole; mixing in its own zeros would make minX 0
  // rather than 1.
  C_extents::Unite(target, Box(1, 1, 1, 2, 2, 2));
  EXPECT_FALSE(target.IsEmpty());
  EXPECT_EQ(target.minX, 1);
  C_extents::Unite(target, Box(-1, 0, 5, 0, 0, 6));
  EXPECT_EQ(target.minX, -1);
  EXPECT_EQ(target.maxX, 2);
  EXPECT_EQ(target.maxZ, 6);
  C_extents::Unite(target, C_extents{});  // an empty box's zeros are ignored
  EXPECT_EQ(target.minZ, 1);
}

}  // namespace
