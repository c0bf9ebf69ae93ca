/*
 * Checks KxRegionBands, which holds a set of pixels as rectangles in bands, through construction
 * from rectangles and polygons, combination, offset, hit tests and span visits. Results are
 * compared with character pictures by PictureOf and RegionOfPicture, or with regions built another
 * way, which relies on equal sets having equal values. Random polygons are checked against
 * ReferenceInside, a slow per-pixel test, and then rebuilt at other offsets where the scan uses
 * different arithmetic. The remaining tests cover the ends of the LONG range, malformed input and
 * the limit on spans.
 */
#include "platform/gdi/region/RegionBands.h"

#include "platform/gdi/region/RegionCodes.h"
#include "tests/platform/gdi/region/RegionPicture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace {

// Right and bottom edges are exclusive, so the last pixel a region can hold is at kMax - 1.
constexpr LONG kMin = std::numeric_limits<LONG>::min();
constexpr LONG kMax = std::numeric_limits<LONG>::max();

KxRegionBands Rect(LONG l, LONG t, LONG r, LONG b) { return KxRegionBands::FromRect({l, t, r, b}); }

// Passes all the points as one polygon. A refusal fails the test but still returns an empty
// region, so the caller can carry on.
KxRegionBands Polygon(std::vector<POINT> points, int fillMode = ALTERNATE) {
  const INT counts[] = {static_cast<INT>(points.size())};
  auto region = KxRegionBands::FromPolygons(points, counts, fillMode);
  EXPECT_TRUE(region.has_value());
  return region.value_or(KxRegionBands{});
}

TEST(RegionBands, RectangleTakesItsCornersInEitherOrder) {
  const KxRegionBands r = Rect(2, 1, 5, 3);
  EXPECT_EQ(Rect(5, 3, 2, 1), r);
  EXPECT_EQ(Rect(5, 1, 2, 3), r);
  EXPECT_EQ((std::vector<std::string>{
                "......",
                "..###.",
                "..###.",
                "......",
            }),
            PictureOf(r, {0, 0, 6, 4}));
  EXPECT_EQ(SIMPLEREGION, r.Complexity());
  EXPECT_EQ((RECT{2, 1, 5, 3}), r.Box());
  // A rectangle without width or height loses its coordinates: {3, 1, 3, 9} has the box {0, 0, 0,
  // 0} and equals a default region.
  for (const RECT& empty : {RECT{3, 1, 3, 9}, RECT{0, 4, 9, 4}, RECT{0, 0, 0, 0}}) {
    const KxRegionBands e = KxRegionBands::FromRect(empty);
    EXPECT_TRUE(e.IsEmpty());
    EXPECT_EQ(NULLREGION, e.Complexity());
    EXPECT_EQ((RECT{0, 0, 0, 0}), e.Box());
    EXPECT_EQ(KxRegionBands{}, e);
  }
}

