// The polyline's object snaps, nearest point and grips, answered by its
// segments as the lines and arcs they are; no document needed.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/object/ObjectRef.h"
#include "entities/polyline/PolyLine.h"
#include "tests/entities/common/EntityTestSupport.h"
#include "tests/entities/common/GeometryTestSupport.h"

namespace {

using quarn::test::ExpectPoint;
using quarn::test::Snap;
using quarn::test::Snaps;

// (0, 0) to (10, 0) as the half circle below its chord (centre (5, 0),
// radius 5), then straight up to (10, 10).
KxObjectRef<CKxPolyLine> Hook() {
  // The last vertex has no segment of its own while the polyline is open, which leaves two parts:
  // 1 is the arc and 2 the straight run.
  return KxMakeObject<CKxPolyLine>(
      std::vector<PlineVertex>{PlineVertex(0, 0, 0, 1), PlineVertex(10, 0, 0, 0), PlineVertex(10, 10, 0, 0)});
}

// The pick point matters to the nearest snap and the reference point to the perpendicular one; the
// other cases leave both at their defaults. Part 0 asks all segments, and a higher number asks one
// segment, counted from 1.
struct SnapCase {
  const char* name;
  int mode;
  int part;
  KxPoint3d pick;
  KxPoint3d reference;
  std::vector<Snap> expected;
};

TEST(PolyLineSnaps, EachModeGivesTheSegmentsPointsInOrder) {
  // Each snap found reports the mode that asked for it as its kind. The vertex at (10, 0) appears
  // twice under ends, once for each segment that meets there. The perpendicular from (5, -1) runs
  // through the centre and meets the full circle at (5, 5) too, but only (5, -5) is on the drawn
  // half.
  const SnapCase cases[] = {
      {"ends of every segment", 1, 0, {}, {}, {{1, {0, 0, 0}}, {1, {10, 0, 0}}, {1, {10, 0, 0}}, {1, {10, 10, 0}}}},
      {"ends of the second segment", 1, 2, {}, {}, {{1, {10, 0, 0}}, {1, {10, 10, 0}}}},
      {"middles: the arc's on its arc", 2, 0, {}, {}, {{2, {5, -5, 0}}, {2, {10, 5, 0}}}},
      {"the arc's centre", 4, 0, {}, {}, {{4, {5, 0, 0}}}},
      {"the centre asked of the straight part", 4, 2, {}, {}, {}},
      {"perpendicular from inside the half circle", 16, 1, {}, {5, -1, 0}, {{16, {5, -5, 0}}}},
      {"nearest on the bulge arc", 32, 1, {5, -8, 0}, {}, {{32, {5, -5, 0}}}},
      {"a part beyond the last segment", 1, 3, {}, {}, {}},
  };
  for (const SnapCase& c : cases) {
    SCOPED_TRACE(c.name);
    const auto polyline = Hook();
    const std::vector<Snap> snaps = Snaps(*polyline, c.mode, c.pick, c.reference, c.part);
    // The sizes must agree before the loop below indexes both lists.
    ASSERT_EQ(snaps.size(), c.expected.size());
    for (std::size_t i = 0; i < snaps.size(); ++i) {
      EXPECT_EQ(snaps[i].kind, c.expected[i].kind) << i;
      ExpectPoint(snaps[i].point, c.expected[i].point, 1e-9);
    }
  }
}

TEST(PolyLineSnaps, ASplinedPolylineOffersOnlyItsControlEnds) {
  const auto polyline = Hook();
  polyline->SetSplineFlagValue(kKxSplineQuadratic);
  EXPECT_EQ(Snaps(*polyline, 1, {}, {}, 0).size(), 4u);
  EXPECT_TRUE(Snaps(*polyline, 2, {}, {}, 0).empty());
  // Mode 3 sets the bits of 1 and 2 together, and then even the ends that mode 1 alone gives are
  // withheld.
  EXPECT_TRUE(Snaps(*polyline, 3, {}, {}, 0).empty());
  KxPoint3d nearest;
  EXPECT_FALSE(polyline->GetNearestPoint({5, -8, 0}, nearest));
  EXPECT_TRUE(Snaps(*KxMakeObject<CKxPolyLine>(), 1, {}, {}, 0).empty());
}

TEST(PolyLineSnaps, NearestPointOverEverySegment) {
  struct NearestCase {
    KxPoint3d pick;
    KxPoint3d expected;
  };
  const double r = std::sqrt(5.0);
  // For the pick (3, -1) the offset from the centre is (-2, -1), of length r. Stretched to the
  // radius 5 it becomes (-10 / r, -5 / r), about (0.53, -2.24) once the centre is added.
  const NearestCase cases[] = {
      {{5, -8, 0}, {5, -5, 0}},
      // Inside the half circle: along the ray from its centre.
      {{3, -1, 0}, {5 - 10 / r, -5 / r, 0}},
      {{12, 4, 0}, {10, 4, 0}},
      // Above the arc's chord the nearer of its ends or the straight part.
      {{10.5, 12, 0}, {10, 10, 0}},
  };
  const auto polyline = Hook();
  for (const NearestCase& c : cases) {
    // The start value is far from every expected point, so a call that reports success without
    // writing its result is caught.
    KxPoint3d nearest{-99, -99, -99};
    ASSERT_TRUE(polyline->GetNearestPoint(c.pick, nearest));
    ExpectPoint(nearest, c.expected, 1e-9);
  }
  KxPoint3d none;
  EXPECT_FALSE(KxMakeObject<CKxPolyLine>()->GetNearestPoint({1, 1, 0}, none));
}

TEST(PolyLineSnaps, GripsAreTheVerticesAlone) {
  const auto polyline = Hook();
  // Closing adds a third segment, yet the count stays at three: no grip for a segment's middle and
  // no repeat of the first vertex.
  polyline->SetFlagValue(kKxPlineClosed);
  std::vector<CKxDoublePoint> grips;
  polyline->GetGripPoints(grips);
  ASSERT_EQ(grips.size(), 3u);
  EXPECT_EQ(grips[0].x, 0.0);
  EXPECT_EQ(grips[1].x, 10.0);
  EXPECT_EQ(grips[2].y, 10.0);
}

}  // namespace
