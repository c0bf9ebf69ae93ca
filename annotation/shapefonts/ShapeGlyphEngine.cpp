/*
 * Runs a glyph's definition bytes as a small program that moves a pen and sends moves, lines and
 * arcs to a sink. Run fetches commands one at a time; Command decodes the operands and hands the
 * motion to MoveBy, Arc or Bulge, or runs another glyph through Subshape. The pen state belongs to
 * the caller and is shared by nested glyphs, so position, pen up or down, length factor and stack
 * carry over from one to the next. Pen positions are in glyph units and are scaled and shifted by
 * the origin on output.
 */
#include "annotation/shapefonts/ShapeGlyphEngine.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kTwoPi = 2.0 * std::numbers::pi;
constexpr double kChordEpsilon = 1e-8;
// No real glyph scales its vectors this far; a bigger factor would let the
// pen run off to infinity.
constexpr double kLengthFactorLimit = 1e12;

// Unit displacements of the sixteen vector directions.
constexpr std::array<ShxPoint, 16> kDirections{{{1, 0},
                                                {1, 0.5},
                                                {1, 1},
                                                {0.5, 1},
                                                {0, 1},
                                                {-0.5, 1},
                                                {-1, 1},
                                                {-1, 0.5},
                                                {-1, 0},
                                                {-1, -0.5},
                                                {-1, -1},
                                                {-0.5, -1},
                                                {0, -1},
                                                {0.5, -1},
                                                {1, -1},
                                                {1, -0.5}}};

double Normalised(double angle) {
  // Takes off or adds one turn at most; exactly one full turn stays as it is.
  if (angle > kTwoPi) return angle - kTwoPi;
  if (angle < 0.0) return angle + kTwoPi;
  return angle;
}

class Interpreter {
 public:
  Interpreter(const ShxFont* font, ShxPenState& pen, ShxStrokeSink& sink, ShxGlyphFaults& faults)
      : font_(font), pen_(pen), sink_(sink), faults_(faults) {}

  void Run(const ShxGlyph& glyph, ShxPoint& origin, double factor, int nesting) {
    // The last two bytes counted are not run: for 0x10, 0, 0 with a count of 3 the program is the
    // single byte 0x10. The smaller of the two sizes keeps the program inside the bytes held.
    const std::size_t count = std::min<std::size_t>(glyph.byteCount, glyph.bytes.size() + 1);
    if (count < 2) return;
    Program program{glyph.bytes.data(), count - 2, 0};
    const ShxPoint start = origin;
    while (program.at < program.end) {
      // The budget belongs to the interpreter, not to this call, so subshapes that call further
      // subshapes draw on the same one and the total work stays bounded.
      if (commandsLeft_ == 0) {
        faults_.exhausted = true;
        break;
      }
      --commandsLeft_;
      if (!Command(glyph, program, start, factor, nesting)) {
        faults_.cut = true;
        break;
      }
    }
    // The origin moves on by the pen's final position. Commands used the start saved above, so
    // their output does not shift meanwhile.
    origin.x += factor * pen_.x;
    origin.y += factor * pen_.y;
  }

 private:
  struct Program {
    const std::uint8_t* bytes;
    std::size_t end;
    std::size_t at;

    std::optional<std::uint8_t> Unsigned() {
      if (at >= end) return std::nullopt;
      return bytes[at++];
    }
    std::optional<int> Signed() {
      const auto byte = Unsigned();
      if (!byte) return std::nullopt;
      return static_cast<std::int8_t>(*byte);
    }
  };

  ShxPoint Out(ShxPoint origin, double factor, double x, double y) const {
    return {origin.x + factor * x, origin.y + factor * y};
  }

  // Gives the sink a starting point before the first stroke, once for as long as placed stays set.
  void Place(ShxPoint origin, double factor) {
    if (pen_.placed) return;
    sink_.MoveTo(Out(origin, factor, pen_.x, pen_.y));
    pen_.placed = true;
  }

