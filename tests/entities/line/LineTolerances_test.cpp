// The line's perpendicular snap tolerance, pinned from both sides: a
// reference within 1e-6 of its foot on the line is the snap point itself.

#include <gtest/gtest.h>

#include "core/geometry/Matrix.h"
#include "core/object/ObjectRef.h"
#include "entities/line/Line.h"
#include "typelib/generated/figure_constants.h"

namespace {

TEST(LineTolerances, AReferenceWithin1e6OfItsFootIsThePerpendicularSnap) {
  KxMatrix identity;
  KxMatrix::Identity(identity);
  for (const double factor : {0.9, 1.1}) {
    for (const KxPoint3d& reference : {KxPoint3d{3, factor * 1e-6, 0}, KxPoint3d{3, 0, -factor * 1e-6}}) {
      auto line = KxMakeObject<CKxLine>(KxPoint3d{0, 0, 0}, KxPoint3d{10, 0, 0});
      PointList found;
      ASSERT_TRUE(line->GetOsnapPoints(identity, KxOsnapPerpendicular, {}, reference, 0, found));
      ASSERT_EQ(1u, found.Count());
      const KxPoint3d snap = found.begin()->Point();
      EXPECT_TRUE(snap == (factor < 1.0 ? reference : KxPoint3d{3, 0, 0}))
          << factor << ": " << snap.x << " " << snap.y << " " << snap.z;
    }
  }
}

}  // namespace
