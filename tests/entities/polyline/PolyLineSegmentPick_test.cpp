// Which segment lies under a point, strict and loose, measured on the drawn
// shape: an arc segment counts by its arc, not by its chord.

#include <gtest/gtest.h>

#include <vector>

#include "core/object/ObjectRef.h"
#include "entities/polyline/PolyLine.h"

namespace {

struct PickCase {
  const char* name;
  KxPoint3d point;
  double tolerance;
  int strict;
  int loose;
};

void ExpectPicks(CKxPolyLine& polyline, const std::vector<PickCase>& cases) {
  for (const PickCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(polyline.GetSegmentAtPoint(c.point, c.tolerance, true), c.strict);
    EXPECT_EQ(polyline.GetSegmentAtPoint(c.point, c.tolerance, false), c.loose);
  }
}

TEST(PolyLineSegmentPick, AnArcSegmentCountsByItsArc) {
  // A straight run to (10, 0), the half circle below (10, 0) - (20, 0)
  // (centre (15, 0), radius 5), then straight on to (30, 0).
  CKxPolyLine polyline(
      {PlineVertex(0, 0, 0, 0), PlineVertex(10, 0, 0, 1), PlineVertex(20, 0, 0, 0), PlineVertex(30, 0, 0, 0)});
  ExpectPicks(polyline, {
                            {"on the arc's lowest point", {15, -5, 0}, 0.01, 1, 1},
                            {"just inside the arc", {15, -4.95, 0}, 0.1, 1, 1},
                            {"beyond the tolerance of the arc", {15, -6, 0}, 0.1, -1, 1},
                            // On the chord, far from the arc: the chord is no part of the drawn shape.
                            {"on the arc's chord", {15, 0, 0}, 0.1, -1, 1},
                            {"beside the first segment", {4, 0.05, 0}, 0.1, 0, 0},
                            {"on the vertex between two segments", {10, 0, 0}, 0.01, 0, 0},
                            {"on the last segment", {25, 0, 0}, 0.01, 2, 2},
                            {"beyond the last end", {33, 0, 0}, 0.1, -1, 2},
                        });
}

TEST(PolyLineSegmentPick, AClosedPolylinesClosingSegmentIsTheLastVertexs) {
  CKxPolyLine triangle({PlineVertex(0, 0, 0, 0), PlineVertex(10, 0, 0, 0), PlineVertex(10, 10, 0, 0)}, kKxPlineClosed);
  ExpectPicks(triangle, {{"beside the diagonal", {5, 5.05, 0}, 0.1, 2, 2}});
}

TEST(PolyLineSegmentPick, SplinedOrWithoutAPieceGivesNone) {
  CKxPolyLine polyline({PlineVertex(0, 0, 0, 0), PlineVertex(10, 0, 0, 0), PlineVertex(10, 10, 0, 0)});
  for (const DWORD flag : {1u, 2u, 4u}) {
    polyline.SetSplineFlagValue(flag);
    EXPECT_EQ(polyline.GetSegmentAtPoint({5, 0, 0}, 1.0, false), -1) << flag;
  }
  EXPECT_EQ(CKxPolyLine({PlineVertex(1, 1, 0, 0)}).GetSegmentAtPoint({1, 1, 0}, 1.0, false), -1);
  EXPECT_EQ(CKxPolyLine().GetSegmentAtPoint({1, 1, 0}, 1.0, false), -1);
}

TEST(PolyLineSegmentPick, AnotherExtrusionIsPickedInWorldCoordinates) {
  // On the extrusion (0, 0, -1) the object x axis is the world's -x.
  CKxPolyLine polyline({PlineVertex(0, 0, 0, 0), PlineVertex(-10, 0, 0, 0), PlineVertex(-10, 10, 0, 0)});
  polyline.SetExtrusionValue({0, 0, -1});
  EXPECT_EQ(polyline.GetSegmentAtPoint({-5, 0.05, 0}, 0.1, true), 0);
  EXPECT_EQ(polyline.GetSegmentAtPoint({-10.05, 5, 0}, 0.1, true), 1);
}

}  // namespace