  // A straight move to (x, y), drawn when the pen is down.
  void MoveBy(ShxPoint origin, double factor, double dx, double dy) {
    if (pen_.penDown) Place(origin, factor);
    pen_.x += dx;
    pen_.y += dy;
    const ShxPoint to = Out(origin, factor, pen_.x, pen_.y);
    if (pen_.penDown) {
      // A move of no length with the pen down sends nothing.
      if (dx != 0.0 || dy != 0.0) sink_.LineTo(to, 0.0);
    } else {
      sink_.MoveTo(to);
      pen_.placed = true;
    }
  }

  // An arc about the circle through the pen at angle a0, to angle a1.
  void Arc(ShxPoint origin, double factor, double radius, double a0, double a1, bool clockwise) {
    a0 = Normalised(a0);
    a1 = Normalised(a1);
    // The pen is already on the circle, so the centre follows from it: at (0, 0) with radius 1 and
    // angle 0 it is (-1, 0).
    const double cx = pen_.x - radius * std::cos(a0);
    const double cy = pen_.y - radius * std::sin(a0);
    const double startX = pen_.x;
    const double startY = pen_.y;
    double sweep = clockwise ? a0 - a1 : a1 - a0;
    if (sweep < 0.0) sweep += kTwoPi;
    // Equal angles mean a whole circle, not an empty arc. Rounding can leave the sweep just above
    // 0 or just under a full turn, so both ends are tested.
    const bool full = sweep < 1e-12 || sweep > kTwoPi - 1e-12;
    if (pen_.penDown) Place(origin, factor);
    if (full) {
      pen_.x = startX;
      pen_.y = startY;
      if (pen_.penDown) {
        // One arc with equal ends would have no chord to carry a bulge, so the circle goes out as
        // two halves of bulge 1 or -1 through the opposite point.
        const double half = clockwise ? -1.0 : 1.0;
        sink_.LineTo(Out(origin, factor, 2 * cx - startX, 2 * cy - startY), half);
        sink_.LineTo(Out(origin, factor, startX, startY), half);
      }
      return;
    }
    pen_.x = cx + radius * std::cos(a1);
    pen_.y = cy + radius * std::sin(a1);
    const ShxPoint to = Out(origin, factor, pen_.x, pen_.y);
    if (pen_.penDown) {
      // The bulge is the tangent of a quarter of the sweep, about 0.414 for a quarter circle;
      // clockwise arcs take the minus sign.
      const double bulge = std::tan(sweep / 4.0);
      sink_.LineTo(to, clockwise ? -bulge : bulge);
    } else {
      sink_.MoveTo(to);
      pen_.placed = true;
    }
  }

  // A displacement with a bulge byte; false when its chord is too short.
  bool Bulge(ShxPoint origin, double factor, int dx, int dy, int bulgeByte) {
    const double x = dx * pen_.lengthFactor;
    const double y = dy * pen_.lengthFactor;
    // A byte of 127 gives 1, a half circle, and -127 the same half circle on the other side.
    const double bulge = bulgeByte / 127.0;
    if (bulge == 0.0) {
      MoveBy(origin, factor, x, y);
      return true;
    }
    if (std::hypot(x, y) <= kChordEpsilon) return false;
    if (pen_.penDown) Place(origin, factor);
    pen_.x += x;
    pen_.y += y;
    const ShxPoint to = Out(origin, factor, pen_.x, pen_.y);
    if (pen_.penDown) {
      sink_.LineTo(to, bulge);
    } else {
      sink_.MoveTo(to);
      pen_.placed = true;
    }
    return true;
  }

