#pragma once

// The figures of an open path in device points, with the platform's point
// types, as the path calls record them and hand them back.

#include "platform/gdi/GdiTypes.h"

#include <cstddef>
#include <optional>
#include <span>
#include <vector>

inline constexpr BYTE PT_CLOSEFIGURE = 1;
inline constexpr BYTE PT_LINETO = 2;
inline constexpr BYTE PT_BEZIERTO = 4;
inline constexpr BYTE PT_MOVETO = 6;

class KxPathRecord {
 public:
  // Each figure starts with MoveTo (the caller's current position); a point
  // recorded before any MoveTo starts a figure of its own.
  void MoveTo(POINT p);
  void LineTo(POINT p);
  void BezierTo(POINT c1, POINT c2, POINT end);
  // Marks the last point PT_CLOSEFIGURE; nothing on an empty record.
  void CloseFigure();
  void Clear();

  std::span<const POINT> Points() const { return points_; }
  std::span<const BYTE> Types() const { return types_; }
  bool IsEmpty() const { return points_.empty(); }

  // Bound on the points of a flattened path.
  static constexpr std::size_t kMaxFlattenedPoints = std::size_t{1} << 22;

  // The same figures with every Bézier replaced by lines that stay within half
  // a pixel of the curve (before rounding to whole points) and end exactly on
  // its end point. nullopt when the result would exceed kMaxFlattenedPoints.
  std::optional<KxPathRecord> TryFlattened() const;
  // TryFlattened, or an empty path when it is refused.
  KxPathRecord Flattened() const;
  // Each figure of the flattened path as one polygon (closed implicitly), for
  // filling; figures of a single point fill nothing and are left out.
  void ToPolygons(std::vector<POINT>& points, std::vector<INT>& counts) const;
  // f(std::span<const POINT> points, bool closed) for every figure of the
  // flattened path, for stroking.
  template <class F>
  void ForEachFlattenedFigure(F&& f) const {
    const KxPathRecord flat = Flattened();
    std::size_t begin = 0;
    while (begin < flat.points_.size()) {
      const std::size_t end = flat.FigureEnd(begin);
      const bool closed = (flat.types_[end - 1] & PT_CLOSEFIGURE) != 0;
      f(std::span<const POINT>(flat.points_).subspan(begin, end - begin), closed);
      begin = end;
    }
  }

 private:
  // One past the last point of the figure that starts at begin.
  std::size_t FigureEnd(std::size_t begin) const;
  void Append(POINT p, BYTE type);

  std::vector<POINT> points_;
  std::vector<BYTE> types_;
};
