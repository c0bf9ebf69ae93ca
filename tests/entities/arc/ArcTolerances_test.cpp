// The arc's tolerances, each pinned from both sides: a case just inside and
// one just outside it.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/object/ObjectRef.h"
#include "entities/arc/Arc.h"

namespace {

constexpr double kInside = 0.9;
constexpr double kOutside = 1.1;

std::vector<CKxDoublePoint> Meet(CKxArc& arc, CKxArc& other) {
  std::vector<CKxDoublePoint> points;
  if (!arc.IntersectWith(other, 0, points, 1, false, 1)) points.clear();
  return points;
}

// Two arcs of one circle (centre and radius within 1e-8) meet where one ends
// and the other starts, within 1e-5 of angle; else they do not meet there.
TEST(ArcTolerances, ArcsOfOneCircleMeetWhereOneEndsAndTheOtherStarts) {
  struct Case {
    const char* name;
    KxPoint3d centre;
    double radius;
    double start;
  };
  for (const double factor : {kInside, kOutside}) {
    for (const Case& c :
         {Case{"radius", {0, 0, 0}, 1.0 + factor * 1e-8, 1.0}, Case{"centre", {0, factor * 1e-8, 0}, 1.0, 1.0},
          Case{"touch angle", {0, 0, 0}, 1.0, 1.0 + factor * 1e-5}}) {
      auto arc = KxMakeObject<CKxArc>(KxPoint3d{0, 0, 0}, 1.0, 0.0, 1.0);
      auto other = KxMakeObject<CKxArc>(c.centre, c.radius, c.start, 2.0);
      const auto points = Meet(*arc, *other);
      const bool atTheJoint = std::any_of(points.begin(), points.end(), [](const CKxDoublePoint& p) {
        return std::abs(p.x - std::cos(1.0)) < 1e-6 && std::abs(p.y - std::sin(1.0)) < 1e-6;
      });
      EXPECT_EQ(factor == kInside, atTheJoint) << c.name << " " << factor;
    }
  }
}

// An arc whose start and end lie within 1e-7 of each other has no samples.
TEST(ArcTolerances, AnArcOfASweepBelow1e7HasNoSamples) {
  for (const double factor : {kInside, kOutside}) {
    auto arc = KxMakeObject<CKxArc>(KxPoint3d{0, 0, 0}, 1.0, 1.0, 1.0 + factor * 1e-7);
    std::vector<KxPoint3d> points;
    arc->GetSamplePoints(64, 0.0, points);
    EXPECT_EQ(factor == kInside, points.empty()) << factor << " " << points.size();
  }
}

}  // namespace
