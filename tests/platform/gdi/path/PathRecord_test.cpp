/*
 * Records moves, lines and Bézier curves in a KxPathRecord and checks what comes back: the raw
 * points and types, the flattened path, the split into figures and the polygon lists. Flattening
 * is judged by geometry, with OnCurve sampling the true curve and DistanceToSegment measuring how
 * far each sample lies from the lines. The polygon lists are then passed to KxRegionBands to check
 * that a path fills the expected pixels. The last test drives flattening past its point limit and
 * expects empty results.
 */
#include "platform/gdi/path/PathRecord.h"

#include "platform/gdi/region/RegionBands.h"
#include "platform/gdi/region/RegionCodes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace {

std::vector<POINT> PointsOf(const KxPathRecord& path) { return {path.Points().begin(), path.Points().end()}; }
std::vector<BYTE> TypesOf(const KxPathRecord& path) { return {path.Types().begin(), path.Types().end()}; }

TEST(PathRecord, RecordsPointsWithTheirTypes) {
  KxPathRecord path;
  EXPECT_TRUE(path.IsEmpty());
  path.CloseFigure();  // nothing to close
  EXPECT_TRUE(path.IsEmpty());
  path.MoveTo({1, 2});
  path.LineTo({5, 2});
  path.BezierTo({6, 3}, {6, 5}, {5, 6});
  path.CloseFigure();
  path.MoveTo({9, 9});
  path.LineTo({9, 12});
  EXPECT_EQ((std::vector<POINT>{{1, 2}, {5, 2}, {6, 3}, {6, 5}, {5, 6}, {9, 9}, {9, 12}}), PointsOf(path));
  // There is one type for each point, and closing adds no point: it sets PT_CLOSEFIGURE on the
  // last one, here the end of the curve.
  EXPECT_EQ((std::vector<BYTE>{PT_MOVETO, PT_LINETO, PT_BEZIERTO, PT_BEZIERTO, PT_BEZIERTO | PT_CLOSEFIGURE, PT_MOVETO,
                               PT_LINETO}),
            TypesOf(path));
  path.Clear();
  EXPECT_TRUE(path.IsEmpty());
  EXPECT_TRUE(path.Types().empty());
}

TEST(PathRecord, FlatteningKeepsLinesAndEndsCurvesOnTheirEndPoints) {
  KxPathRecord path;
  path.MoveTo({0, 0});
  path.LineTo({40, 0});
  path.BezierTo({60, 0}, {80, 20}, {80, 40});
  path.CloseFigure();
  path.MoveTo({100, 100});
  path.BezierTo({130, 70}, {170, 130}, {200, 100});
  const KxPathRecord flat = path.Flattened();
  const auto points = flat.Points();
  const auto types = flat.Types();
  // One line for each curve would give only five points, so six prove that at least one curve was
  // subdivided.
  ASSERT_GE(points.size(), 6u);
  EXPECT_EQ((POINT{0, 0}), points[0]);
  EXPECT_EQ(PT_MOVETO, types[0]);
  EXPECT_EQ((POINT{40, 0}), points[1]);
  // The search skips index 0, which is itself a move, and so finds where the second figure starts.
  const auto secondStart = std::find(types.begin() + 1, types.end(), PT_MOVETO);
  ASSERT_NE(types.end(), secondStart);
  const std::size_t split = static_cast<std::size_t>(secondStart - types.begin());
  EXPECT_EQ((POINT{80, 40}), points[split - 1]);
  EXPECT_EQ(PT_LINETO | PT_CLOSEFIGURE, types[split - 1]);
  EXPECT_EQ((POINT{100, 100}), points[split]);
  EXPECT_EQ((POINT{200, 100}), points.back());
  EXPECT_EQ(PT_LINETO, types.back());
  // Past the first point, only the one at split may be a move. The close flag is masked off
  // because the first figure's last point carries it.
  for (std::size_t i = 1; i < points.size(); ++i) {
    if (i != split) {
      EXPECT_EQ(PT_LINETO, types[i] & ~PT_CLOSEFIGURE) << i;
    }
    EXPECT_NE(points[i - 1], points[i]) << "a repeated point at " << i;
  }
}

// Samples of a curve fall between whole points, which POINT could not hold.
struct Vec {
  double x, y;
};

