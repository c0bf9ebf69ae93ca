// The polyline's box passes over bulge arcs inside the box of its straight
// segments: the boxes stay, to the bit, what making and adding every segment
// gives, and an arc is passed over only when its own box lies strictly
// inside.

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <limits>
#include <random>
#include <span>
#include <vector>

#include "core/geometry/Bulge.h"
#include "core/geometry/Matrix.h"
#include "entities/polyline/PolyLineBox.h"
#include "entities/polyline/PolySegment.h"
#include "tests/support/BoxBits.h"

namespace {

using quarn::test::BoxBits;

// The box as it was worked out before arcs were passed over: every segment
// made and added in order.
C_extents EverySegmentBox(std::span<const PlineVertex> vertices, std::size_t segmentCount, const KxMatrix* toObject) {
  const auto inObjectPlane = [&](std::size_t index) {
    const KxPoint3d point = vertices[index].GetPoint();
    return toObject ? KxMatrix::TransformPoint(*toObject, point) : point;
  };
  C_extents box;
  KxPoint3d from = segmentCount ? inObjectPlane(0) : KxPoint3d{};
  for (std::size_t index = 0; index < segmentCount; ++index) {
    const KxPoint3d to = inObjectPlane((index + 1) % vertices.size());
    const double bulge = vertices[index].bulge;
    if (KxIsStraightBulge(bulge)) {
      C_extents::AddPoint(box, from);
      C_extents::AddPoint(box, to);
    } else {
      KxMakePolySegment(from, to, bulge).AddToBox(box);
    }
    from = to;
  }
  return box;
}

constexpr double kBulges[] = {0.0,  1e-7,   -1e-7,   9.99e-7, -9.99e-7, 1e-6, -1e-6, 1.01e-6, -1.01e-6,
                              1e-3, -1e-3,  0.3,     -0.3,    0.7,      -0.7, 0.999, -0.999,  1.0,
                              -1.0, 1.0001, -1.0001, 2.5,     -2.5,     1e3,  -1e3,  1e9,     -1e9};

// How a polyline of the table is laid out.
struct Layout {
  const char* name;
  double scale;   // of the vertex spread
  double offset;  // added to x and y
  bool grid;      // vertices on a grid: chords along the axes and diagonals
  int heights;    // 0: all at 0, 1: all at one elevation, 2: -0 and +0 mixed, 3: random
  bool extruded;
};

constexpr Layout kLayouts[] = {
    {"flat", 1.0, 0.0, false, 0, false},           {"flat grid", 1.0, 0.0, true, 0, false},
    {"elevated", 1.0, 0.0, false, 1, false},       {"signed zero heights", 1.0, 0.0, true, 2, false},
    {"random heights", 1.0, 0.0, false, 3, false}, {"far away", 1.0, 1e6, false, 0, false},
    {"far grid", 0.5, -3e7, true, 1, false},       {"tiny", 1e-9, 0.0, false, 0, false},
    {"huge", 1e12, 0.0, false, 0, false},          {"extruded", 1.0, 2.0, false, 1, true},
    {"extruded grid", 1.0, 0.0, true, 0, true},
};

std::vector<PlineVertex> MakeVertices(const Layout& layout, std::mt19937& random) {
  std::uniform_real_distribution<double> unit(0.0, 1.0);
  std::vector<PlineVertex> vertices(2 + random() % 19);
  const double elevation = 0.25 + unit(random);
  for (std::size_t v = 0; v < vertices.size(); ++v) {
    // Like a drawing's polylines: striding along x, wandering in y.
    double x = 0.1 * static_cast<double>(v) + 0.05 * unit(random);
    double y = unit(random);
    if (layout.grid) {
      x = std::floor(x * 10.0) / 10.0;
      y = static_cast<double>(random() % 3) / 2.0;
    }
    double z = 0.0;
    if (layout.heights == 1) z = elevation;
    if (layout.heights == 2) z = random() % 2 ? -0.0 : 0.0;
    if (layout.heights == 3) z = unit(random);
    const double bulge = random() % 3 ? kBulges[random() % std::size(kBulges)] : 0.0;
    vertices[v] = PlineVertex(layout.offset + layout.scale * x, layout.offset + layout.scale * y, z, bulge);
  }
  // A vertex on its neighbour (a chord of 0) or just beside it.
  const std::size_t at = random() % vertices.size();
  const std::size_t next = (at + 1) % vertices.size();
  const double nudge = random() % 2 ? 0.0 : 1e-6 * layout.scale;
  vertices[next] = PlineVertex(vertices[at].x + nudge, vertices[at].y, vertices[at].z, vertices[next].bulge);
  return vertices;
}

TEST(PolyLineBox, IsTheBoxOfEverySegmentBitForBit) {
  std::mt19937 random(20261230);
  KxMatrix toWorld;
  KxMatrix toObject;
  KxMatrix::FromExtrusion(KxVector{0.3, -0.4, 0.866}, toWorld);
  ASSERT_TRUE(KxMatrix::Invert(toWorld, toObject));
  for (const Layout& layout : kLayouts) {
    for (int round = 0; round < 3000; ++round) {
      const std::vector<PlineVertex> vertices = MakeVertices(layout, random);
      const std::size_t segments = round % 2 ? vertices.size() : vertices.size() - 1;
      const KxMatrix* matrix = layout.extruded ? &toObject : nullptr;
      ASSERT_EQ(BoxBits(KxPolySegmentsBox(vertices, segments, matrix)),
                BoxBits(EverySegmentBox(vertices, segments, matrix)))
          << layout.name << ", round " << round;
    }
  }
}

TEST(PolyLineBox, EdgeCasesAreTheBoxOfEverySegment) {
  constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
  constexpr double kInfinity = std::numeric_limits<double>::infinity();
  struct Case {
    const char* name;
    std::vector<PlineVertex> vertices;
    bool closed;
  };
  // A frame of straight segments around an arc.
  const auto framed = [](double bulge, double x0, double y0, double x1, double y1) {
    return std::vector<PlineVertex>{{-1, -1, 0, 0}, {x0, y0, 0, bulge}, {x1, y1, 0, 0},
                                    {-1, 3, 0, 0},  {3, 3, 0, 0},       {3, -1, 0, 0}};
  };
  const Case cases[] = {
      {"empty", {}, false},
      {"one segment, an arc first", {{0, 0, 0, 0.3}, {1, 0, 0, 0}}, false},
      {"arc first of a closed frame", {{0, 0, 0, 0.5}, {1, 0, 0, 0}, {1, 1, 0, 0}, {0, 1, 0, 0}}, true},
      {"arc along x inside", framed(0.3, 0, 1, 1, 1), true},
      {"arc along -x inside", framed(-0.3, 1, 1, 0, 1), true},
      {"arc along y inside", framed(0.3, 1, 0, 1, 1), true},
      {"arc on the frame's edge", framed(0.5, -1, 0, -1, 2), true},
      {"arc an ulp inside the frame's edge", framed(0.5, std::nextafter(-1.0, 0.0), 0, -1, 2), true},
      {"arc whose sagitta reaches the frame", framed(1.0, 0, 1, 2, 1), true},
      {"half circle", framed(1.0, 0, 1, 1, 1), true},
      {"more than half a circle", framed(1.5, 0.9, 1, 1, 1), true},
      {"full turn almost", framed(1e9, 0.9, 1, 1, 1), true},
      {"chord at a snapped angle", framed(0.3, 0, 1, 1, 1 + 5e-7), true},
      {"chord of 0 with a bulge", framed(0.3, 1, 1, 1, 1), true},
      {"bulge at the edge of straight", framed(1.01e-6, 0, 1, 2, 1), true},
      {"arc ends at different heights", {{-1, -1, 0, 0}, {0, 1, 0, 0.3}, {1, 1, 0.5, 0}, {3, 3, 0, 0}}, false},
      {"signed zero heights",
       {{-1, -1, -0.0, 0}, {0, 1, 0.0, 0.3}, {1, 1, -0.0, 0}, {3, 3, 0.0, 0}, {3, -1, -0.0, 0}},
       true},
      {"a NaN vertex after the arc", {{-1, -1, 0, 0}, {0, 1, 0, 0.3}, {1, 1, 0, 0}, {kNaN, 3, 0, 0}}, true},
      {"a NaN vertex first", {{kNaN, -1, 0, 0}, {0, 1, 0, 0.3}, {1, 1, 0, 0}, {3, 3, 0, 0}}, true},
      {"an infinite vertex", {{-kInfinity, -1, 0, 0}, {0, 1, 0, 0.3}, {1, 1, 0, 0}, {3, 3, 0, 0}}, true},
      // Its start angle, 5e-7, snaps to 0: the arc's start goes 5e-4 below
      // its vertex, past the frame.
      {"an end angle snapped back to 0",
       {{900, 1000 * std::sin(5e-7) - 2.5e-4, 0, 0},
        {1000 * std::cos(5e-7), 1000 * std::sin(5e-7), 0, 1.01e-6},
        {1000 * std::cos(4.54e-6), 1000 * std::sin(4.54e-6), 0, 0},
        {1100, 1, 0, 0},
        {1100, 1000 * std::sin(5e-7) - 2.5e-4, 0, 0}},
       true},
      // Passing over the first arc would make the second one's NaN the
      // box's first point.
      {"an arc first, then one that overflows",
       {{0, 0, 0, 0.3}, {1, 0, 0, 0.3}, {-1e300, 1e300, 0, 0}, {1e300, -1e300, 0, 0}},
       true},
      {"the last arc at a height of its own",
       {{-10, -10, 0, 0}, {10, 10, 0, 0.3}, {0, 0, 5, 0.3}, {1, 0, 5, 0}},
       false},
      {"huge coordinates", framed(1.01e-6, 1e300, 1e300, -1e300, 1e300), true},
  };
  for (const Case& c : cases) {
    const std::size_t segments = c.vertices.size() < 2 ? 0 : c.closed ? c.vertices.size() : c.vertices.size() - 1;
    EXPECT_EQ(BoxBits(KxPolySegmentsBox(c.vertices, segments, nullptr)),
              BoxBits(EverySegmentBox(c.vertices, segments, nullptr)))
        << c.name;
  }
}

// An arc said to be inside a box has its own box strictly inside it, for
// boxes a little wider than its chord and sagitta: by a few units in the
// last place of its coordinates up to its own size.
TEST(PolyLineBox, AnArcInsideHasItsBoxStrictlyInside) {
  std::mt19937 random(36);
  std::uniform_real_distribution<double> unit(-1.0, 1.0);
  constexpr double kUlps[] = {0.0, 1.0, 2.0, 8.0, 64.0};
  constexpr double kGrowths[] = {0.0, 1e-12, 1e-9, 1e-7, 1e-6, 1e-5, 1e-3, 0.1, 1.0};
  for (int round = 0; round < 20000; ++round) {
    const double scale = std::pow(10.0, static_cast<double>(random() % 13) - 6.0);
    const double offset = random() % 3 ? 0.0 : std::pow(10.0, static_cast<double>(random() % 13)) * unit(random);
    const KxPoint3d p0{offset + scale * unit(random), offset + scale * unit(random), 0.0};
    // Chords of every direction, the axes and their snapping neighbours
    // among them.
    const double angle = random() % 2 ? unit(random) * 4.0 : (random() % 4) * 1.5707963267948966 + unit(random) * 1e-6;
    const double length = scale * (random() % 5 ? std::fabs(unit(random)) : 1e-6);
    const KxPoint3d p1{p0.x + length * std::cos(angle), p0.y + length * std::sin(angle), 0.0};
    const double bulge = kBulges[random() % std::size(kBulges)];
    C_extents arc;
    KxMakePolySegment(p0, p1, bulge).AddToBox(arc);
    C_extents lens;
    C_extents::AddPoint(lens, p0);
    C_extents::AddPoint(lens, p1);
    C_extents::Grow(lens, std::fabs(bulge) * KxDistance3d(p0, p1) / 2.0);
    const double last = std::nextafter(std::fabs(offset) + scale, INFINITY) - (std::fabs(offset) + scale);
    for (const double ulps : kUlps) {
      for (const double growth : kGrowths) {
        C_extents box = lens;
        C_extents::Grow(box, ulps * last + growth * length);
        if (!KxBulgeArcInside(box, p0, p1, bulge)) continue;
        EXPECT_LT(box.minX, arc.minX) << round;
        EXPECT_LT(box.minY, arc.minY) << round;
        EXPECT_GT(box.maxX, arc.maxX) << round;
        EXPECT_GT(box.maxY, arc.maxY) << round;
      }
    }
  }
}

// An arc's end point lies a rounding away from its vertex: with the
// vertex just inside the box of the straight segments and the end point
// just outside, the end point is kept.
TEST(PolyLineBox, AnEndPointPastItsVertexIsKept) {
  std::mt19937 random(2026);
  std::uniform_real_distribution<double> unit(-1.0, 1.0);
  constexpr double kArcBulges[] = {1.01e-6, -1.01e-6, 1e-3, 0.3, -0.3, 0.9, -2.5};
  for (int round = 0; round < 4000; ++round) {
    const KxPoint3d p0{unit(random), unit(random), 0.0};
    // Mostly chords along y, whose arcs bulge along x and whose end
    // directions lie near the x axis.
    const double angle = 1.5707963267948966 + unit(random) * (round % 2 ? 1e-5 : 0.5);
    const KxPoint3d p1{p0.x + std::cos(angle), p0.y + std::sin(angle), 0.0};
    const double bulge = kArcBulges[random() % std::size(kArcBulges)];
    const KxPolySegment segment = KxMakePolySegment(p0, p1, bulge);
    ASSERT_TRUE(segment.IsArc());
    const bool reversed = bulge < 0.0;
    const KxPoint3d& vertex = round % 4 < 2 ? (reversed ? p1 : p0) : (reversed ? p0 : p1);
    const double angleAt = round % 4 < 2 ? segment.startAngle : segment.endAngle;
    const KxPoint3d end = KxPolarPoint(segment.centre, angleAt, segment.radius);
    // The edge between vertex and end point, on the side the end point lies.
    const double edgeX = end.x > vertex.x ? std::nextafter(vertex.x, end.x) : std::nextafter(vertex.x, -INFINITY);
    if ((end.x > vertex.x) != (end.x > edgeX) || end.x == edgeX) continue;
    const double far = end.x > vertex.x ? -10.0 : 10.0;
    const std::vector<PlineVertex> vertices{{far, -10, 0, 0},   {edgeX, -10, 0, 0}, {p0.x, p0.y, 0, bulge},
                                            {p1.x, p1.y, 0, 0}, {edgeX, 10, 0, 0},  {far, 10, 0, 0}};
    ASSERT_EQ(BoxBits(KxPolySegmentsBox(vertices, vertices.size(), nullptr)),
              BoxBits(EverySegmentBox(vertices, vertices.size(), nullptr)))
        << "round " << round;
  }
}

// The room left for rounding, pinned from both sides: an arc whose lens
// comes within 5e-6 of the box's edge is not inside, one 1e-5 away is.
TEST(PolyLineBox, AnArcIsInsideOnlyWithRoomToSpare) {
  constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
  C_extents box;
  C_extents::AddXYZ(box, 0.0, 0.0, 0.0);
  C_extents::AddXYZ(box, 10.0, 10.0, 0.0);
  const C_extents empty;
  C_extents nanBox = box;
  nanBox.minX = kNaN;
  // The chord of 2 with bulge 0.3 turns its lens 0.3 below the chord
  // (radius 1.8167, a room of 7.3e-6).
  struct Case {
    const char* name;
    const C_extents& box;
    KxPoint3d p0;
    KxPoint3d p1;
    double bulge;
    bool inside;
  };
  const Case cases[] = {
      {"well inside", box, {4, 5, 0}, {6, 5, 0}, 0.3, true},
      {"lens 1e-5 above the bottom", box, {4, 0.3 + 1e-5, 0}, {6, 0.3 + 1e-5, 0}, 0.3, true},
      {"lens 5e-6 above the bottom", box, {4, 0.3 + 5e-6, 0}, {6, 0.3 + 5e-6, 0}, 0.3, false},
      {"chord 1e-5 below the top", box, {4, 10 - 1e-5, 0}, {6, 10 - 1e-5, 0}, 0.3, true},
      {"chord 5e-6 below the top", box, {4, 10 - 5e-6, 0}, {6, 10 - 5e-6, 0}, 0.3, false},
      {"lens toward the top", box, {6, 9.7 - 1e-5, 0}, {4, 9.7 - 1e-5, 0}, 0.3, true},
      {"lens 5e-6 from the top", box, {6, 9.7 - 5e-6, 0}, {4, 9.7 - 5e-6, 0}, 0.3, false},
      {"the same lens the other way round", box, {4, 9.7 - 5e-6, 0}, {6, 9.7 - 5e-6, 0}, -0.3, false},
      {"lens toward the left", box, {0.3 + 1e-5, 6, 0}, {0.3 + 1e-5, 4, 0}, 0.3, true},
      {"lens 5e-6 from the left", box, {0.3 + 5e-6, 6, 0}, {0.3 + 5e-6, 4, 0}, 0.3, false},
      {"lens 5e-6 from the right", box, {9.7 - 5e-6, 4, 0}, {9.7 - 5e-6, 6, 0}, 0.3, false},
      {"half circle", box, {4, 5, 0}, {6, 5, 0}, 1.0, true},
      {"more than half", box, {4, 5, 0}, {6, 5, 0}, 1.0001, false},
      {"ends at different heights", box, {4, 5, 0}, {6, 5, 1}, 0.3, false},
      {"a NaN end", box, {4, kNaN, 0}, {6, 5, 0}, 0.3, false},
      {"a NaN bulge", box, {4, 5, 0}, {6, 5, 0}, kNaN, false},
      {"a NaN box", nanBox, {4, 5, 0}, {6, 5, 0}, 0.3, false},
      {"an empty box", empty, {4, 5, 0}, {6, 5, 0}, 0.3, false},
  };
  for (const Case& c : cases) EXPECT_EQ(KxBulgeArcInside(c.box, c.p0, c.p1, c.bulge), c.inside) << c.name;
}

}  // namespace
