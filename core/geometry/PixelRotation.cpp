/*
 * Turns pixel points about a centre by building one matrix from a shift by minus the centre, a
 * rotation by the negated angle and a shift back, then cutting the result to whole pixels.
 */
#include <cmath>
#include <limits>

#include "core/geometry/Matrix.h"

namespace {

// Truncation toward zero, clamped so that a far-off image cannot overflow LONG.
LONG TruncateToPixel(double v) {
  constexpr double lowest = std::numeric_limits<LONG>::min();
  constexpr double highest = std::numeric_limits<LONG>::max();
  // NaN fails both comparisons below and would reach the cast, which is undefined for it.
  if (std::isnan(v)) return 0;
  if (v <= lowest) return std::numeric_limits<LONG>::min();
  if (v >= highest) return std::numeric_limits<LONG>::max();
  return static_cast<LONG>(v);
}

}  // namespace

void KxRotatePixelPoint(const KxPixelPoint& centre, double angle, KxPixelPoint& point) {
  KxMatrix transform, step;
  // Negating after the conversion to double keeps the lowest LONG from overflowing.
  KxMatrix::Translation(-static_cast<double>(centre.x), -static_cast<double>(centre.y), 0.0, transform);
  KxMatrix::RotationZ(-angle, step);
  KxMatrix::Multiply(transform, step, transform);
  KxMatrix::Translation(centre.x, centre.y, 0.0, step);
  KxMatrix::Multiply(transform, step, transform);

  KxPoint3d p{static_cast<double>(point.x), static_cast<double>(point.y), 0.0};
  KxMatrix::MultiplyPoint(transform, p, p);
  point.x = TruncateToPixel(p.x);
  point.y = TruncateToPixel(p.y);
}

void KxRotatePixelPoints(const KxPixelPoint& centre, double angle, KxPixelPoint* points, int count) {
  if (points == nullptr) return;
  // Each point is truncated on its own, so repeated turns add up their losses.
  for (int i = 0; i < count; ++i) KxRotatePixelPoint(centre, angle, points[i]);
}
