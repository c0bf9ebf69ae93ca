// Where a polyline with bulges meets a line, an arc, a circle, an ellipse and
// another polyline, asked both ways round; none of them in a document.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "core/geometry/Constants.h"
#include "core/object/ObjectRef.h"
#include "entities/arc/Arc.h"
#include "entities/circle/Circle.h"
#include "entities/ellipse/Ellipse.h"
#include "entities/line/Line.h"
#include "entities/polyline/PolyLine.h"
#include "tests/entities/common/GeometryTestSupport.h"

namespace {

using quarn::test::Crossings;
using quarn::test::ExpectPoints;

// (0, 0) to (10, 0) as the half circle below its chord (centre (5, 0),
// radius 5), then straight up to (10, 10).
KxObjectRef<CKxPolyLine> Hook() {
  return KxMakeObject<CKxPolyLine>(
      std::vector<PlineVertex>{PlineVertex(0, 0, 0, 1), PlineVertex(10, 0, 0, 0), PlineVertex(10, 10, 0, 0)});
}

KxObjectRef<CKxFigure> Ellipse(const KxPoint3d& centre, double major, double minor) {
  auto ellipse = KxMakeObject<CKxEllipse>();
  ellipse->SetCenterValue(centre);
  ellipse->SetAxesValue(0.0, major, minor);
  ellipse->SetAnglesValue(0.0, KX_2PI);
  return KxObjectRef<CKxFigure>(ellipse.release());
}

// The closed circle of centre (5, -3) and radius 5 as two half-circle bulges.
KxObjectRef<CKxFigure> BulgeCircle() {
  return KxObjectRef<CKxFigure>(new CKxPolyLine({PlineVertex(5, -8, 0, 1), PlineVertex(5, 2, 0, 1)}, kKxPlineClosed));
}

struct CrossCase {
  const char* name;
  std::function<KxObjectRef<CKxFigure>()> other;
  int mode;
  std::vector<KxPoint3d> expected;
};

TEST(PolyLineIntersect, EveryKindIsCrossedSegmentBySegmentBothWaysRound) {
  const double h = std::sqrt(8.19);               // circles (5, 0) r 5 and (5, -5) r 3 meet at y = -4.1
  const double k = std::sqrt(22.75);              // circles (5, 0) r 5 and (5, -3) r 5 meet at y = -1.5
  const double w = std::sqrt(5.0);                // circle (12, 5) r 3 meets x = 10 at y = 5 +- sqrt 5
  const double s = (82 - std::sqrt(244.0)) / 10;  // y = 2x - 18 meets the lower half circle
  const CrossCase cases[] = {
      {"a line through the arc twice",
       [] {
         return KxObjectRef<CKxFigure>(new CKxLine({-1, -3, 0}, {12, -3, 0}));
       },
       0,
       {{1, -3, 0}, {9, -3, 0}}},
      {"a line through the arc and the straight segment",
       [] {
         return KxObjectRef<CKxFigure>(new CKxLine({5, -8, 0}, {12, 6, 0}));
       },
       0,
       {{s, 2 * s - 18, 0}, {10, 2, 0}}},
      {"a line short of the arc meets it only extended",
       [] {
         return KxObjectRef<CKxFigure>(new CKxLine({-1, -3, 0}, {0, -3, 0}));
       },
       2,
       {{1, -3, 0}, {9, -3, 0}}},
      {"a line short of the arc, not extended",
       [] {
         return KxObjectRef<CKxFigure>(new CKxLine({-1, -3, 0}, {0, -3, 0}));
       },
       0,
       {}},
      {"an arc across the straight segment",
       [] {
         return KxObjectRef<CKxFigure>(new CKxArc({12, 5, 0}, 3, KX_PI_2, 3 * KX_PI_2));
       },
       0,
       {{10, 5 - w, 0}, {10, 5 + w, 0}}},
      {"a circle across the bulge arc",
       [] {
         return KxObjectRef<CKxFigure>(new CKxCircle({5, -5, 0}, 3));
       },
       0,
       {{5 - h, -4.1, 0}, {5 + h, -4.1, 0}}},
      {"an ellipse across the straight segment",
       [] {
         return Ellipse({10, 5, 0}, 4, 2);
       },
       0,
       {{10, 3, 0}, {10, 7, 0}}},
      {"a polyline of bulges across the bulge arc", BulgeCircle, 0, {{5 - k, -1.5, 0}, {5 + k, -1.5, 0}}},
  };
  // The line's results for modes 1 and 2 are the polyline's for 2 and 1.
  for (const CrossCase& c : cases) {
    SCOPED_TRACE(c.name);
    const auto hook = Hook();
    const KxObjectRef<CKxFigure> other = c.other();
    ExpectPoints(Crossings(*hook, *other, c.mode), c.expected);
    ExpectPoints(Crossings(*other, *hook, KxSwapIntersectMode(c.mode)), c.expected);
  }
}

TEST(PolyLineIntersect, NoCrossingsWhenSplinedOrOnAnotherExtrusion) {
  CKxLine line({-1, -3, 0}, {12, -3, 0});
  const auto splined = Hook();
  splined->SetSplineFlagValue(kKxSplineQuadratic);
  EXPECT_TRUE(Crossings(*splined, line, 0).empty());
  // Every low spline bit makes it splined, even where it draws as plain.
  splined->SetSplineFlagValue(1);
  EXPECT_TRUE(Crossings(*splined, line, 0).empty());

  const auto tilted = Hook();
  tilted->SetExtrusionValue({0, 1, 0});
  EXPECT_TRUE(Crossings(*tilted, line, 0).empty());
  EXPECT_TRUE(Crossings(line, *tilted, 0).empty());
}

TEST(PolyLineIntersect, AClosedPolylineCrossesOnItsClosingSegment) {
  // The triangle (0, 0), (10, 0), (10, 10), closed back along the diagonal.
  CKxPolyLine triangle({PlineVertex(0, 0, 0, 0), PlineVertex(10, 0, 0, 0), PlineVertex(10, 10, 0, 0)}, kKxPlineClosed);
  CKxLine line({0, 4, 0}, {4, 4, 0});
  ExpectPoints(Crossings(triangle, line, 0), {{4, 4, 0}});
  triangle.SetFlagValue(kKxPlineOpen);
  EXPECT_TRUE(Crossings(triangle, line, 0).empty());
}

}  // namespace
