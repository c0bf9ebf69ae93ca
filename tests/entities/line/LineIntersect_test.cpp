// Where a line meets lines, circles, arcs and ellipses, the option rule, and
// the hand-over to figures of other kinds.

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "core/geometry/ConicShape.h"
#include "core/geometry/Constants.h"
#include "core/geometry/Intersect2d.h"
#include "core/object/ObjectFactory.h"
#include "core/object/ObjectRef.h"
#include "tests/entities/line/LineTestSupport.h"

namespace {

using quarn::test::ExpectPoint;

// An arc, circle or ellipse as the line reads it.
class FakeConic : public CKxFigure {
 public:
  // The type code decides how the line treats the figure, and the shape supplies the geometry, so
  // the two are given separately.
  FakeConic(DWORD code, const KxConicShape& conic) : CKxFigure(code, u"KXFAKE"), shape(conic) {}
  std::optional<KxConicShape> GetConicShape() const override { return shape; }
  KxConicShape shape;
};

// A figure of another kind that records how it was asked.
class FakeOther : public KxEntityOperations {
 public:
  // The polyline code makes the line hand the crossing over; a curve code can be passed instead to
  // see that it does not.
  explicit FakeOther(DWORD code = kxTypePolyLine) : KxEntityOperations(code, u"KXFAKE") {}
  bool IntersectWith(CKxFigure& other, int mode, std::vector<CKxDoublePoint>& points, int testFlag, bool swapped,
                     int lastFlag) override {
    asked = &other;
    askedMode = mode;
    askedTest = testFlag;
    askedSwapped = swapped;
    askedLast = lastFlag;
    // A fixed point far from the test lines, which shows that the answer came from this figure and
    // reached the caller's list.
    points.emplace_back(7.0, 8.0, 9.0);
    return true;
  }
  bool Break(CKxFigure*&, const KxPoint3d&, const KxPoint3d&, CKxFigure*&) override { return false; }