// Evaluates the cubic by its Bernstein weights, which sum to 1. At t = 0.5 they are 1/8, 3/8, 3/8
// and 1/8.
Vec OnCurve(POINT p0, POINT p1, POINT p2, POINT p3, double t) {
  const double s = 1 - t;
  const double a = s * s * s, b = 3 * s * s * t, c = 3 * s * t * t, d = t * t * t;
  return {a * p0.x + b * p1.x + c * p2.x + d * p3.x, a * p0.y + b * p1.y + c * p2.y + d * p3.y};
}

// Projects p onto the line through a and b, then clamps to the segment. For p (5, 3), a (0, 0) and
// b (4, 0), t is 20 / 16 = 1.25 and becomes 1, so the distance is measured to b. When a equals b,
// t is 0, which avoids dividing by zero.
double DistanceToSegment(Vec p, POINT a, POINT b) {
  const double dx = b.x - a.x, dy = b.y - a.y;
  const double squared = dx * dx + dy * dy;
  const double t = squared == 0 ? 0 : std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / squared, 0.0, 1.0);
  return std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
}

TEST(PathRecord, FlattenedCurvesStayWithinTheirBound) {
  // Half a pixel of subdivision plus the rounding of each end to a whole
  // point (at most 0.71) bounds how far the curve strays from the lines; the
  // point counts catch a curve cut much finer or coarser than that needs.
  constexpr double kBound = 0.5 + std::numbers::sqrt2 / 2;
  const double k = 100 * 0.5522847498;  // a quarter circle of radius 100
  struct Curve {
    const char* what;
    POINT p0, c1, c2, end;
    // These bound the number of lines, one less than the number of points. Even a dot must give
    // one line, from its start to its equal end.
    std::size_t minPoints, maxPoints;
  };
  const Curve curves[] = {
      {"quarter circle", {100, 0}, {100, static_cast<LONG>(k)}, {static_cast<LONG>(k), 100}, {0, 100}, 12, 20},
      {"s-curve", {0, 0}, {300, 0}, {-200, 100}, {100, 100}, 20, 32},
      {"loop", {0, 0}, {200, 150}, {-200, 150}, {0, 0}, 24, 40},
      {"control points beyond the ends", {0, 0}, {-50, 0}, {150, 0}, {100, 0}, 4, 12},
      {"straight", {-30, 7}, {-10, 7}, {10, 7}, {30, 7}, 1, 1},
      {"a dot", {5, 5}, {5, 5}, {5, 5}, {5, 5}, 1, 1},
      {"long", {-400000, 0}, {-400000, 800000}, {400000, 800000}, {400000, 0}, 1500, 3000},
  };
  for (const Curve& c : curves) {
    SCOPED_TRACE(c.what);
    KxPathRecord path;
    path.MoveTo(c.p0);
    path.BezierTo(c.c1, c.c2, c.end);
    const KxPathRecord flat = path.Flattened();
    const auto points = flat.Points();
    ASSERT_FALSE(points.empty());
    EXPECT_EQ(c.p0, points.front());
    EXPECT_EQ(c.end, points.back());
    EXPECT_GE(points.size() - 1, c.minPoints);
    EXPECT_LE(points.size() - 1, c.maxPoints);
    // For each sample the nearest line counts, and worst keeps the largest of those distances. It
    // measures from curve to lines, not the other way round.
    double worst = 0;
    constexpr int kSamples = 20000;
    for (int i = 0; i <= kSamples; ++i) {
      const Vec p = OnCurve(c.p0, c.c1, c.c2, c.end, static_cast<double>(i) / kSamples);
      // A segment of no length at the first point gives a starting distance for the minimum.
      double nearest = DistanceToSegment(p, points[0], points[0]);
      for (std::size_t j = 1; j < points.size(); ++j) {
        nearest = std::min(nearest, DistanceToSegment(p, points[j - 1], points[j]));
      }
      worst = std::max(worst, nearest);
    }
    EXPECT_LE(worst, kBound);
  }
}

struct Figure {
  std::vector<POINT> points;
  bool closed;
  friend bool operator==(const Figure&, const Figure&) = default;
};

