#pragma once

// Interprets one shape-font glyph program into strokes: pen-up moves and
// pen-down segments, each segment straight or an arc given by its bulge
// (the tangent of a quarter of its included angle, positive counter-
// clockwise). Points are in the caller's units: origin + factor * the glyph's
// own coordinates. The drawing and the explosion into polylines both consume
// these strokes, so a text draws where it explodes.

#include <array>
#include <cstdint>

#include "annotation/shapefonts/ShapeFont.h"

struct ShxPoint {
  double x = 0.0;
  double y = 0.0;
};

class ShxStrokeSink {
 public:
  virtual ~ShxStrokeSink() = default;
  // Lifts the pen and puts it at the point.
  virtual void MoveTo(ShxPoint to) = 0;
  // A pen-down segment from the current point; bulge 0 is straight.
  virtual void LineTo(ShxPoint to, double bulge) = 0;
};

// Saved positions of codes 5 and 6.
inline constexpr int kShxStackSlots = 4;
// Subshapes nest at most this deep, which stops a cycle of shapes calling
// each other.
inline constexpr int kShxSubshapeDepthLimit = 8;
// Commands one character may carry out, its subshapes included: shapes that
// call each other many times over would otherwise multiply the work at each
// level.
inline constexpr int kShxCommandBudget = 1 << 16;

// The pen, shared by a glyph and its subshapes; the caller starts it afresh
// for each character.
struct ShxPenState {
  bool penDown = true;
  double x = 0.0;
  double y = 0.0;
  double lengthFactor = 1.0;
  bool perform = true;
  int depth = 0;
  std::array<ShxPoint, kShxStackSlots> stack{};
  // Whether the sink has been given a point to draw from yet.
  bool placed = false;
};

// What the program asked for that was refused.
struct ShxGlyphFaults {
  int refusedPushes = 0;
  int refusedSubshapes = 0;
  int zeroDivisors = 0;
  // The program ended inside a command's operands.
  bool cut = false;
  // The character ran out of its command budget and was left unfinished.
  bool exhausted = false;
};

// Interprets the glyph and advances the origin by factor * the pen position
// it ends at. The font gives the subshapes; without it they are skipped.
void ShxInterpretGlyph(const ShxFont* font, const ShxGlyph& glyph, ShxPenState& pen, ShxPoint& origin, double factor,
                       ShxStrokeSink& sink, ShxGlyphFaults* faults = nullptr);