TEST(RegionBands, EveryCombineModeOnTwoOverlappingSquares) {
  const KxRegionBands a = Rect(0, 0, 4, 4);
  const KxRegionBands b = Rect(2, 2, 6, 6);
  struct Case {
    int mode;
    int complexity;
    std::vector<std::string> picture;
  };
  // The squares share the four pixels from (2, 2) to (3, 3). AND keeps just those, XOR drops them,
  // DIFF removes them from a, and COPY returns a and ignores b.
  const Case cases[] = {
      {RGN_AND, SIMPLEREGION, {"......", "......", "..##..", "..##..", "......", "......"}},
      {RGN_OR, COMPLEXREGION, {"####..", "####..", "######", "######", "..####", "..####"}},
      {RGN_XOR, COMPLEXREGION, {"####..", "####..", "##..##", "##..##", "..####", "..####"}},
      {RGN_DIFF, COMPLEXREGION, {"####..", "####..", "##....", "##....", "......", "......"}},
      {RGN_COPY, SIMPLEREGION, {"####..", "####..", "####..", "####..", "......", "......"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    const auto result = KxRegionBands::TryCombine(a, b, c.mode);
    ASSERT_TRUE(result.has_value());
    EXPECT_EQ(c.picture, PictureOf(*result, {0, 0, 6, 6}));
    EXPECT_EQ(c.complexity, result->Complexity());
    EXPECT_EQ(RegionOfPicture(c.picture), *result);  // canonical: equal sets, equal values
  }
  // The valid modes run from RGN_AND, 1, to RGN_COPY, 5, so 0 and 6 lie just outside on either
  // side.
  EXPECT_FALSE(KxRegionBands::TryCombine(a, b, 0).has_value());
  EXPECT_FALSE(KxRegionBands::TryCombine(a, b, 6).has_value());
  EXPECT_FALSE(KxRegionBands::IsCombineMode(0));
  EXPECT_TRUE(KxRegionBands::IsCombineMode(RGN_COPY));
}

TEST(RegionBands, ResultCodesOfCombinations) {
  struct Case {
    const char* what;
    KxRegionBands a;
    KxRegionBands b;
    int mode;
    int complexity;
  };
  // Edges are half-open: 0..2 and 2..4 share no pixel, so their AND is empty, yet their OR leaves
  // no gap and becomes one rectangle. Stacked rectangles of equal width merge the same way.
  // Squares that meet only at a corner stay two rectangles, hence COMPLEXREGION.
  const Case cases[] = {
      {"disjoint and", Rect(0, 0, 2, 2), Rect(5, 5, 7, 7), RGN_AND, NULLREGION},
      {"touching and", Rect(0, 0, 2, 2), Rect(2, 0, 4, 2), RGN_AND, NULLREGION},
      {"side by side or", Rect(0, 0, 2, 3), Rect(2, 0, 5, 3), RGN_OR, SIMPLEREGION},
      {"stacked or", Rect(0, 0, 4, 2), Rect(0, 2, 4, 9), RGN_OR, SIMPLEREGION},
      {"overlapping or of one width", Rect(0, 0, 4, 5), Rect(0, 3, 4, 9), RGN_OR, SIMPLEREGION},
      {"self xor", Rect(1, 1, 8, 8), Rect(1, 1, 8, 8), RGN_XOR, NULLREGION},
      {"self diff", Rect(1, 1, 8, 8), Rect(1, 1, 8, 8), RGN_DIFF, NULLREGION},
      {"diff by a cover", Rect(1, 1, 8, 8), Rect(0, 0, 9, 9), RGN_DIFF, NULLREGION},
      {"diff of a slice", Rect(0, 0, 8, 8), Rect(6, -1, 9, 9), RGN_DIFF, SIMPLEREGION},
      {"diff of a hole", Rect(0, 0, 8, 8), Rect(2, 2, 4, 4), RGN_DIFF, COMPLEXREGION},
      {"or of empties", KxRegionBands{}, KxRegionBands{}, RGN_OR, NULLREGION},
      {"copy of empty", KxRegionBands{}, Rect(0, 0, 3, 3), RGN_COPY, NULLREGION},
      {"diagonal or", Rect(0, 0, 2, 2), Rect(2, 2, 4, 4), RGN_OR, COMPLEXREGION},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(c.complexity, KxRegionBands::Combine(c.a, c.b, c.mode).Complexity());
  }
}

TEST(RegionBands, EqualSetsBuiltDifferentlyCompareEqual) {
  // An L built from two rectangles either way round, from a polygon, from
  // its pixels, and by cutting a square.
  const KxRegionBands wide = Rect(0, 0, 6, 2);
  const KxRegionBands tall = Rect(0, 0, 2, 6);
  const KxRegionBands l1 = KxRegionBands::Combine(wide, tall, RGN_OR);
  // Here the parts do not overlap and the lower one comes first, while l1 overlaps in the corner
  // square.
  const KxRegionBands l2 = KxRegionBands::Combine(Rect(0, 2, 2, 6), Rect(0, 0, 6, 2), RGN_OR);
  const KxRegionBands l3 = Polygon({{0, 0}, {6, 0}, {6, 2}, {2, 2}, {2, 6}, {0, 6}});
  // The last four rows are shorter than the first two, and the pixels beyond their ends count as
  // outside.
  const KxRegionBands l4 = RegionOfPicture({"######", "######", "##", "##", "##", "##"});
  const KxRegionBands l5 = KxRegionBands::Combine(Rect(0, 0, 6, 6), Rect(2, 2, 6, 6), RGN_DIFF);
  for (const KxRegionBands* other : {&l2, &l3, &l4, &l5}) EXPECT_EQ(l1, *other);
  // The L is stored as {0, 0, 6, 2} above {0, 2, 2, 6}, cut where the row's spans change.
  EXPECT_EQ(2u, l1.Rects().size());
  EXPECT_FALSE(l1 == wide);
  EXPECT_FALSE(l1 == KxRegionBands::Combine(l1, Rect(5, 5, 6, 6), RGN_OR));
  // The bands come top to bottom, left to right.
  const KxRegionBands two = KxRegionBands::Combine(Rect(4, 0, 6, 1), Rect(0, 0, 2, 3), RGN_OR);
  // The left rectangle is split at y = 1, because row 0 also holds the right one and row 1 does
  // not. Each band has a single set of spans for all its rows.
  EXPECT_EQ((std::vector<RECT>{{0, 0, 2, 1}, {4, 0, 6, 1}, {0, 1, 2, 3}}), two.Rects());
}

TEST(RegionBands, ContainsAndIntersectsAtTheEdges) {
  // A ring: 0..9 square with a 3..6 hole.
  const KxRegionBands ring = KxRegionBands::Combine(Rect(0, 0, 9, 9), Rect(3, 3, 6, 6), RGN_DIFF);
  struct Point {
    LONG x, y;
    bool inside;
  };
  // The outer edge takes in pixel 8 but not 9. The hole covers pixels 3 to 5, so 2 and 6 are
  // inside the ring again.
  for (const Point& p : {Point{0, 0, true}, Point{8, 8, true}, Point{9, 0, false}, Point{0, 9, false},
                         Point{-1, 4, false}, Point{2, 4, true}, Point{3, 4, false}, Point{5, 5, false},
                         Point{6, 5, true}, Point{4, 2, true}, Point{4, 6, true}, Point{4, 3, false}}) {
    SCOPED_TRACE(testing::Message() << p.x << "," << p.y);
    EXPECT_EQ(p.inside, ring.Contains(p.x, p.y));
  }
  struct Probe {
    RECT r;
    bool hits;
  };
  // The first probe is exactly the hole. Widening it by one pixel to the left, right or bottom
  // reaches the ring. {-5, -5, 1, 1} touches only pixel (0, 0), and {4, 4, 4, 9} has no width and
  // so hits nothing.
  for (const Probe& p :
       {Probe{{3, 3, 6, 6}, false}, Probe{{2, 3, 6, 6}, true}, Probe{{3, 3, 7, 6}, true}, Probe{{3, 3, 6, 7}, true},
        Probe{{9, 0, 12, 9}, false}, Probe{{-5, -5, 0, 0}, false}, Probe{{-5, -5, 1, 1}, true},
        Probe{{4, 4, 4, 9}, false}, Probe{{-9, 4, 20, 5}, true}, Probe{{8, 8, 100, 100}, true}}) {
    SCOPED_TRACE(testing::Message() << p.r.left << "," << p.r.top << "," << p.r.right << "," << p.r.bottom);
    EXPECT_EQ(p.hits, ring.Intersects(p.r));
  }
  EXPECT_EQ((RECT{0, 0, 9, 9}), ring.Box());
  EXPECT_EQ(COMPLEXREGION, ring.Complexity());
}

TEST(RegionBands, OffsetMovesEveryPixelOrRefusesAtTheRangeEnd) {
  const KxRegionBands ring = KxRegionBands::Combine(Rect(0, 0, 9, 9), Rect(3, 3, 6, 6), RGN_DIFF);
  KxRegionBands moved = ring;
  EXPECT_TRUE(moved.Offset(-10, 7));
  // The hole moves with the outline: its corner (3, 3) goes to (-7, 10).
  EXPECT_EQ(KxRegionBands::Combine(Rect(-10, 7, -1, 16), Rect(-7, 10, -4, 13), RGN_DIFF), moved);
  EXPECT_TRUE(moved.Offset(10, -7));
  EXPECT_EQ(ring, moved);

  KxRegionBands edge = Rect(kMax - 10, 0, kMax, 5);
  EXPECT_TRUE(edge.Offset(0, 0));
  // The right edge is already kMax, so one step further would overflow. The refusal must leave the
  // region as it was, which the next line checks.
  EXPECT_FALSE(edge.Offset(1, 0));
  EXPECT_EQ(Rect(kMax - 10, 0, kMax, 5), edge);
  KxRegionBands low = Rect(0, kMin, 5, kMin + 3);
  EXPECT_FALSE(low.Offset(0, -1));
  EXPECT_TRUE(low.Offset(0, 1));
  EXPECT_EQ(Rect(0, kMin + 1, 5, kMin + 4), low);
  KxRegionBands empty;
  // An empty region has no edge that could overflow, so even the largest offset succeeds.
  EXPECT_TRUE(empty.Offset(kMax, kMax));
  EXPECT_TRUE(empty.IsEmpty());
}

TEST(RegionBands, SpansVisitEveryRowAndClipToALimit) {
  const KxRegionBands region = KxRegionBands::Combine(Rect(0, 0, 3, 2), Rect(5, 1, 8, 3), RGN_OR);
  std::vector<std::vector<LONG>> all;
  region.ForEachSpan([&](LONG y, LONG x0, LONG x1) { all.push_back({y, x0, x1}); });
  // Spans come by row and then from left to right, with x1 exclusive. Row 1 crosses both
  // rectangles and gives two spans.
  EXPECT_EQ((std::vector<std::vector<LONG>>{{0, 0, 3}, {1, 0, 3}, {1, 5, 8}, {2, 5, 8}}), all);
  std::vector<std::vector<LONG>> clipped;
  region.ForEachSpanIn({2, 1, 6, 9}, [&](LONG y, LONG x0, LONG x1) { clipped.push_back({y, x0, x1}); });
  // The limit {2, 1, 6, 9} drops row 0, cuts 0..3 to 2..3 and 5..8 to 5..6. Its bottom may lie
  // beyond the region.
  EXPECT_EQ((std::vector<std::vector<LONG>>{{1, 2, 3}, {1, 5, 6}, {2, 5, 6}}), clipped);
  int calls = 0;
  region.ForEachSpanIn({3, 0, 5, 9}, [&](LONG, LONG, LONG) { ++calls; });  // only the gap
  region.ForEachSpanIn({0, 0, 0, 9}, [&](LONG, LONG, LONG) { ++calls; });
  EXPECT_EQ(0, calls);

  // A comb of many spans seen through many limits: the same spans as
  // cutting every span of every row by hand.
  KxRegionBands comb;
  // Fourteen teeth, two pixels wide with gaps of one, start and end at varying rows, so the region
  // has many bands with different spans.
  for (LONG x = 0; x < 40; x += 3) comb = KxRegionBands::Combine(comb, Rect(x, x % 7, x + 2, 9 + x % 5), RGN_OR);
  // The fixed seed makes a failing round repeat.
  std::mt19937 random(7);
  std::uniform_int_distribution<LONG> at(-3, 45);
  for (int round = 0; round < 200; ++round) {
    // The sides are drawn independently, so left may exceed right and top may exceed bottom. Such
    // limits must give no spans, and the loop below expects none for them.
    const RECT limit{at(random), at(random) / 3, at(random), at(random) / 3};
    std::vector<std::vector<LONG>> expected;
    comb.ForEachSpan([&](LONG y, LONG x0, LONG x1) {
      if (y < limit.top || y >= limit.bottom) return;
      const LONG a = std::max(x0, limit.left);
      const LONG b = std::min(x1, limit.right);
      if (a < b) expected.push_back({y, a, b});
    });
    std::vector<std::vector<LONG>> seen;
    comb.ForEachSpanIn(limit, [&](LONG y, LONG x0, LONG x1) { seen.push_back({y, x0, x1}); });
    ASSERT_EQ(expected, seen) << limit.left << "," << limit.top << "," << limit.right << "," << limit.bottom;
  }
}

TEST(RegionBands, FivePointedStarUnderBothFillModes) {
  // Each edge skips a vertex, so the outline crosses itself and winds twice around the middle.
  // ALTERNATE leaves that part empty and WINDING fills it: row 7 has a gap of four pixels in the
  // first picture and none in the second.
  const std::vector<POINT> star = {{10, 0}, {16, 19}, {1, 7}, {19, 7}, {4, 19}};
  const std::vector<std::string> alternate = {
      "....................",  //
      "....................",  //
      ".........##.........",  //
      ".........##.........",  //
      ".........##.........",  //
      "........####........",  //
      "........####........",  //
      "..######....######..",  //
      "...####......####...",  //
      "....###......###....",  //
      ".....##......##.....",  //
      "......#......#......",  //
      "......##....##......",  //
      "......###..###......",  //
      ".....##########.....",  //
      ".....###....###.....",  //
      ".....##......##.....",  //
      "....##........##....",  //
      "....#..........#....",  //
      "....................",  //
  };
  const std::vector<std::string> winding = {
      "....................",  //
      "....................",  //
      ".........##.........",  //
      ".........##.........",  //
      ".........##.........",  //
      "........####........",  //
      "........####........",  //
      "..################..",  //
      "...##############...",  //
      "....############....",  //
      ".....##########.....",  //
      "......########......",  //
      "......########......",  //
      "......########......",  //
      ".....##########.....",  //
      ".....###....###.....",  //
      ".....##......##.....",  //
      "....##........##....",  //
      "....#..........#....",  //
      "....................",  //
  };
  const RECT frame{0, 0, 20, 20};
  EXPECT_EQ(alternate, PictureOf(Polygon(star, ALTERNATE), frame));
  EXPECT_EQ(winding, PictureOf(Polygon(star, WINDING), frame));
  // Drawn the other way round the star winds -1 inside: the same pixels.
  const std::vector<POINT> reversed(star.rbegin(), star.rend());
  // Reversal negates the winding number but not whether it is zero, and it leaves the number of
  // crossings alone.
  EXPECT_EQ(winding, PictureOf(Polygon(reversed, WINDING), frame));
  EXPECT_EQ(alternate, PictureOf(Polygon(reversed, ALTERNATE), frame));
}

TEST(RegionBands, RectanglePolygonGivesTheRectanglesPixels) {
  // The rectangle from kMin to kMax is 2^32 - 1 wide, more than a LONG holds, so a polygon scan
  // must not take differences of its coordinates in 32 bits.
  for (const RECT& r : {RECT{0, 0, 1, 1}, RECT{2, 3, 9, 4}, RECT{-7, -5, 3, 8}, RECT{-100000, 5, 100000, 6},
                        RECT{kMin, kMin, kMax, kMax}, RECT{kMax - 3, kMin, kMax, kMin + 2}}) {
    SCOPED_TRACE(testing::Message() << r.left << "," << r.top << "," << r.right << "," << r.bottom);
    const KxRegionBands expected = KxRegionBands::FromRect(r);
    const POINT tl{r.left, r.top}, tr{r.right, r.top}, br{r.right, r.bottom}, bl{r.left, r.bottom};
    for (int mode : {ALTERNATE, WINDING}) {
      EXPECT_EQ(expected, Polygon({tl, tr, br, bl}, mode));  // clockwise on the screen
      EXPECT_EQ(expected, Polygon({tl, bl, br, tr}, mode));  // anticlockwise
      EXPECT_EQ(expected, Polygon({br, bl, tl, tr}, mode));  // from another corner
    }
  }
}

TEST(RegionBands, PolygonsSharingEdgesNeverShareOrMissAPixel) {
  // A square cut along its diagonal, and an octagon cut into a fan around an
  // inner point: the pieces cover the whole exactly once.
  struct Partition {
    const char* what;
    std::vector<POINT> outline;
    // A negative x is a marker for cutting the outline along its diagonal; otherwise this is the
    // shared vertex of the fan.
    POINT centre;
  };
  const Partition partitions[] = {
      {"square on its diagonal", {{0, 0}, {13, 0}, {13, 9}, {0, 9}}, {-1, -1}},
      {"octagon fan", {{5, 0}, {12, 1}, {17, 6}, {16, 13}, {9, 17}, {3, 15}, {0, 9}, {1, 3}}, {8, 7}},
  };
  for (const Partition& p : partitions) {
    SCOPED_TRACE(p.what);
    std::vector<std::vector<POINT>> pieces;
    if (p.centre.x < 0) {
      pieces = {{p.outline[0], p.outline[1], p.outline[2]}, {p.outline[0], p.outline[2], p.outline[3]}};
    } else {
      for (std::size_t i = 0; i < p.outline.size(); ++i) {
        // The modulo joins the last vertex to the first, so the octagon gives eight triangles and
        // no gap.
        pieces.push_back({p.centre, p.outline[i], p.outline[(i + 1) % p.outline.size()]});
      }
    }
    KxRegionBands covered;
    for (const auto& piece : pieces) {
      const KxRegionBands region = Polygon(piece);
      EXPECT_FALSE(region.IsEmpty());
      // Each piece is tested against the union of those before it, so the overlap check must come
      // before the piece is added.
      EXPECT_TRUE(KxRegionBands::Combine(covered, region, RGN_AND).IsEmpty()) << "a pixel is owned twice";
      covered = KxRegionBands::Combine(covered, region, RGN_OR);
    }
    // With no overlaps found, equality with the whole outline shows that the pieces leave no pixel
    // out and add none.
    EXPECT_EQ(Polygon(p.outline), covered) << "a pixel is left out";
  }
}

// Whether the centre of pixel (x, y) lies inside, counting every crossing of
// the row through the centre that lies at or left of the centre.
bool ReferenceInside(const std::vector<std::vector<POINT>>& polygons, int fillMode, LONG x, LONG y) {
  // Parity decides ALTERNATE. For WINDING, each crossing adds 1 when its edge runs down the screen
  // and subtracts 1 when it runs up.
  int crossings = 0;
  int winding = 0;
  for (const auto& polygon : polygons) {
    for (std::size_t i = 0; i < polygon.size(); ++i) {
      POINT p = polygon[i];
      POINT q = polygon[(i + 1) % polygon.size()];
      // A horizontal edge lies on a whole y and cannot cross a centre line at y + 0.5. Skipping it
      // also keeps dy from being zero.
      if (p.y == q.y) continue;
      const int direction = q.y > p.y ? 1 : -1;
      // The direction is taken before the swap, which puts the upper end in p so that dy is
      // positive and the inequality below keeps its sense.
      if (direction < 0) std::swap(p, q);
      // The row's centre line is y + 0.5: crossed when p.y < y + 0.5 < q.y.
      if (!(p.y <= y && y < q.y)) continue;
      // xi <= x + 0.5 with xi = p.x + (y + 0.5 - p.y) (q.x - p.x) / (q.y - p.y), times 2 (q.y - p.y).
      const std::int64_t dy = q.y - p.y;
      // Integers keep the comparison exact. For an edge from (0, 0) to (4, 2) and row 0, dy is 2
      // and lhs is 4, which stands for a crossing at x = 1. Pixel 0 gives 2 on the right side, so
      // the crossing is not counted; pixel 1 gives 6, so it is.
      const std::int64_t lhs = 2 * std::int64_t{p.x} * dy + (2 * std::int64_t{y} + 1 - 2 * p.y) * (q.x - p.x);
      // A crossing exactly on the centre counts. With an edge shared by two polygons, that gives
      // the pixel to one of them and not to both.
      if (lhs <= (2 * std::int64_t{x} + 1) * dy) {
        ++crossings;
        winding += direction;
      }
    }
  }
  return fillMode == ALTERNATE ? crossings % 2 == 1 : winding != 0;
}

TEST(RegionBands, RandomPolygonsMatchAPerPixelReference) {
  std::mt19937 random(31);
  // Coordinates run from -12 to 40, and the frame adds a margin, so a pixel set outside the
  // polygons' extent would show.
  std::uniform_int_distribution<LONG> coordinate(-12, 40);
  std::uniform_int_distribution<int> vertices(3, 9);
  std::uniform_int_distribution<int> polygonCount(1, 3);
  const RECT frame{-14, -14, 42, 42};
  for (int round = 0; round < 300; ++round) {
    // Up to three polygons go into one region, and they may overlap, cross themselves or repeat
    // points.
    std::vector<std::vector<POINT>> polygons(static_cast<std::size_t>(polygonCount(random)));
    std::vector<POINT> points;
    std::vector<INT> counts;
    for (auto& polygon : polygons) {
      polygon.resize(static_cast<std::size_t>(vertices(random)));
      for (POINT& p : polygon) p = {coordinate(random), coordinate(random)};
      points.insert(points.end(), polygon.begin(), polygon.end());
      counts.push_back(static_cast<INT>(polygon.size()));
    }
    for (int mode : {ALTERNATE, WINDING}) {
      SCOPED_TRACE(testing::Message() << "round " << round << " mode " << mode);
      const auto region = KxRegionBands::FromPolygons(points, counts, mode);
      ASSERT_TRUE(region.has_value());
      std::vector<std::string> expected;
      for (LONG y = frame.top; y < frame.bottom; ++y) {
        std::string row;
        for (LONG x = frame.left; x < frame.right; ++x) row += ReferenceInside(polygons, mode, x, y) ? '#' : '.';
        expected.push_back(row);
      }
      ASSERT_EQ(expected, PictureOf(*region, frame));
      // The picture comparison checks the pixels. This one also checks that the bands are in the
      // same canonical form as a region built from the picture.
      ASSERT_EQ(RegionOfPicture(expected, {frame.left, frame.top}), *region);
      // Far out, where the scan takes its wide arithmetic, the same pixels.
      constexpr LONG kFar = LONG{1} << 30;
      std::vector<POINT> far = points;
      // The largest sum is 2^30 + 40, which still fits a LONG. Moving the region back afterwards
      // lets it be compared by value.
      for (POINT& p : far) p = {p.x + kFar, p.y - kFar};
      auto moved = KxRegionBands::FromPolygons(far, counts, mode);
      ASSERT_TRUE(moved.has_value());
      ASSERT_TRUE(moved->Offset(-kFar, kFar));
      ASSERT_EQ(*region, *moved);
      // Moved to the corners of the range in which few edges take 32-bit
      // arithmetic, and just past them, the same pixels.
      for (const POINT by : {POINT{16383 - 40, 16383 - 40}, POINT{-16383 + 12, -16383 + 12}, POINT{16384 - 40, 0},
                             POINT{-16384 + 12, 16383 - 40}}) {
        std::vector<POINT> shifted = points;
        // An offset of 16343 takes the largest possible coordinate, 40, to 16383, and 16344 takes
        // it to 16384. The negative offsets do the same for the smallest, -12.
        for (POINT& p : shifted) p = {p.x + by.x, p.y + by.y};
        auto back = KxRegionBands::FromPolygons(shifted, counts, mode);
        ASSERT_TRUE(back.has_value());
        ASSERT_TRUE(back->Offset(-by.x, -by.y));
        ASSERT_EQ(*region, *back);
      }
    }
  }
}

TEST(RegionBands, PolygonsOfExtremeSizeAreBuiltOrRefused) {
  // Steep edges over the whole range change their pixel rarely: few bands.
  const auto steep = Polygon({{0, kMin}, {3, kMax}, {40, kMax}, {37, kMin}});
  EXPECT_EQ((RECT{0, kMin, 40, kMax}), steep.Box());
  // Each slanted side moves only three pixels across the full height, so the bands change just a
  // few times.
  EXPECT_LE(steep.Rects().size(), 8u);
  EXPECT_TRUE(steep.Contains(2, 0));
  EXPECT_FALSE(steep.Contains(1, 0));  // the left edge passes just right of its centre
  // At the top the right side is near x = 37, and it reaches 40 only at the bottom.
  EXPECT_FALSE(steep.Contains(39, kMin));
  // The same tall sliver near x = 0 and far out along x: the crossings far out
  // need more than 64 bits, and the pixels must be the same moved ones.
  constexpr LONG kFarX = kMax - 20;
  const std::vector<POINT> sliver = {{0, kMin}, {7, kMax}, {12, kMax}, {4, kMin}};
  // The farthest point becomes 12 + kMax - 20 = kMax - 8, still inside the range.
  std::vector<POINT> farSliver = sliver;
  for (POINT& p : farSliver) p.x += kFarX;
  KxRegionBands near = Polygon(sliver, WINDING);
  const KxRegionBands far = Polygon(farSliver, WINDING);
  // Both sides of the sliver drift by several pixels, so a result of only a few rectangles would
  // mean that steps were lost.
  EXPECT_GT(near.Rects().size(), 4u);
  EXPECT_LE(near.Rects().size(), 32u);
  ASSERT_TRUE(near.Offset(kFarX, 0));
  EXPECT_EQ(near, far);
  // Long slanted edges across the whole range of few-edge arithmetic, and
  // across eight times that, give the pixels they give far out, where wider
  // arithmetic is taken.
  for (const LONG size : {16383, 131071}) {
    const std::vector<POINT> slants = {{-size, -size}, {size, size - 3}, {size - 1, size}, {-size, 7}, {5, -size + 1}};
    for (int mode : {ALTERNATE, WINDING}) {
      std::vector<POINT> moved = slants;
      // The shift by 2^29 leaves room for the larger size without overflow, and the Offset below
      // undoes it exactly.
      for (POINT& p : moved) p = {p.x + (LONG{1} << 29), p.y - (LONG{1} << 29)};
      KxRegionBands back = Polygon(moved, mode);
      ASSERT_TRUE(back.Offset(-(LONG{1} << 29), LONG{1} << 29));
      EXPECT_EQ(Polygon(slants, mode), back);
    }
  }
  // A diagonal over the whole range would need a band for each row.
  const POINT diagonal[] = {{kMin, kMin}, {kMax, kMax}, {kMin, kMax}};
  const INT three[] = {3};
  EXPECT_FALSE(KxRegionBands::FromPolygons(diagonal, three, ALTERNATE).has_value());
  // Malformed counts and modes.
  const POINT square[] = {{0, 0}, {4, 0}, {4, 4}, {0, 4}};
  struct Bad {
    const char* what;
    std::vector<INT> counts;
    int mode;
  };
  // Four points are given. Counts of {2, 3} are each acceptable but add up to 5, and {4, 0} has a
  // valid first count, so each entry and the running sum must be checked. ALTERNATE is 1 and
  // WINDING is 2, so modes 0 and 3 lie just outside.
  for (const Bad& bad : {Bad{"count of one", {1}, ALTERNATE}, Bad{"count of zero", {4, 0}, ALTERNATE},
                         Bad{"negative count", {-1}, WINDING}, Bad{"more than the points", {5}, ALTERNATE},
                         Bad{"sum beyond the points", {2, 3}, ALTERNATE}, Bad{"huge count", {0x7FFFFFFF}, WINDING},
                         Bad{"unknown mode", {4}, 0}, Bad{"mode three", {4}, 3}}) {
    SCOPED_TRACE(bad.what);
    EXPECT_FALSE(KxRegionBands::FromPolygons(square, bad.counts, bad.mode).has_value());
  }
  // Fewer points than given is fine; a two-point polygon is a line with no pixels.
  const INT two[] = {2};
  const auto line = KxRegionBands::FromPolygons(square, two, ALTERNATE);
  ASSERT_TRUE(line.has_value());
  EXPECT_TRUE(line->IsEmpty());
  // No polygons at all is valid input and gives an empty region, not a refusal.
  const auto none = KxRegionBands::FromPolygons({}, {}, WINDING);
  ASSERT_TRUE(none.has_value());
  EXPECT_TRUE(none->IsEmpty());
}

TEST(RegionBands, CombinationBeyondTheSpanBoundIsRefused) {
  // A comb of 2200 teeth cut by 2200 rows whose left ends alternate: each
  // row of the result differs from the next, so it would hold 2200 x 2200 spans.
  constexpr LONG kTeeth = 2200;
  std::vector<POINT> points;
  std::vector<INT> counts;
  for (LONG i = 0; i < kTeeth; ++i) {
    // Tooth i is the single column 2i over all the rows, and the odd columns stay empty.
    points.insert(points.end(), {{2 * i, 0}, {2 * i + 1, 0}, {2 * i + 1, kTeeth}, {2 * i, kTeeth}});
    counts.push_back(4);
  }
  const auto comb = KxRegionBands::FromPolygons(points, counts, ALTERNATE);
  ASSERT_TRUE(comb.has_value());
  // All teeth span the same rows, so the comb is one band with one rectangle for each tooth.
  EXPECT_EQ(static_cast<std::size_t>(kTeeth), comb->Rects().size());
  points.clear();
  counts.clear();
  for (LONG y = 0; y < kTeeth; ++y) {
    // Odd rows start at column 1 and so miss tooth 0. Neighbouring rows of the intersection
    // therefore differ, and no two can merge into one band.
    const LONG left = y % 2 == 0 ? 0 : 1;
    points.insert(points.end(), {{left, y}, {2 * kTeeth, y}, {2 * kTeeth, y + 1}, {left, y + 1}});
    counts.push_back(4);
  }
  const auto rows = KxRegionBands::FromPolygons(points, counts, ALTERNATE);
  ASSERT_TRUE(rows.has_value());
  // TryCombine reports the excess as an empty optional, while Combine turns it into an empty
  // region. A caller that must tell refusal from a truly empty result needs TryCombine.
  EXPECT_FALSE(KxRegionBands::TryCombine(*comb, *rows, RGN_AND).has_value());
  EXPECT_TRUE(KxRegionBands::Combine(*comb, *rows, RGN_AND).IsEmpty());
  // Within the bound the same combination is built.
  const auto few = KxRegionBands::TryCombine(*comb, KxRegionBands::FromRect({0, 0, 4 * kTeeth, 50}), RGN_AND);
  ASSERT_TRUE(few.has_value());
  // The 50 rows hold the same spans and merge into one band, so the result has 2200 rectangles and
  // not 50 times as many.
  EXPECT_EQ(static_cast<std::size_t>(kTeeth), few->Rects().size());
}

}  // namespace
