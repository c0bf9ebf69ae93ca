// The tolerances of the line's, the arc's and the ellipse's break, each
// pinned from both sides: break points that close together are one, and a break point that
// close to an end is at the end.

#include <gtest/gtest.h>

#include <cmath>

#include "core/object/ObjectRef.h"
#include "entities/arc/Arc.h"
#include "entities/ellipse/Ellipse.h"
#include "entities/line/Line.h"
#include "tests/entities/common/EntityTestSupport.h"

namespace {

constexpr double kInside = 0.9;
constexpr double kOutside = 1.1;

// What a break did.
enum class Outcome { kNothing, kTrimmed, kSplit, kErased };

Outcome Of(bool broke, const CKxFigure* piece) {
  if (!broke) return Outcome::kNothing;
  return piece != nullptr ? Outcome::kSplit : Outcome::kTrimmed;
}

class BreakTolerances : public quarn::test::EntityDrawing {
 protected:
  // Breaks the line (0,0)-(10,0) between x1 and x2.
  Outcome BreakLine(double x1, double x2) {
    CKxLine* line = AddToModel(new CKxLine({0, 0, 0}, {10, 0, 0}));
    CKxFigure* self = line;
    CKxFigure* piece = nullptr;
    const bool broke = line->Break(self, {x1, 0, 0}, {x2, 0, 0}, piece);
    const KxObjectRef<CKxFigure> held(piece);
    return Of(broke, piece);
  }

  // Breaks the unit arc from 0 to 2 between angles a1 and a2.
  Outcome BreakArc(double a1, double a2) {
    CKxArc* arc = AddToModel(new CKxArc({0, 0, 0}, 1.0, 0.0, 2.0));
    CKxFigure* self = arc;
    CKxFigure* piece = nullptr;
    const bool broke = arc->Break(self, {std::cos(a1), std::sin(a1), 0}, {std::cos(a2), std::sin(a2), 0}, piece);
    const KxObjectRef<CKxFigure> held(piece);
    return Of(broke, piece);
  }

  // Breaks the arc of the unit circle from 0 to 2, as an ellipse, between
  // angles a1 and a2.
  Outcome BreakEllipse(double a1, double a2) {
    CKxEllipse* ellipse = AddToModel(new CKxEllipse);
    ellipse->SetAxesValue(0.0, 1.0, 1.0);
    ellipse->SetAnglesValue(0.0, 2.0);
    CKxFigure* self = ellipse;
    CKxFigure* piece = nullptr;
    const bool broke = ellipse->Break(self, {std::cos(a1), std::sin(a1), 0}, {std::cos(a2), std::sin(a2), 0}, piece);
    const KxObjectRef<CKxFigure> held(piece);
    return ellipse->IsDeleted() ? Outcome::kErased : Of(broke, piece);
  }
};

// Both points within 1e-4 of each other at an end cut nothing; further
// apart they trim that end.
TEST_F(BreakTolerances, PointsWithin1e4OfEachOtherAtAnEndCutNothing) {
  for (const double factor : {kInside, kOutside}) {
    const Outcome expected = factor == kInside ? Outcome::kNothing : Outcome::kTrimmed;
    EXPECT_EQ(expected, BreakLine(0.0, factor * 1e-4)) << "line start " << factor;
    EXPECT_EQ(expected, BreakLine(10.0, 10.0 - factor * 1e-4)) << "line end " << factor;
    EXPECT_EQ(expected, BreakArc(0.0, factor * 1e-4)) << "arc start " << factor;
    EXPECT_EQ(expected, BreakArc(2.0, 2.0 - factor * 1e-4)) << "arc end " << factor;
  }
}

// A break point within the end tolerance of an end (1e-5 along the line,
// 1e-4 of angle on the arc, on the ellipse 1e-4 of angle at the start and
// 1e-5 at the end) trims; further in the figure is split in two.
TEST_F(BreakTolerances, APointWithinTheEndToleranceOfAnEndTrims) {
  for (const double factor : {kInside, kOutside}) {
    const Outcome expected = factor == kInside ? Outcome::kTrimmed : Outcome::kSplit;
    EXPECT_EQ(expected, BreakLine(factor * 1e-5, 5.0)) << "line start " << factor;
    EXPECT_EQ(expected, BreakLine(5.0, 10.0 - factor * 1e-5)) << "line end " << factor;
    EXPECT_EQ(expected, BreakArc(factor * 1e-4, 1.0)) << "arc start " << factor;
    EXPECT_EQ(expected, BreakArc(1.0, 2.0 - factor * 1e-4)) << "arc end " << factor;
    EXPECT_EQ(expected, BreakEllipse(factor * 1e-4, 1.0)) << "ellipse start " << factor;
    EXPECT_EQ(expected, BreakEllipse(1.0, 2.0 - factor * 1e-5)) << "ellipse end " << factor;
  }
}

// Both points within the end tolerance of the two ends erase the figure.
TEST_F(BreakTolerances, PointsWithinTheEndToleranceOfBothEndsErase) {
  for (const double factor : {kInside, kOutside}) {
    CKxLine* line = AddToModel(new CKxLine({0, 0, 0}, {10, 0, 0}));
    CKxFigure* self = line;
    CKxFigure* piece = nullptr;
    ASSERT_TRUE(line->Break(self, {factor * 1e-5, 0, 0}, {10.0 - factor * 1e-5, 0, 0}, piece)) << factor;
    const KxObjectRef<CKxFigure> held(piece);
    EXPECT_EQ(factor == kInside, line->IsDeleted() != FALSE) << "line " << factor;

    CKxArc* arc = AddToModel(new CKxArc({0, 0, 0}, 1.0, 0.0, 2.0));
    self = arc;
    piece = nullptr;
    const double a1 = factor * 1e-4;
    const double a2 = 2.0 - factor * 1e-4;
    ASSERT_TRUE(arc->Break(self, {std::cos(a1), std::sin(a1), 0}, {std::cos(a2), std::sin(a2), 0}, piece)) << factor;
    const KxObjectRef<CKxFigure> heldArc(piece);
    EXPECT_EQ(factor == kInside, arc->IsDeleted() != FALSE) << "arc " << factor;

    EXPECT_EQ(factor == kInside ? Outcome::kErased : Outcome::kSplit, BreakEllipse(factor * 1e-4, 2.0 - factor * 1e-4))
        << "ellipse " << factor;
  }
}

}  // namespace