  // One command with its operands; false when they run past the program.
  bool Command(const ShxGlyph& glyph, Program& program, ShxPoint origin, double factor, int nesting) {
    const std::uint8_t code = *program.Unsigned();
    // Operands are read even when the command is to be skipped, or the next command would start in
    // the middle of them.
    const bool perform = pen_.perform;
    const bool wasDown = pen_.penDown;
    switch (code) {
      case 0:
        // A 0 met inside the program does nothing; the length set in Run is what ends it.
        break;
      case 1:
        if (perform && !wasDown) {
          pen_.penDown = true;
          // Clearing placed makes Place send a move to where the pen now stands, so the new stroke
          // starts there.
          pen_.placed = false;
          Place(origin, factor);
        }
        break;
      case 2:
        if (perform) pen_.penDown = false;
        break;
      case 3: {
        const auto divisor = program.Unsigned();
        if (!divisor) return false;
        if (perform && *divisor == 0) ++faults_.zeroDivisors;
        if (perform && *divisor != 0) pen_.lengthFactor /= *divisor;
        break;
      }
      case 4: {
        const auto multiplier = program.Unsigned();
        if (!multiplier) return false;
        // A factor that would pass the limit is left unchanged.
        if (perform && pen_.lengthFactor * *multiplier <= kLengthFactorLimit) pen_.lengthFactor *= *multiplier;
        break;
      }
      case 5:
        if (perform) {
          if (pen_.depth < kShxStackSlots) {
            // The stack is part of the pen state, so a subshape can take back a position its
            // caller saved.
            pen_.stack[static_cast<std::size_t>(pen_.depth++)] = {pen_.x, pen_.y};
          } else {
            ++faults_.refusedPushes;
          }
        }
        break;
      case 6:
        if (perform) {
          if (pen_.depth > 0) {
            const ShxPoint saved = pen_.stack[static_cast<std::size_t>(--pen_.depth)];
            pen_.x = saved.x;
            pen_.y = saved.y;
          }
          // With the pen down the sink is told of the jump, or the next line would start from the
          // old place. With the pen up, the next move or pen-down tells it.
          if (pen_.penDown) {
            sink_.MoveTo(Out(origin, factor, pen_.x, pen_.y));
            pen_.placed = true;
          }
        }
        break;
      case 7: {
        auto number = program.Unsigned();
        // A first byte of 0 is passed over: 7, 65 and 7, 0, 65 both call shape 65.
        if (number && *number == 0) number = program.Unsigned();
        if (!number) return false;
        if (perform) Subshape(glyph, *number, origin, factor, nesting);
        break;
      }
      case 8: {
        const auto dx = program.Signed();
        const auto dy = program.Signed();
        if (!dx || !dy) return false;
        if (perform) MoveBy(origin, factor, *dx * pen_.lengthFactor, *dy * pen_.lengthFactor);
        break;
      }
      case 9:
        for (;;) {
          const auto dx = program.Signed();
          const auto dy = program.Signed();
          if (!dx || !dy) return false;
          // The pair 0, 0 ends the run and draws nothing.
          if (*dx == 0 && *dy == 0) break;
          if (perform) MoveBy(origin, factor, *dx * pen_.lengthFactor, *dy * pen_.lengthFactor);
        }
        break;
      case 10: {
        const auto radius = program.Unsigned();
        const auto octants = program.Unsigned();
        if (!radius || !octants) return false;
        if (perform) {
          // The top bit gives the turning sense, the next three the starting octant and the low
          // four the octants covered: 0x12 goes from 45 to 135 degrees, 0x92 from 45 down to -45.
          const bool clockwise = *octants > 127;
          const int start = (*octants & 0x70) >> 4;
          const int span = *octants & 0x0F;
          const double a0 = start * kPi / 4.0;
          const double a1 = a0 + (clockwise ? -span : span) * kPi / 4.0;
          Arc(origin, factor, *radius * pen_.lengthFactor, a0, a1, clockwise);
        }
        break;
      }
      case 11: {
        const auto startOffset = program.Unsigned();
        const auto endOffset = program.Unsigned();
        const auto high = program.Unsigned();
        const auto low = program.Unsigned();
        const auto octants = program.Unsigned();
        if (!startOffset || !endOffset || !high || !low || !octants) return false;
        if (perform) {
          const bool clockwise = *octants > 127;
          const int start = (*octants & 0x70) >> 4;
          const int span = *octants & 0x0F;
          // An offset counts 256ths of an octant, and the angle is rounded to whole degrees:
          // octant 0 with offset 128 is 22.5, which becomes 23.
          const double degrees0 = std::floor(start * 45.0 + *startOffset * 45.0 / 256.0 + 0.5);
          const double degrees1 = std::floor((start + span) * 45.0 + *endOffset * 45.0 / 256.0 + 0.5);
          // The radius takes two bytes, high one first: 1 and 44 make 300.
          const double radius = (*high * 256.0 + *low) * pen_.lengthFactor;
          Arc(origin, factor, radius, degrees0 * kPi / 180.0, degrees1 * kPi / 180.0, clockwise);
        }
        break;
      }
      case 12: {
        const auto dx = program.Signed();
        const auto dy = program.Signed();
        const auto bulge = program.Signed();
        if (!dx || !dy || !bulge) return false;
        if (perform) Bulge(origin, factor, *dx, *dy, *bulge);
        break;
      }
      case 13: {
        bool run = perform;
        for (;;) {
          const auto dx = program.Signed();
          const auto dy = program.Signed();
          if (!dx || !dy) return false;
          // The closing 0, 0 has no bulge byte, so it is tested before one is read.
          if (*dx == 0 && *dy == 0) break;
          const auto bulge = program.Signed();
          if (!bulge) return false;
          // A degenerate arc stops the rest of the run being carried out.
          if (run && !Bulge(origin, factor, *dx, *dy, *bulge)) run = false;
        }
        break;
      }
      case 14:
        // Returns at once, as the line after the switch would turn perform on again and the next
        // command would not be skipped.
        pen_.perform = false;
        return true;
      default: {
        // The high four bits are the length and the low four the direction: 0x34 goes 3 up, and
        // 0x32 goes 3 right and 3 up, since diagonals are not shortened.
        const double length = (code >> 4) * pen_.lengthFactor;
        const ShxPoint direction = kDirections[code & 0x0F];
        if (perform) MoveBy(origin, factor, direction.x * length, direction.y * length);
        break;
      }
    }
    // The skip set by code 14 lasts for one command, except that code 1 with the pen already down
    // leaves it in force.
    if (!(code == 1 && wasDown)) pen_.perform = true;
    return true;
  }

