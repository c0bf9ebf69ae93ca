// Where arcs, circles, ellipses and lines meet, in every extend mode, each
// pair asked both ways round.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/geometry/Constants.h"
#include "core/object/ObjectRef.h"
#include "entities/arc/Arc.h"
#include "entities/circle/Circle.h"
#include "entities/ellipse/Ellipse.h"
#include "entities/line/Line.h"
#include "entities/point/Point.h"
#include "tests/entities/common/GeometryTestSupport.h"

namespace {

using quarn::test::Crossings;
using quarn::test::ExpectPoints;

constexpr double kHalfRoot3 = 0.8660254037844386;

KxObjectRef<CKxEllipse> Ellipse(const KxPoint3d& centre, double major, double minor, double start = 0.0,
                                double end = KX_2PI) {
  auto ellipse = KxMakeObject<CKxEllipse>();
  ellipse->SetCenterValue(centre);
  ellipse->SetAxesValue(0.0, major, minor);
  ellipse->SetAnglesValue(start, end);
  return ellipse;
}

TEST(ConicIntersect, UnitCirclesOneApartMeetAtTwoPointsWhateverTheirKinds) {
  const std::vector<KxPoint3d> both{{0.5, -kHalfRoot3, 0}, {0.5, kHalfRoot3, 0}};
  auto c1 = KxMakeObject<CKxCircle>(KxPoint3d{0, 0, 0}, 1.0);
  auto c2 = KxMakeObject<CKxCircle>(KxPoint3d{1, 0, 0}, 1.0);
  // Arcs over the whole turn but a sliver, so that no switch is needed.
  auto a1 = KxMakeObject<CKxArc>(KxPoint3d{0, 0, 0}, 1.0, 0.0, KX_2PI - 0.01);
  auto a2 = KxMakeObject<CKxArc>(KxPoint3d{1, 0, 0}, 1.0, 0.01, KX_2PI - 0.02);
  auto e1 = Ellipse({0, 0, 0}, 1.0, 1.0);
  auto e2 = Ellipse({1, 0, 0}, 1.0, 1.0);
  CKxFigure* firsts[] = {c1.get(), a1.get(), e1.get()};
  CKxFigure* seconds[] = {c2.get(), a2.get(), e2.get()};
  for (CKxFigure* first : firsts) {
    for (CKxFigure* second : seconds) {
      SCOPED_TRACE(CString(first->GetType() + u" x " + second->GetType()).ToUtf8());
      for (int mode = 0; mode <= 3; ++mode) {
        ExpectPoints(Crossings(*first, *second, mode), both);
        ExpectPoints(Crossings(*second, *first, mode), both);
      }
    }
  }
}

TEST(ConicIntersect, TheOptionKeepsThePointsOnTheFiguresItBounds) {
  auto circle = KxMakeObject<CKxCircle>(KxPoint3d{0, 0, 0}, 1.0);
  // Covers only the upper crossing with the circle around (1, 0).
  auto upper = KxMakeObject<CKxArc>(KxPoint3d{1, 0, 0}, 1.0, KX_PI_2, KX_PI);
  const std::vector<KxPoint3d> top{{0.5, kHalfRoot3, 0}};
  const std::vector<KxPoint3d> both{{0.5, -kHalfRoot3, 0}, {0.5, kHalfRoot3, 0}};
  ExpectPoints(Crossings(*circle, *upper, 0), top);
  ExpectPoints(Crossings(*circle, *upper, 1), top);
  ExpectPoints(Crossings(*circle, *upper, 2), both);
  ExpectPoints(Crossings(*circle, *upper, 3), both);
  // From the arc's side modes 1 and 2 mean the other figure.
  ExpectPoints(Crossings(*upper, *circle, 1), both);
  ExpectPoints(Crossings(*upper, *circle, 2), top);
  EXPECT_TRUE(Crossings(*circle, *upper, 4).empty());
}

TEST(ConicIntersect, ALineMeetsAnArcByTheExtendMode) {
  // The upper quarter arc from 45 to 135 degrees.
  auto arc = KxMakeObject<CKxArc>(KxPoint3d{0, 0, 0}, 1.0, KX_PI / 4, 3 * KX_PI / 4);
  const double x9 = std::sqrt(1 - 0.81);
  struct Case {
    const char* name;
    KxPoint3d start;
    KxPoint3d end;
    std::vector<KxPoint3d> byMode[4];
  };
  const Case cases[] = {
      // Both crossings on the segment, neither on the arc's sweep.
      {"below the sweep",
       {-2, -0.5, 0},
       {2, -0.5, 0},
       {{}, {}, {{-kHalfRoot3, -0.5, 0}, {kHalfRoot3, -0.5, 0}}, {{-kHalfRoot3, -0.5, 0}, {kHalfRoot3, -0.5, 0}}}},
      // Both crossings on the arc, beyond the short segment's ends.
      {"short of the arc",
       {-0.1, 0.9, 0},
       {0.1, 0.9, 0},
       {{}, {{-x9, 0.9, 0}, {x9, 0.9, 0}}, {}, {{-x9, 0.9, 0}, {x9, 0.9, 0}}}},
      // One crossing on both, the other on the arc only.
      {"half way",
       {-2, 0.9, 0},
       {0, 0.9, 0},
       {{{-x9, 0.9, 0}}, {{-x9, 0.9, 0}, {x9, 0.9, 0}}, {{-x9, 0.9, 0}}, {{-x9, 0.9, 0}, {x9, 0.9, 0}}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto line = KxMakeObject<CKxLine>(c.start, c.end);
    for (int mode = 0; mode <= 3; ++mode) {
      SCOPED_TRACE(mode);
      ExpectPoints(Crossings(*line, *arc, mode), c.byMode[mode]);
      // The arc hands the work to the line with the modes exchanged.
      ExpectPoints(Crossings(*arc, *line, KxSwapIntersectMode(mode)), c.byMode[mode]);
    }
  }
}

TEST(ConicIntersect, ACircleThroughFourPointsOfAnEllipseFindsAllFour) {
  // x^2 + y^2 = 2.5 meets x^2/4 + y^2 = 1 at (+-sqrt 2, +-sqrt 0.5).
  const double x = std::sqrt(2.0);
  const double y = std::sqrt(0.5);
  const std::vector<KxPoint3d> four{{-x, -y, 0}, {-x, y, 0}, {x, -y, 0}, {x, y, 0}};
  auto circle = KxMakeObject<CKxCircle>(KxPoint3d{0, 0, 0}, std::sqrt(2.5));
  auto ellipse = Ellipse({0, 0, 0}, 2.0, 1.0);
  ExpectPoints(Crossings(*circle, *ellipse, 0), four);
  ExpectPoints(Crossings(*ellipse, *circle, 0), four);
  // An elliptic arc over the upper half keeps the upper two unless extended.
  auto upper = Ellipse({0, 0, 0}, 2.0, 1.0, 0.0, KX_PI);
  ExpectPoints(Crossings(*circle, *upper, 0), {{-x, y, 0}, {x, y, 0}});
  ExpectPoints(Crossings(*circle, *upper, 2), four);
  ExpectPoints(Crossings(*upper, *circle, 1), four);
  // An arc of the circle over the right half.
  auto right = KxMakeObject<CKxArc>(KxPoint3d{0, 0, 0}, std::sqrt(2.5), -KX_PI_2 + KX_2PI, KX_PI_2);
  ExpectPoints(Crossings(*right, *ellipse, 0), {{x, -y, 0}, {x, y, 0}});
  ExpectPoints(Crossings(*ellipse, *right, 0), {{x, -y, 0}, {x, y, 0}});
}

TEST(ConicIntersect, ALineCrossesACircleAndAnEllipse) {
  auto line = KxMakeObject<CKxLine>(KxPoint3d{-3, 0, 0}, KxPoint3d{3, 0, 0});
  auto circle = KxMakeObject<CKxCircle>(KxPoint3d{0, 0, 0}, 1.0);
  auto ellipse = Ellipse({0, 0, 0}, 2.0, 1.0);
  ExpectPoints(Crossings(*line, *circle, 0), {{-1, 0, 0}, {1, 0, 0}});
  ExpectPoints(Crossings(*circle, *line, 0), {{-1, 0, 0}, {1, 0, 0}});
  ExpectPoints(Crossings(*ellipse, *line, 0), {{-2, 0, 0}, {2, 0, 0}});
}

TEST(ConicIntersect, FiguresOnOtherPlanesOrOfNoCrossingMeetNowhere) {
  auto circle = KxMakeObject<CKxCircle>(KxPoint3d{0, 0, 0}, 1.0);
  auto tilted = KxMakeObject<CKxCircle>(KxPoint3d{1, 0, 0}, 1.0);
  tilted->SetExtrusionValue({1, 0, 0});
  EXPECT_TRUE(Crossings(*circle, *tilted, 3).empty());
  auto far = KxMakeObject<CKxArc>(KxPoint3d{5, 0, 0}, 1.0, 0.0, 1.0);
  EXPECT_TRUE(Crossings(*circle, *far, 3).empty());
  auto point = KxMakeObject<CKxPoint>(KxPoint3d{1, 0, 0});
  EXPECT_TRUE(Crossings(*circle, *point, 3).empty());
}

TEST(ConicIntersect, ArcsOfOneCircleMeetWhereOneEndsAndTheOtherStarts) {
  auto first = KxMakeObject<CKxArc>(KxPoint3d{0, 0, 0}, 1.0, 0.0, KX_PI_2);
  auto second = KxMakeObject<CKxArc>(KxPoint3d{0, 0, 0}, 1.0, KX_PI_2, KX_PI);
  ExpectPoints(Crossings(*first, *second, 0), {{0, 1, 0}});
}

}  // namespace
