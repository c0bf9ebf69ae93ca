#include "platform/gdi/path/BezierFlattening.h"

#include <cmath>

namespace {

constexpr double kTolerance = 0.5;
constexpr int kMaxDepth = 12;

struct Vec {
  double x;
  double y;
};

Vec Mid(Vec a, Vec b) { return {(a.x + b.x) / 2, (a.y + b.y) / 2}; }

// Distance of p from the segment a-b: a control point in line with the chord
// but beyond its ends pulls the curve past them.
double DistanceFromChord(Vec p, Vec a, Vec b) {
  const double dx = b.x - a.x;
  const double dy = b.y - a.y;
  const double squared = dx * dx + dy * dy;
  double t = squared == 0 ? 0 : ((p.x - a.x) * dx + (p.y - a.y) * dy) / squared;
  t = t < 0 ? 0 : (t > 1 ? 1 : t);
  return std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
}

// The control points bound the curve, so a piece whose control points stay
// near its chord stays near it too.
bool IsFlat(Vec p0, Vec p1, Vec p2, Vec p3) {
  return DistanceFromChord(p1, p0, p3) <= kTolerance && DistanceFromChord(p2, p0, p3) <= kTolerance;
}

void Emit(POINT p, std::vector<POINT>& out, POINT& last) {
  if (p == last) return;
  out.push_back(p);
  last = p;
}

void Subdivide(Vec p0, Vec p1, Vec p2, Vec p3, int depth, std::vector<POINT>& out, POINT& last) {
  if (depth >= kMaxDepth || IsFlat(p0, p1, p2, p3)) {
    Emit({static_cast<LONG>(std::lround(p3.x)), static_cast<LONG>(std::lround(p3.y))}, out, last);
    return;
  }
  const Vec a = Mid(p0, p1), b = Mid(p1, p2), c = Mid(p2, p3);
  const Vec d = Mid(a, b), e = Mid(b, c);
  const Vec m = Mid(d, e);
  Subdivide(p0, a, d, m, depth + 1, out, last);
  Subdivide(m, e, c, p3, depth + 1, out, last);
}

Vec ToVec(POINT p) { return {static_cast<double>(p.x), static_cast<double>(p.y)}; }

}  // namespace

void KxFlattenBezier(POINT p0, POINT c1, POINT c2, POINT end, std::vector<POINT>& out) {
  const std::size_t first = out.size();
  POINT last = p0;
  Subdivide(ToVec(p0), ToVec(c1), ToVec(c2), ToVec(end), 0, out, last);
  // The last piece ends on end itself (rounding a whole point keeps it), but
  // a curve that returns to p0 leaves nothing: keep its end point.
  if (out.size() == first || out.back() != end) out.push_back(end);
}
