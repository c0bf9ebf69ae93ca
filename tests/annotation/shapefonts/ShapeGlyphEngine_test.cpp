// Each glyph code interpreted into strokes, and the programs that ask for
// more than they give.

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "annotation/shapefonts/ShapeFont.h"
#include "annotation/shapefonts/ShapeGlyphEngine.h"
#include "annotation/shapefonts/ShapeGlyphExtents.h"
#include "annotation/shapefonts/ShapeStrokeRecorder.h"

namespace {

constexpr double kTolerance = 1e-9;

ShxGlyph Glyph(std::uint16_t code, std::vector<std::uint8_t> program) {
  ShxGlyph glyph;
  glyph.used = 1;
  glyph.code = code;
  program.push_back(0);  // the end of the shape
  glyph.bytes = std::move(program);
  glyph.bytes.push_back(0);
  glyph.byteCount = static_cast<std::uint16_t>(glyph.bytes.size());
  return glyph;
}

struct Strokes {
  std::vector<ShxPolyline> lines;
  ShxPenState pen;
  ShxPoint origin;
  ShxGlyphFaults faults;
};

Strokes Interpret(const std::vector<std::uint8_t>& program, const ShxFont* font = nullptr, double factor = 1.0) {
  Strokes run;
  ShxStrokeRecorder recorder;
  ShxInterpretGlyph(font, Glyph(1, program), run.pen, run.origin, factor, recorder, &run.faults);
  run.lines = recorder.Polylines();
  return run;
}

void ExpectLine(const ShxPolyline& line, const std::vector<ShxVertex>& expected) {
  ASSERT_EQ(line.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_NEAR(line[i].x, expected[i].x, kTolerance) << i;
    EXPECT_NEAR(line[i].y, expected[i].y, kTolerance) << i;
    EXPECT_NEAR(line[i].bulge, expected[i].bulge, kTolerance) << i;
  }
}

TEST(ShapeGlyph, VectorBytesGoInTheSixteenDirections) {
  const std::vector<std::pair<std::uint8_t, ShxPoint>> table{
      {0x8C, {0, -8}},    {0x10, {1, 0}},    {0x11, {1, 0.5}},  {0x22, {2, 2}},   {0x13, {0.5, 1}},   {0x14, {0, 1}},
      {0x15, {-0.5, 1}},  {0x16, {-1, 1}},   {0x17, {-1, 0.5}}, {0x18, {-1, 0}},  {0x19, {-1, -0.5}}, {0x1A, {-1, -1}},
      {0x1B, {-0.5, -1}}, {0x1D, {0.5, -1}}, {0x1E, {1, -1}},   {0x1F, {1, -0.5}}};
  for (const auto& [byte, end] : table) {
    const Strokes run = Interpret({byte});
    ASSERT_EQ(run.lines.size(), 1u) << int(byte);
    ExpectLine(run.lines[0], {{0, 0, 0}, {end.x, end.y, 0}});
    EXPECT_NEAR(run.origin.x, end.x, kTolerance);
    EXPECT_NEAR(run.origin.y, end.y, kTolerance);
  }
}

TEST(ShapeGlyph, PenUpAndDownSplitRunsAndTheOriginAdvancesByTheFactor) {
  // Up, 2 right, down, 3 up, up, 1 right.
  const Strokes run = Interpret({2, 0x20, 1, 0x34, 2, 0x10}, nullptr, 2.0);
  ASSERT_EQ(run.lines.size(), 1u);
  ExpectLine(run.lines[0], {{4, 0, 0}, {4, 6, 0}});
  EXPECT_FALSE(run.pen.penDown);
  EXPECT_NEAR(run.origin.x, 6.0, kTolerance);
  EXPECT_NEAR(run.origin.y, 6.0, kTolerance);
}

TEST(ShapeGlyph, LengthFactorDividesAndMultipliesAndAZeroDivisorIsSkipped) {
  Strokes run = Interpret({3, 2, 0x40, 4, 6, 0x14, 3, 0, 0x14});
  ASSERT_EQ(run.lines.size(), 1u);
  ExpectLine(run.lines[0], {{0, 0, 0}, {2, 0, 0}, {2, 3, 0}, {2, 6, 0}});
  EXPECT_EQ(run.faults.zeroDivisors, 1);
  // A factor beyond 1e12 is refused: 255^5 is, 255^4 stays.
  Strokes huge = Interpret({4, 255, 4, 255, 4, 255, 4, 255, 4, 255, 4, 255});
  EXPECT_EQ(huge.pen.lengthFactor, 255.0 * 255.0 * 255.0 * 255.0);
}

TEST(ShapeGlyph, TheStackHoldsFourPositionsAndRefusesAFifth) {
  // Push at x = 0..4, then pop five times: the pops bring 3, 2, 1, 0 and the
  // last, on an empty stack, stays.
  Strokes run = Interpret({5, 0x10, 5, 0x10, 5, 0x10, 5, 0x10, 5, 6, 0x44, 6, 0x44, 6, 0x44, 6, 0x44, 6, 0x44});
  EXPECT_EQ(run.faults.refusedPushes, 1);
  ASSERT_EQ(run.lines.size(), 6u);
  const double xs[] = {0, 3, 2, 1, 0};
  ExpectLine(run.lines[0], {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {4, 0, 0}});
  for (int i = 1; i < 5; ++i) ExpectLine(run.lines[i], {{xs[i], 0, 0}, {xs[i], 4, 0}});
  ExpectLine(run.lines[5], {{0, 4, 0}, {0, 8, 0}});
  EXPECT_EQ(run.pen.depth, 0);
}

TEST(ShapeGlyph, DisplacementsAndListsEndAtZeroOrAtTheByteCount) {
  Strokes single = Interpret({8, 0xFE, 3});
  ExpectLine(single.lines.at(0), {{0, 0, 0}, {-2, 3, 0}});
  // A pair (0, 5) does not end the list; (0, 0) does.
  Strokes list = Interpret({9, 2, 0, 0, 5, 0, 0, 0x10});
  ExpectLine(list.lines.at(0), {{0, 0, 0}, {2, 0, 0}, {2, 5, 0}, {3, 5, 0}});
  EXPECT_FALSE(list.faults.cut);
  // A list left open ends with the program.
  Strokes open = Interpret({9, 2, 0, 0, 5});
  ExpectLine(open.lines.at(0), {{0, 0, 0}, {2, 0, 0}, {2, 5, 0}});
  EXPECT_TRUE(open.faults.cut);
}

TEST(ShapeGlyph, OperandsAreNeverReadPastTheProgram) {
  // The shape's final 0 is not an operand: each cut command does nothing.
  for (const std::vector<std::uint8_t>& program : {std::vector<std::uint8_t>{8, 5},
                                                   {3},
                                                   {4},
                                                   {7},
                                                   {7, 0},
                                                   {10, 1},
                                                   {11, 0, 0, 0, 1},
                                                   {12, 1, 1},
                                                   {13, 4, 0},
                                                   {13, 4, 0, 10, 4}}) {
    const Strokes run = Interpret(program);
    EXPECT_TRUE(run.faults.cut) << program.size();
    EXPECT_EQ(run.pen.lengthFactor, 1.0);
    for (const auto& line : run.lines) EXPECT_LE(line.size(), 2u);
  }
  // Byte counts below 2 (no end byte) interpret nothing and leave the origin.
  ShxGlyph glyph = Glyph(1, {0x10});
  ShxStrokeRecorder recorder;
  for (std::uint16_t count : {0, 1, 2}) {
    glyph.byteCount = count;
    ShxPenState pen;
    ShxPoint origin{5, 5};
    ShxInterpretGlyph(nullptr, glyph, pen, origin, 1.0, recorder);
    EXPECT_EQ(origin.x, 5.0);
  }
  // A byte count above the buffer is bounded by it.
  glyph.byteCount = 900;
  ShxPenState pen;
  ShxPoint origin;
  ShxInterpretGlyph(nullptr, glyph, pen, origin, 1.0, recorder);
  EXPECT_EQ(origin.x, 1.0);
}

TEST(ShapeGlyph, OctantArcs) {
  const double t = std::tan(std::numbers::pi / 8);  // a quarter of 90 degrees
  // Octant byte 0: a full circle of radius 2 as two half circles, back at the start.
  Strokes full = Interpret({10, 2, 0x00});
  ExpectLine(full.lines.at(0), {{0, 0, 1}, {-4, 0, 1}, {0, 0, 0}});
  EXPECT_NEAR(full.origin.x, 0.0, kTolerance);
  // 0x92: clockwise from 45 degrees over two octants, ending at -45.
  Strokes clockwise = Interpret({10, 1, 0x92});
  const double s = std::sqrt(0.5);
  ExpectLine(clockwise.lines.at(0), {{0, 0, -t}, {0, -2 * s, 0}});
  // Counter-clockwise quarter from 0 degrees.
  Strokes quarter = Interpret({10, 3, 0x02});
  ExpectLine(quarter.lines.at(0), {{0, 0, t}, {-3, 3, 0}});
  // With the pen up the arc only moves.
  Strokes up = Interpret({2, 10, 3, 0x02, 1, 0x10});
  ExpectLine(up.lines.at(0), {{-3, 3, 0}, {-2, 3, 0}});
}

TEST(ShapeGlyph, FractionalArcsTakeASixteenBitRadius) {
  const double t = std::tan(std::numbers::pi / 8);
  // Radius bytes (1, 0): 256 units. A quarter from 0 degrees.
  Strokes run = Interpret({11, 0, 0, 1, 0, 0x02});
  ExpectLine(run.lines.at(0), {{0, 0, t}, {-256, 256, 0}});
  // Offsets 128/256 of an octant: 22.5 rounds to 23 and 67.5 to 68 degrees.
  Strokes offsets = Interpret({11, 128, 128, 0, 10, 0x01});
  const double a0 = 23 * std::numbers::pi / 180, a1 = 68 * std::numbers::pi / 180;
  const double cx = -10 * std::cos(a0), cy = -10 * std::sin(a0);
  ExpectLine(offsets.lines.at(0),
             {{0, 0, std::tan((a1 - a0) / 4)}, {cx + 10 * std::cos(a1), cy + 10 * std::sin(a1), 0}});
}

TEST(ShapeGlyph, BulgeArcs) {
  // A half circle to (4, 0) bulging left, one to the right, and a zero bulge.
  Strokes run = Interpret({12, 4, 0, 127, 12, 0, 4, 0x81, 12, 1, 1, 0});
  ExpectLine(run.lines.at(0), {{0, 0, 1}, {4, 0, -1}, {4, 4, 0}, {5, 5, 0}});
  // A bulge over no chord does nothing.
  Strokes none = Interpret({12, 0, 0, 50});
  EXPECT_TRUE(none.lines.empty());
  // Triples end at (0, 0); a degenerate one stops the rest of its run.
  Strokes list = Interpret({13, 2, 0, 64, 0, 2, 0, 0, 0, 0x10});
  ExpectLine(list.lines.at(0), {{0, 0, 64 / 127.0}, {2, 0, 0}, {2, 2, 0}, {3, 2, 0}});
  // A chord below 1e-8 (the length factor is 255^-4) stops the rest of the
  // run: the 127-unit triple after it, 3e-8 long, draws nothing.
  Strokes stopped =
      Interpret({3, 255, 3, 255, 3, 255, 3, 255, 13, 1, 0, 64, 127, 0, 64, 0, 0, 4, 255, 4, 255, 4, 255, 4, 255, 0x10});
  ExpectLine(stopped.lines.at(0), {{0, 0, 0}, {1, 0, 0}});
}

TEST(ShapeGlyph, CodeFourteenSkipsTheNextCommandWithItsOperands) {
  Strokes run = Interpret({14, 8, 5, 5, 0x10});
  ExpectLine(run.lines.at(0), {{0, 0, 0}, {1, 0, 0}});
  // Pen down while down keeps the skip for the command after it.
  Strokes kept = Interpret({14, 1, 0x40, 0x10});
  ExpectLine(kept.lines.at(0), {{0, 0, 0}, {1, 0, 0}});
}

TEST(ShapeGlyph, SubshapesShareThePenAndStopAtCyclesAndThemselves) {
  ShxFont font;
  font.glyphs = {Glyph(65, {0x10, 2}), Glyph(66, {7, 67, 0x14}), Glyph(67, {7, 66, 0x10}), Glyph(200, {0x20})};
  font.glyphs[3].scale = 0.5;
  font.glyphCount = static_cast<std::int32_t>(font.glyphs.size());

  // The subshape ends with the pen up, which holds for the caller.
  Strokes penUp = Interpret({7, 65, 0x10, 1, 0x14}, &font);
  ExpectLine(penUp.lines.at(0), {{0, 0, 0}, {1, 0, 0}});
  ExpectLine(penUp.lines.at(1), {{2, 0, 0}, {2, 1, 0}});

  // Number 0 takes the next byte; the glyph's scale scales its points.
  Strokes scaled = Interpret({7, 0, 200, 0x10}, &font);
  // The caller goes on from the pen position the subshape reached.
  ExpectLine(scaled.lines.at(0), {{0, 0, 0}, {1, 0, 0}, {3, 0, 0}});

  // B -> C -> B ... is stopped by the nesting limit.
  ShxPenState pen;
  ShxPoint origin;
  ShxGlyphFaults faults;
  ShxStrokeRecorder recorder;
  ShxInterpretGlyph(&font, font.glyphs[1], pen, origin, 1.0, recorder, &faults);
  EXPECT_EQ(faults.refusedSubshapes, 1);
  EXPECT_NEAR(pen.x, kShxSubshapeDepthLimit / 2, kTolerance);

  // Shapes that each call the next one many times: the work is bounded.
  ShxFont bushy;
  for (std::uint16_t code = 1; code <= 8; ++code) {
    std::vector<std::uint8_t> program(200, 0);
    for (std::size_t i = 0; i + 1 < program.size(); i += 2) {
      program[i] = 7;
      program[i + 1] = static_cast<std::uint8_t>(code % 8 + 1);
    }
    bushy.glyphs.push_back(Glyph(code, program));
  }
  bushy.glyphCount = 8;
  ShxPenState bushyPen;
  ShxPoint bushyOrigin;
  ShxGlyphFaults bushyFaults;
  ShxInterpretGlyph(&bushy, bushy.glyphs[0], bushyPen, bushyOrigin, 1.0, recorder, &bushyFaults);
  EXPECT_TRUE(bushyFaults.exhausted);
  EXPECT_FALSE(faults.exhausted);

  // A missing shape and the glyph itself are skipped with their operands.
  Strokes missing = Interpret({7, 99, 0x10}, &font);
  EXPECT_EQ(missing.faults.refusedSubshapes, 1);
  ExpectLine(missing.lines.at(0), {{0, 0, 0}, {1, 0, 0}});
  ShxStrokeRecorder self;
  ShxPenState selfPen;
  ShxPoint selfOrigin;
  ShxGlyphFaults selfFaults;
  ShxInterpretGlyph(&font, font.glyphs[0], selfPen, selfOrigin, 1.0, self, &selfFaults);
  EXPECT_EQ(selfFaults.refusedSubshapes, 0);
}

TEST(ShapeGlyph, ExtentsHoldWhatThePenDrawsAndTheArcsChords) {
  const auto measure = [](const std::vector<std::uint8_t>& program) {
    ShxGlyphExtents extents;
    ShxPenState pen;
    ShxPoint origin{10, 0};
    ShxInterpretGlyph(nullptr, Glyph(1, program), pen, origin, 1.0, extents);
    return extents;
  };
  // Only pen-up moves: nothing.
  EXPECT_TRUE(measure({2, 0x40, 0x44}).empty());
  // Pen up to (2, 0), then 3 up: the box is that line.
  const ShxGlyphExtents line = measure({2, 0x20, 1, 0x34});
  ASSERT_FALSE(line.empty());
  EXPECT_DOUBLE_EQ(line.low().x, 12.0);
  EXPECT_DOUBLE_EQ(line.high().x, 12.0);
  EXPECT_DOUBLE_EQ(line.low().y, 0.0);
  EXPECT_DOUBLE_EQ(line.high().y, 3.0);
  // A full circle of radius 4 from (0, 0): centre (-4, 0); the 16 chords
  // reach the circle's top and bottom exactly.
  const ShxGlyphExtents circle = measure({10, 4, 0x00});
  EXPECT_NEAR(circle.low().x, 2.0, 1e-9);
  EXPECT_NEAR(circle.high().x, 10.0, 1e-9);
  EXPECT_NEAR(circle.low().y, -4.0, 1e-9);
  EXPECT_NEAR(circle.high().y, 4.0, 1e-9);
}

}  // namespace
