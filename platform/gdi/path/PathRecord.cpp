/*
 * Keeps a path as two parallel arrays, points and type bytes, and derives the forms that filling
 * and stroking use. Figures aren't stored as such: their bounds are found from the move types and
 * close flags. Flattening therefore has to carry both over to the new record, or neighbouring
 * figures would merge.
 */
#include "platform/gdi/path/PathRecord.h"

#include "platform/gdi/path/BezierFlattening.h"

#include <limits>

namespace {

// The close flag shares the byte with the point type: 3 is PT_LINETO with PT_CLOSEFIGURE.
BYTE Kind(BYTE type) { return static_cast<BYTE>(type & ~PT_CLOSEFIGURE); }

}  // namespace

void KxPathRecord::MoveTo(POINT p) { Append(p, PT_MOVETO); }

void KxPathRecord::LineTo(POINT p) { Append(p, PT_LINETO); }

void KxPathRecord::BezierTo(POINT c1, POINT c2, POINT end) {
  Append(c1, PT_BEZIERTO);
  Append(c2, PT_BEZIERTO);
  Append(end, PT_BEZIERTO);
}

void KxPathRecord::CloseFigure() {
  if (!types_.empty()) types_.back() |= PT_CLOSEFIGURE;
}

void KxPathRecord::Clear() {
  points_.clear();
  types_.clear();
}

void KxPathRecord::Append(POINT p, BYTE type) {
  points_.push_back(p);
  types_.push_back(type);
}

// A figure ends before the next move or just after a closed point: for types 6, 2, 3, 6, 2 the
// ends are 3 and 5.
std::size_t KxPathRecord::FigureEnd(std::size_t begin) const {
  for (std::size_t i = begin; i < types_.size(); ++i) {
    if (i > begin && Kind(types_[i]) == PT_MOVETO) return i;
    if ((types_[i] & PT_CLOSEFIGURE) != 0) return i + 1;
  }
  return types_.size();
}

std::optional<KxPathRecord> KxPathRecord::TryFlattened() const {
  KxPathRecord flat;
  std::vector<POINT> curve;
  for (std::size_t i = 0; i < points_.size(); ++i) {
    const BYTE kind = Kind(types_[i]);
    // A Bézier takes three points from the one before it; a short tail is taken as lines.
    if (kind == PT_BEZIERTO && i > 0 && i + 2 < points_.size() && Kind(types_[i + 1]) == PT_BEZIERTO &&
        Kind(types_[i + 2]) == PT_BEZIERTO) {
      curve.clear();
      KxFlattenBezier(points_[i - 1], points_[i], points_[i + 1], points_[i + 2], curve);
      // Subtracting can't wrap, as flat never holds more than the bound.
      if (curve.size() > kMaxFlattenedPoints - flat.points_.size()) return std::nullopt;
      for (const POINT& p : curve) flat.Append(p, PT_LINETO);
      // The flattener leaves at least the curve's end point, so back() exists and is where the
      // close flag belongs.
      flat.types_.back() |= static_cast<BYTE>(types_[i + 2] & PT_CLOSEFIGURE);
      // The loop's own increment makes up the third point.
      i += 2;
      continue;
    }
    if (flat.points_.size() >= kMaxFlattenedPoints) return std::nullopt;
    flat.Append(points_[i], kind == PT_MOVETO ? PT_MOVETO : static_cast<BYTE>(PT_LINETO));
    flat.types_.back() |= static_cast<BYTE>(types_[i] & PT_CLOSEFIGURE);
  }
  return flat;
}

KxPathRecord KxPathRecord::Flattened() const { return TryFlattened().value_or(KxPathRecord{}); }

void KxPathRecord::ToPolygons(std::vector<POINT>& points, std::vector<INT>& counts) const {
  points.clear();
  counts.clear();
  ForEachFlattenedFigure([&](std::span<const POINT> figure, bool) {
    if (figure.size() < 2 || figure.size() > static_cast<std::size_t>(std::numeric_limits<INT>::max())) return;
    points.insert(points.end(), figure.begin(), figure.end());
    counts.push_back(static_cast<INT>(figure.size()));
  });
}
