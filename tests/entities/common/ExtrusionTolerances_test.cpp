// Figures meet only on the same extrusion: each kind takes extrusions that
// differ by less than 1e-8 in every coordinate for the same, pinned from
// both sides.

#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

#include "core/geometry/Constants.h"
#include "core/object/ObjectRef.h"
#include "entities/arc/Arc.h"
#include "entities/circle/Circle.h"
#include "entities/ellipse/Ellipse.h"
#include "entities/face3d/3DFace.h"
#include "entities/line/Line.h"
#include "entities/polyface/PolyFace.h"
#include "entities/polyhatch/PolyHatch.h"
#include "entities/polyline/PolyLine.h"
#include "entities/rectangle/Rect.h"

namespace {

// The cases use 0.9 and 1.1 times this, close enough on either side that a tolerance changed by
// more than a tenth fails the test.
constexpr double kTolerance = 1e-8;

// A figure that a line along the x axis crosses.
struct Kind {
  const char* name;
  // A factory and not a figure, so each case gets a new one and nothing carries over from the case
  // before.
  std::function<KxObjectRef<CKxFigure>()> make;
};

// Built once, on first use. Each figure lies around the origin, well inside the test line's span
// from x = -2 to 2, so with matching extrusions a crossing is certain and only the extrusion can
// prevent it.
const std::vector<Kind>& Kinds() {
  static const std::vector<Kind> kinds{
      {"line",
       [] {
         return KxObjectRef<CKxFigure>(KxMakeObject<CKxLine>(KxPoint3d{0, -1, 0}, KxPoint3d{0, 1, 0}));
       }},
      {"arc",
       [] {
         // The right half of the unit circle, which the x axis crosses at (1, 0).
         return KxObjectRef<CKxFigure>(KxMakeObject<CKxArc>(KxPoint3d{0, 0, 0}, 1.0, -KX_PI_2, KX_PI_2));
       }},
      {"circle",
       [] {
         return KxObjectRef<CKxFigure>(KxMakeObject<CKxCircle>(KxPoint3d{0, 0, 0}, 1.0));
       }},
      {"polyline",
       [] {
         // The first segment crosses the axis at the origin; the second runs along y = 1 and never
         // meets it.
         return KxObjectRef<CKxFigure>(
             KxMakeObject<CKxPolyLine>(std::vector<PlineVertex>{{0, -1, 0, 0}, {0, 1, 0, 0}, {0.5, 1, 0, 0}}));
       }},
      {"rectangle",
       [] {
         return KxObjectRef<CKxFigure>(KxMakeObject<CKxRect>(KxPoint3d{-0.5, -0.5, 0}, 1.0, 1.0));
       }},
      {"ellipse",
       [] {
         auto ellipse = KxMakeObject<CKxEllipse>();
         // The minor length stays below the major, so the axes aren't exchanged.
         ellipse->SetAxesValue(0.0, 1.0, 0.5);
         return KxObjectRef<CKxFigure>(std::move(ellipse));
       }},
      {"3D face",
       [] {
         auto face = KxMakeObject<CKx3DFace>();
         face->SetCornersValue({KxPoint3d{-0.5, -0.5, 0}, {0.5, -0.5, 0}, {0.5, 0.5, 0}, {-0.5, 0.5, 0}});
         return KxObjectRef<CKxFigure>(std::move(face));
       }},
      {"polyface",
       [] {
         return KxObjectRef<CKxFigure>(KxMakeObject<CKxPolyFace>(
             std::vector<KxPoint3d>{{-0.5, -0.5, 0}, {0.5, -0.5, 0}, {0.5, 0.5, 0}, {-0.5, 0.5, 0}},
             std::vector<LONG>{1, 2, 3, 4, 1}));
       }},
      {"polyhatch",
       [] {
         auto hatch = KxMakeObject<CKxPolyHatch>();
         hatch->AppendBoundary({{-0.5, -0.5, 0, 0}, {0.5, -0.5, 0, 0}, {0.5, 0.5, 0, 0}, {-0.5, 0.5, 0, 0}}, 0, true);
         return KxObjectRef<CKxFigure>(std::move(hatch));
       }},
  };
  return kinds;
}

TEST(ExtrusionTolerances, EachKindMeetsALineWhoseExtrusionDiffersByLessThan1e8) {
  struct Case {
    KxPoint3d tilt;
    bool meets;
  };
  for (const Kind& kind : Kinds()) {
    // One case inside and one outside for each coordinate, the others left at zero, so a kind that
    // forgets to compare one coordinate fails on that coordinate's outside case.
    for (const Case& c : {Case{{0.9 * kTolerance, 0, 0}, true}, Case{{1.1 * kTolerance, 0, 0}, false},
                          Case{{0, 0.9 * kTolerance, 0}, true}, Case{{0, 1.1 * kTolerance, 0}, false},
                          Case{{0, 0, -0.9 * kTolerance}, true}, Case{{0, 0, -1.1 * kTolerance}, false}}) {
      const auto figure = kind.make();
      const auto line = KxMakeObject<CKxLine>(KxPoint3d{-2, 0, 0}, KxPoint3d{2, 0, 0});
      // Only the line is tilted; the figure keeps the extrusion it was made with. Rounding in 1.0
      // + z is around 1e-16, far below the 1e-9 margin on either side of the tolerance.
      line->SetExtrusionValue({c.tilt.x, c.tilt.y, 1.0 + c.tilt.z});
      std::vector<CKxDoublePoint> points;
      // The cast to a reference throws if a figure has no KxEntityOperations, so such a kind fails
      // the test and is not passed over.
      auto& operations = dynamic_cast<KxEntityOperations&>(*figure);
      const bool met = operations.IntersectWith(*line, 0, points, 1, false, 1);
      // A meeting needs both a true result and at least one point; for the outside cases, either a
      // false result or an empty list is enough.
      EXPECT_EQ(c.meets, met && !points.empty())
          << kind.name << " tilt " << c.tilt.x << " " << c.tilt.y << " " << c.tilt.z;
    }
  }
}

}  // namespace