  void Subshape(const ShxGlyph& caller, std::uint16_t number, ShxPoint origin, double factor, int nesting) {
    const ShxGlyph* shape = ShxFindGlyph(font_, number);
    // A glyph calling itself is caught at once; a longer circle of calls is stopped by the depth
    // limit.
    if (shape == nullptr || shape == &caller || nesting + 1 >= kShxSubshapeDepthLimit) {
      ++faults_.refusedSubshapes;
      return;
    }
    // The nested run moves a copy of the origin, so the caller's stays put while the shared pen
    // keeps the subshape's end position.
    ShxPoint copy = origin;
    Run(*shape, copy, shape->scale > 0.0 ? factor * shape->scale : factor, nesting + 1);
  }

  const ShxFont* font_;
  ShxPenState& pen_;
  ShxStrokeSink& sink_;
  ShxGlyphFaults& faults_;
  int commandsLeft_ = kShxCommandBudget;
};

}  // namespace

void ShxInterpretGlyph(const ShxFont* font, const ShxGlyph& glyph, ShxPenState& pen, ShxPoint& origin, double factor,
                       ShxStrokeSink& sink, ShxGlyphFaults* faults) {
  // Stands in when the caller wants no faults. A caller's own record is added to and not cleared
  // here.
  ShxGlyphFaults ignored;
  Interpreter(font, pen, sink, faults != nullptr ? *faults : ignored).Run(glyph, origin, factor, 0);
}