TEST(PathRecord, FiguresSplitAtMovesAndCloses) {
  KxPathRecord path;
  path.MoveTo({0, 0});  // a lone move: a figure of one point
  path.MoveTo({0, 0});
  path.LineTo({10, 0});
  path.LineTo({10, 10});
  path.CloseFigure();
  path.LineTo({20, 20});  // after a close without a move: a figure of its own
  path.LineTo({30, 20});
  path.MoveTo({5, 5});
  path.LineTo({6, 6});
  std::vector<Figure> figures;
  // The span is only a view, so its points are copied into the figure before the callback returns.
  path.ForEachFlattenedFigure([&](std::span<const POINT> points, bool closed) {
    figures.push_back({{points.begin(), points.end()}, closed});
  });
  const std::vector<Figure> expected = {
      {{{0, 0}}, false},
      {{{0, 0}, {10, 0}, {10, 10}}, true},
      {{{20, 20}, {30, 20}}, false},
      {{{5, 5}, {6, 6}}, false},
  };
  EXPECT_EQ(expected, figures);
  // Both vectors start with stale values to show that ToPolygons replaces their contents instead
  // of appending.
  std::vector<POINT> points{{99, 99}};
  std::vector<INT> counts{7};
  path.ToPolygons(points, counts);
  // The lone move is dropped, since one point makes no polygon and KxRegionBands::FromPolygons
  // refuses a count of one. Open and closed figures are listed alike.
  EXPECT_EQ((std::vector<INT>{3, 2, 2}), counts);
  EXPECT_EQ((std::vector<POINT>{{0, 0}, {10, 0}, {10, 10}, {20, 20}, {30, 20}, {5, 5}, {6, 6}}), points);
}

TEST(PathRecord, FilledPathsGiveTheRegionsOfTheirFigures) {
  // A rectangle drawn by lines and left open fills as the rectangle.
  KxPathRecord square;
  square.MoveTo({2, 3});
  square.LineTo({12, 3});
  square.LineTo({12, 9});
  square.LineTo({2, 9});
  std::vector<POINT> points;
  std::vector<INT> counts;
  square.ToPolygons(points, counts);
  EXPECT_EQ(KxRegionBands::FromRect({2, 3, 12, 9}), KxRegionBands::FromPolygons(points, counts, ALTERNATE));
  // A circle of four Béziers: its pixels lie within a pixel of the true circle.
  KxPathRecord circle;
  constexpr LONG kR = 60;
  // 60 * 0.5522847498 is 33.14, so k is 33.
  const auto k = static_cast<LONG>(std::lround(kR * 0.5522847498));
  circle.MoveTo({kR, 0});
  circle.BezierTo({kR, k}, {k, kR}, {0, kR});
  circle.BezierTo({-k, kR}, {-kR, k}, {-kR, 0});
  circle.BezierTo({-kR, -k}, {-k, -kR}, {0, -kR});
  circle.BezierTo({k, -kR}, {kR, -k}, {kR, 0});
  circle.CloseFigure();
  circle.ToPolygons(points, counts);
  // The four curves join end to start, so they form a single polygon.
  ASSERT_EQ(1u, counts.size());
  const auto disc = KxRegionBands::FromPolygons(points, counts, WINDING);
  ASSERT_TRUE(disc.has_value());
  for (LONG y = -kR - 3; y < kR + 3; ++y) {
    for (LONG x = -kR - 3; x < kR + 3; ++x) {
      const double r = std::hypot(x + 0.5, y + 0.5);
      // r is measured from the pixel's centre. Pixels within 1.5 of the circle may fall on either
      // side, so they are left unchecked.
      if (std::abs(r - kR) > 1.5) {
        EXPECT_EQ(r < kR, disc->Contains(x, y)) << x << "," << y;
      }
    }
  }
}

TEST(PathRecord, FlatteningBeyondThePointBoundIsRefused) {
  // Each of these curves spans millions of pixels and flattens to thousands of points.
  KxPathRecord path;
  path.MoveTo({-2000000000, 0});
  // If each curve adds at least 4096 points, this many pass the limit, whatever the remainder of
  // the division.
  const std::size_t curves = KxPathRecord::kMaxFlattenedPoints / 4096 + 16;
  for (std::size_t i = 0; i < curves; ++i) {
    // The sign flips the bulge and the end point together, so each curve runs across from where
    // the previous one ended, and the coordinates stay within a 32-bit LONG.
    const LONG sign = i % 2 == 0 ? 1 : -1;
    path.BezierTo({-2000000000, sign * 2000000000}, {2000000000, sign * 2000000000}, {2000000000 * sign, 0});
  }
  EXPECT_FALSE(path.TryFlattened().has_value());
  // TryFlattened reports the refusal as an empty optional, while Flattened gives an empty path.
  // ToPolygons clears what its outputs held.
  EXPECT_TRUE(path.Flattened().IsEmpty());
  std::vector<POINT> points{{1, 1}};
  std::vector<INT> counts{1};
  path.ToPolygons(points, counts);
  EXPECT_TRUE(points.empty());
  EXPECT_TRUE(counts.empty());
}

}  // namespace