  CKxFigure* asked = nullptr;
  // The markers start at -1, which is not a mode or flag used here, so a figure that was not asked
  // cannot look as if it was.
  int askedMode = -1;
  int askedTest = -1;
  bool askedSwapped = false;
  int askedLast = -1;
};

// Starts from an empty list, which is why the returned flag can be checked against whether any
// point was added. The last argument, 1, still lets the line hand the question over to the other
// figure.
std::vector<KxPoint3d> Cross(CKxLine& line, CKxFigure& other, int mode, int testFlag = 0, bool swapped = false) {
  std::vector<CKxDoublePoint> points;
  const bool found = line.IntersectWith(other, mode, points, testFlag, swapped, 1);
  std::vector<KxPoint3d> out;
  for (const CKxDoublePoint& point : points) out.push_back(point.ToPoint3d());
  EXPECT_EQ(found, !out.empty());
  return out;
}

void ExpectPoints(const std::vector<KxPoint3d>& actual, const std::vector<KxPoint3d>& expected) {
  // Must stop here on a size mismatch, since the loop indexes both lists. Points are compared in
  // order, so expected lists have to follow the order of the crossing routine.
  ASSERT_EQ(actual.size(), expected.size());
  for (size_t i = 0; i < actual.size(); ++i) ExpectPoint(actual[i], expected[i], 1e-9);
}

KxObjectRef<CKxLine> Line(const KxPoint3d& start, const KxPoint3d& end) { return KxMakeObject<CKxLine>(start, end); }

// --- two lines ----------------------------------------------------------------------

struct LineCase {
  const char* name;
  KxPoint3d start2;
  KxPoint3d end2;
  // Indexed by mode: 0 keeps both segments bounded, 1 extends this line, 2 extends the other, 3
  // extends both.
  std::vector<KxPoint3d> byMode[4];
};

// The line y = x meets x + y = 4 at (2, 2), past its own end, so modes 1 and 3 find it. The other
// line through (0.5, 0) and (2, -3) is y = 1 - 2x and meets y = x at x = 1/3, before its start, so
// modes 2 and 3 find it. A shared end point counts as inside both segments.
TEST(LineWithLine, TheOptionDecidesWhichSegmentsBound) {
  // This line: (0, 0, 0) - (1, 1, 0).
  const LineCase cases[] = {
      {"crossing inside both",
       {0, 1, 0},
       {1, 0, 0},
       {{{0.5, 0.5, 0}}, {{0.5, 0.5, 0}}, {{0.5, 0.5, 0}}, {{0.5, 0.5, 0}}}},
      {"crossing past this line's end", {0, 4, 0}, {4, 0, 0}, {{}, {{2, 2, 0}}, {}, {{2, 2, 0}}}},
      {"crossing past the other's end",
       {0.5, 0, 0},
       {2, -3, 0},
       {{}, {}, {{1.0 / 3, 1.0 / 3, 0}}, {{1.0 / 3, 1.0 / 3, 0}}}},
      {"meeting end to end", {1, 1, 0}, {3, 0, 0}, {{{1, 1, 0}}, {{1, 1, 0}}, {{1, 1, 0}}, {{1, 1, 0}}}},
      {"parallel", {0, 1, 0}, {1, 2, 0}, {{}, {}, {}, {}}},
  };
  for (const LineCase& c : cases) {
    for (int mode = 0; mode < 4; ++mode) {
      SCOPED_TRACE(std::string(c.name) + ", mode " + std::to_string(mode));
      const auto line = Line({0, 0, 0}, {1, 1, 0});
      const auto other = Line(c.start2, c.end2);
      ExpectPoints(Cross(*line, *other, mode), c.byMode[mode]);
    }
  }
}

TEST(LineWithLine, CrossingLinesAboveThePlaneMeetAtTheirHeight) {
  const auto line = Line({0, 0, 5}, {4, 4, 5});
  const auto other = Line({0, 4, 5}, {4, 0, 5});
  ExpectPoints(Cross(*line, *other, 0), {{2, 2, 5}});
}

// The lines pass each other one unit apart in z. Test flag 0 demands a real meeting in space; flag
// 1 ignores z and takes the height from the line that is asked.
TEST(LineWithLine, SkewLinesMeetOnlyInThePlaneTest) {
  const auto line = Line({0, 0, 0}, {4, 0, 0});
  const auto other = Line({2, -1, 1}, {2, 1, 1});
  EXPECT_TRUE(Cross(*line, *other, 0, 0).empty());
  // In the x-y plane they cross at x = 2, at the height of this line.
  ExpectPoints(Cross(*line, *other, 0, 1), {{2, 0, 0}});
}

TEST(LineWithLine, LinesOnOtherExtrusionsNeverMeet) {
  const auto line = Line({0, 0, 0}, {1, 1, 0});
  const auto other = Line({0, 1, 0}, {1, 0, 0});
  // These two segments cross at (0.5, 0.5) when their extrusions agree, and mode 3 is the most
  // permissive, so only the reversed extrusion can rule the crossing out.
  other->SetExtrusionValue({0, 0, -1});
  std::vector<CKxDoublePoint> points{CKxDoublePoint(1, 2, 3)};
  EXPECT_FALSE(line->IntersectWith(*other, 3, points, 0, false, 0));
  EXPECT_EQ(points.size(), 1u);  // what was there stays
}

// --- circles, arcs, ellipses -------------------------------------------------------------

KxConicShape Circle(double radius) {
  KxConicShape shape;
  shape.a = shape.b = radius;
  return shape;
}

KxConicShape Arc(double radius, double start, double end) {
  KxConicShape shape = Circle(radius);
  // Angles are in radians, counterclockwise from the x axis. A start larger than the end means
  // that the arc runs through angle 0.
  shape.start = start;
  shape.end = end;
  return shape;
}

KxConicShape Ellipse(double a, double b) {
  KxConicShape shape;
  shape.a = a;
  shape.b = b;
  // Gives the ellipse a full turn, so that crossings on either side count even when the curve is
  // bounded.
  shape.end = KX_2PI;
  return shape;
}

// The crossings of the infinite line with the circle, in the routine's order.
std::vector<KxPoint3d> CircleRoutine(const KxPoint3d& p0, const KxPoint3d& p1, double radius) {
  KxPoint3d x1;
  KxPoint3d x2;
  // The order of two crossings is the routine's own business, so expected values come from the
  // same routine instead of being written out in a fixed order.
  const int count = KxIntersectLineCircle2d(p0, p1, KxPoint3d{}, radius, x1, x2);
  std::vector<KxPoint3d> all{x1, x2};
  // Drops the points the routine did not set: none are left for a miss, one for a tangent.
  all.resize(static_cast<size_t>(count));
  // The routine works in the plane, so the height is filled in from the line, as the line does for
  // its own results.
  for (KxPoint3d& point : all) point.z = p0.z;
  return all;
}

struct ConicCase {
  const char* name;
  DWORD code;
  KxConicShape shape;
  KxPoint3d start;
  KxPoint3d end;
  int mode;
  std::vector<KxPoint3d> expected;
};

TEST(LineWithConic, TheOptionDecidesWhichCurveAndSegmentBound) {
  const auto through = CircleRoutine({-5, 0, 0}, {5, 0, 0}, 2);
  ASSERT_EQ(through.size(), 2u);
  const auto ellipse = [] {
    KxPoint3d x1, x2;
    KxIntersectLineEllipse2d({-5, 0, 0}, {5, 0, 0}, KxPoint3d{}, 0.0, 4, 2, x1, x2);
    return std::vector<KxPoint3d>{x1, x2};
  }();
  // The half segment runs from x = 0 to 5 and holds only the crossing at (4, 0). It is picked by
  // sign, since either output may carry it.
  const KxPoint3d ellipsePositive = ellipse[0].x > 0 ? ellipse[0] : ellipse[1];
  // Mode 1 extends the line and mode 2 the curve. The line along the x axis meets the circle at
  // angles 0 and pi, both outside an arc from 1.0 to 2.0, so only modes 2 and 3 find them. The arc
  // from 2 pi - 0.5 to 0.5 passes through angle 0 and keeps (2, 0) but not (-2, 0). A tangent
  // gives one point, not two.
  const ConicCase cases[] = {
      {"circle, through the centre", kxTypeCircle, Circle(2), {-5, 0, 0}, {5, 0, 0}, 3, through},
      {"circle, tangent", kxTypeCircle, Circle(2), {-5, 2, 0}, {5, 2, 0}, 3, {{0, 2, 0}}},
      {"circle, segment inside, mode 0", kxTypeCircle, Circle(2), {-1, 0, 0}, {1, 0, 0}, 0, {}},
      {"circle, segment inside, mode 1",
       kxTypeCircle,
       Circle(2),
       {-1, 0, 0},
       {1, 0, 0},
       1,
       CircleRoutine({-1, 0, 0}, {1, 0, 0}, 2)},
      {"circle, missed", kxTypeCircle, Circle(2), {-5, 3, 0}, {5, 3, 0}, 3, {}},
      {"arc missing both, mode 0", kxTypeArc, Arc(2, 1.0, 2.0), {-5, 0, 0}, {5, 0, 0}, 0, {}},
      {"arc missing both, mode 1", kxTypeArc, Arc(2, 1.0, 2.0), {-5, 0, 0}, {5, 0, 0}, 1, {}},
      {"arc missing both, mode 2", kxTypeArc, Arc(2, 1.0, 2.0), {-5, 0, 0}, {5, 0, 0}, 2, through},
      {"arc missing both, mode 3", kxTypeArc, Arc(2, 1.0, 2.0), {-5, 0, 0}, {5, 0, 0}, 3, through},
      {"arc over the positive x axis", kxTypeArc, Arc(2, KX_2PI - 0.5, 0.5), {-5, 0, 0}, {5, 0, 0}, 0, {{2, 0, 0}}},
      {"ellipse, mode 0", kxTypeEllipse, Ellipse(4, 2), {-5, 0, 0}, {5, 0, 0}, 0, ellipse},
      {"ellipse, half segment, mode 0", kxTypeEllipse, Ellipse(4, 2), {0, 0, 0}, {5, 0, 0}, 0, {ellipsePositive}},
      {"ellipse, half segment, mode 1", kxTypeEllipse, Ellipse(4, 2), {0, 0, 0}, {5, 0, 0}, 1, ellipse},
      {"ellipse, half segment, mode 2", kxTypeEllipse, Ellipse(4, 2), {0, 0, 0}, {5, 0, 0}, 2, {ellipsePositive}},
  };
  for (const ConicCase& c : cases) {
    SCOPED_TRACE(c.name);
    const auto line = Line(c.start, c.end);
    const auto conic = KxMakeObject<FakeConic>(c.code, c.shape);
    ExpectPoints(Cross(*line, *conic, c.mode), c.expected);
  }
}

// The segment test against an ellipse allows 5e-4 of path: a crossing past
// the line's end by the factor times 2.5e-4 (the way there and back) is on
// the segment just inside and off it just outside.
TEST(LineWithConic, AnEllipseCrossingWithin5e4OfPathPastTheEndIsOnTheSegment) {
  for (const double factor : {0.9, 1.1}) {
    SCOPED_TRACE(factor);
    // With factor 0.9 the line ends 2.25e-4 short of the crossing, which adds 4.5e-4 of path and
    // is accepted. With 1.1 it is 2.75e-4 short, adds 5.5e-4 and is refused.
    const auto line = Line({0, 0, 0}, {4.0 - factor * 2.5e-4, 0, 0});
    const auto ellipse = KxMakeObject<FakeConic>(kxTypeEllipse, Ellipse(4, 2));
    const auto points = Cross(*line, *ellipse, 0);
    if (factor < 1.0) {
      // The result is the point on the curve itself, not the line's end at x = 3.999775; the
      // comparison is fine enough to tell them apart.
      ExpectPoints(points, {{4, 0, 0}});
    } else {
      EXPECT_TRUE(points.empty());
    }
  }
}

TEST(LineWithConic, CrossingsTakeTheLinesHeightUnlessSwapped) {
  const auto line = Line({-5, 0, 3}, {5, 0, 3});
  const auto circle = KxMakeObject<FakeConic>(kxTypeCircle, Circle(2));
  for (const KxPoint3d& point : Cross(*line, *circle, 3, 0, false)) EXPECT_EQ(point.z, 3.0);
  // When swapped, the line answers on behalf of the other figure, so it leaves the height at 0
  // instead of putting in its own.
  for (const KxPoint3d& point : Cross(*line, *circle, 3, 0, true)) EXPECT_EQ(point.z, 0.0);
}

TEST(LineWithConic, AFigureOfACurveCodeWithoutItsShapeIsNotCrossed) {
  const auto line = Line({-5, 0, 0}, {5, 0, 0});
  // The circle code alone settles the matter: with no shape to read there is no crossing, and the
  // figure is not asked either, although it could answer.
  const auto shapeless = KxMakeObject<FakeOther>(kxTypeCircle);
  EXPECT_TRUE(Cross(*line, *shapeless, 3).empty());
  EXPECT_EQ(shapeless->asked, nullptr);
}

// --- hand-over --------------------------------------------------------------------------

TEST(LineHandOver, AnotherKindIsAskedWithTheRolesExchanged) {
  // Modes 1 and 2 say which of the two figures is extended, so they trade places when the roles
  // do. Modes 0 and 3 treat both alike and stay.
  const int exchanged[] = {0, 2, 1, 3};
  for (int mode = 0; mode < 4; ++mode) {
    const auto line = Line({0, 0, 0}, {1, 1, 0});
    const auto other = KxMakeObject<FakeOther>();
    std::vector<CKxDoublePoint> points;
    // The test flag is passed on as it is, swapped turns from false to true, and the last flag
    // drops from 1 to 0 to tell the other figure that this is already a hand-over.
    EXPECT_TRUE(line->IntersectWith(*other, mode, points, 1, false, 1));
    EXPECT_EQ(other->asked, line.get());
    EXPECT_EQ(other->askedMode, exchanged[mode]);
    EXPECT_EQ(other->askedTest, 1);
    EXPECT_TRUE(other->askedSwapped);
    EXPECT_EQ(other->askedLast, 0);
    EXPECT_EQ(points.size(), 1u);
  }
}

// A kind that hands every crossing back to the figure it is asked about.
class HandsBack : public KxEntityOperations {
 public:
  HandsBack() : KxEntityOperations(kxTypePolyLine, u"KXFAKE") {}
  bool IntersectWith(CKxFigure& other, int mode, std::vector<CKxDoublePoint>& points, int testFlag, bool swapped,
                     int) override {
    ++asked;
    // A plain figure has no crossing operation, so the cast checks for one before the question
    // goes back.
    auto* operations = dynamic_cast<KxEntityOperations*>(&other);
    // Ignores the last flag it was given and turns swapped round again, so this class does nothing
    // to end the exchange; the line has to.
    return operations && operations->IntersectWith(*this, mode, points, testFlag, !swapped, 0);
  }
  bool Break(CKxFigure*&, const KxPoint3d&, const KxPoint3d&, CKxFigure*&) override { return false; }
  int asked = 0;
};

TEST(LineHandOver, TwoKindsHandingBackAndForthStop) {
  const auto line = Line({0, 0, 0}, {1, 1, 0});
  const auto other = KxMakeObject<HandsBack>();
  EXPECT_TRUE(Cross(*line, *other, 0).empty());
  EXPECT_GT(other->asked, 0);
  // A loose upper bound: the exact number of rounds does not matter, only that the recursion ends.
  // The check above makes sure that a hand-over took place at all.
  EXPECT_LE(other->asked, 8);
}

// A bare figure offers neither a curve shape nor a crossing operation, so even mode 3 finds
// nothing and the call simply returns no points.
TEST(LineHandOver, AFigureWithoutCrossingsGivesNone) {
  const auto line = Line({0, 0, 0}, {1, 1, 0});
  const auto plain = KxMakeObject<CKxFigure>();
  EXPECT_TRUE(Cross(*line, *plain, 3).empty());
}

}  // namespace
