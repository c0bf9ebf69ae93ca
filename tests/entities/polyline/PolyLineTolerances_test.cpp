// The polyline's tolerances, each pinned from both sides: a case just inside
// and one just outside it.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "core/geometry/Constants.h"
#include "core/geometry/PointList.h"
#include "core/object/ObjectRef.h"
#include "entities/polyline/PolyLine.h"
#include "entities/polyline/PolyVertexList.h"

namespace {

constexpr double kInside = 0.9;
constexpr double kOutside = 1.1;

// Two straight segments of length 10: (0,0) - (10,0) - (10,10).
KxObjectRef<CKxPolyLine> Corner() {
  return KxMakeObject<CKxPolyLine>(std::vector<PlineVertex>{{0, 0, 0, 0}, {10, 0, 0, 0}, {10, 10, 0, 0}});
}

// A bulge within 1e-6 of 0 draws a straight segment: its middle lies on the
// chord; a little more bows it by half the bulge times the chord.
TEST(PolyLineTolerances, ABulgeWithin1e6OfZeroIsStraight) {
  for (const double factor : {kInside, kOutside}) {
    for (const double bulge : {factor * 1e-6, -factor * 1e-6}) {
      auto polyline = KxMakeObject<CKxPolyLine>(std::vector<PlineVertex>{{0, 0, 0, bulge}, {10, 0, 0, 0}});
      KxPoint3d middle;
      ASSERT_TRUE(polyline->GetPointAtDist(polyline->GetLength() / 2.0, middle)) << bulge;
      if (factor == kInside) {
        EXPECT_EQ(0.0, middle.y) << bulge;
      } else {
        EXPECT_NEAR(5.0 * std::abs(bulge), std::abs(middle.y), 1e-9) << bulge;
      }
    }
  }
}

// A chord below 1e-6 is straight whatever its bulge: a half circle that short
// is as long as its chord.
TEST(PolyLineTolerances, AChordBelow1e6IsStraight) {
  for (const double factor : {kInside, kOutside}) {
    const double chord = factor * 1e-6;
    auto polyline = KxMakeObject<CKxPolyLine>(std::vector<PlineVertex>{{0, 0, 0, 1.0}, {chord, 0, 0, 0}});
    EXPECT_NEAR(factor == kInside ? chord : KX_PI_2 * chord, polyline->GetLength(), 1e-15) << factor;
  }
}

// A distance up to 1e-4 past a segment's end still names that segment, and
// past the last one is still on the polyline.
TEST(PolyLineTolerances, DistancesWithin1e4PastAnEndNameThatSegment) {
  for (const double factor : {kInside, kOutside}) {
    const bool inside = factor == kInside;
    EXPECT_EQ(inside ? 0 : 1, Corner()->GetSegmentAtDist(10.0 + factor * 1e-4)) << factor;
    KxPoint3d point;
    EXPECT_EQ(inside, Corner()->GetPointAtDist(20.0 + factor * 1e-4, point) != FALSE) << factor;
  }
}

// A point within 1e-6 of a segment has a distance along the polyline.
TEST(PolyLineTolerances, APointWithin1e6OfASegmentHasADistance) {
  for (const double factor : {kInside, kOutside}) {
    for (const KxPoint3d& off : {KxPoint3d{4, factor * 1e-6, 0}, KxPoint3d{10 + factor * 1e-6, 6, 0}}) {
      double distance = -1.0;
      const bool found = Corner()->GetDistAtPoint(off, distance) != FALSE;
      EXPECT_EQ(factor == kInside, found) << off.x << " " << off.y;
      if (found) {
        EXPECT_NEAR(off.x < 5 ? 4.0 : 16.0, distance, 1e-9);
      }
    }
  }
}

// A vertex list appended to another shares the joint vertex when the two
// meet within 1e-8; a little farther apart, both vertices stay.
TEST(PolyLineTolerances, ListsMeetingWithin1e8ShareTheirJoint) {
  for (const double factor : {kInside, kOutside}) {
    std::vector<PlineVertex> target{{0, 0, 0, 0}, {1, 0, 0, 0}};
    const std::vector<PlineVertex> source{{1 + factor * 1e-8, 0, 0, 0}, {2, 0, 0, 0}};
    AppendVertexList(target, source);
    EXPECT_EQ(factor < 1.0 ? 3u : 4u, target.size()) << factor;
  }
}

// A break whose first point lies within 1e-6 of the start leaves two
// vertices at one point: the polyline is erased; a little farther, it keeps
// that short piece.
TEST(PolyLineTolerances, ABreakWithin1e6OfTheStartLeavesNothingThere) {
  for (const double factor : {kInside, kOutside}) {
    SCOPED_TRACE(factor);
    auto polyline = Corner();
    CKxFigure* self = polyline.get();
    CKxFigure* made = nullptr;
    ASSERT_TRUE(polyline->Break(self, {factor * 1e-6, 0, 0}, {5, 0, 0}, made));
    const KxObjectRef<CKxFigure> held(made);
    EXPECT_NE(nullptr, made);
    if (factor < 1.0) {
      EXPECT_EQ(nullptr, self);
    } else {
      EXPECT_EQ(polyline.get(), self);
      EXPECT_EQ(2u, polyline->GetVertices().size());
    }
  }
}

// Polylines join in the x-y plane only: an extrusion within 1e-8 of the z
// axis on each coordinate is that plane.
TEST(PolyLineTolerances, AnExtrusionWithin1e8OfTheZAxisJoins) {
  for (const double factor : {kInside, kOutside}) {
    const auto polyline = KxMakeObject<CKxPolyLine>(std::vector<PlineVertex>{{0, 0, 0, 0}, {1, 0, 0, 0}});
    const auto other = KxMakeObject<CKxPolyLine>(std::vector<PlineVertex>{{1, 0, 0, 0}, {2, 0, 0, 0}});
    other->SetExtrusionValue({factor * 1e-8, 0, 1});
    EXPECT_EQ(factor < 1.0, polyline->JoinFigure(*other, 1e-6)) << factor;
    EXPECT_EQ(factor < 1.0 ? 3u : 2u, polyline->GetVertices().size()) << factor;
  }
}

// A closed polyline whose last vertex lies within 1e-8 of its first samples
// no closing segment (as if the two were one point); a little farther
// apart, the closing segment adds its point.
TEST(PolyLineTolerances, ALastVertexWithin1e8OfTheFirstClosesWithoutASegment) {
  const auto samples = [](double apart) {
    const auto polyline = KxMakeObject<CKxPolyLine>(
        std::vector<PlineVertex>{{0, 0, 0, 0}, {10, 0, 0, 0}, {10, 10, 0, 0}, {apart, 0, 0, 0}}, kKxPlineClosed);
    std::unique_ptr<PointList> points;
    polyline->CalcSamplePoints(100.0, 0.0, points, FALSE);
    std::size_t count = 0;
    for (auto it = points->begin(); it != points->end(); ++it) ++count;
    return count;
  };
  const std::size_t joined = samples(0.0);
  EXPECT_EQ(joined, samples(kInside * 1e-8));
  EXPECT_LT(joined, samples(kOutside * 1e-8));
}

}  // namespace
