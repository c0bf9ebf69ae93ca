/*
 * Builds a wide stroke from overlapping polygons appended to a KxOutline, where points holds the
 * vertices end to end and counts the size of each polygon. KxOutlineStroke tests the vertex bound,
 * drops repeated points, then emits the segments' rectangles, the joins and any round caps. Square
 * caps of an open line lengthen its end rectangles instead. Polygons enter through Add or
 * AddCircle with the same turn, which the winding rule needs to form their union.
 */
#include "platform/gdi/raster/WideStroke.h"

#include "platform/gdi/GdiPen.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

struct Vec {
  double x;
  double y;
};

Vec operator-(KxVertex a, KxVertex b) { return Vec{a.x - b.x, a.y - b.y}; }
KxVertex operator+(KxVertex a, Vec v) { return KxVertex{a.x + v.x, a.y + v.y}; }
Vec operator*(Vec v, double s) { return Vec{v.x * s, v.y * s}; }
Vec operator+(Vec a, Vec b) { return Vec{a.x + b.x, a.y + b.y}; }
double Cross(Vec a, Vec b) { return a.x * b.y - a.y * b.x; }
double Dot(Vec a, Vec b) { return a.x * b.x + a.y * b.y; }
double Length(Vec v) { return std::hypot(v.x, v.y); }
Vec Unit(Vec v) { return v * (1.0 / Length(v)); }
Vec Normal(Vec unit) { return Vec{-unit.y, unit.x}; }

// Adds one polygon, turned so that every polygon of an outline winds the same way.
void Add(KxOutline& out, std::initializer_list<KxVertex> polygon) {
  std::vector<KxVertex> p(polygon);
  double area = 0.0;
  for (size_t i = 0; i < p.size(); ++i) {
    const KxVertex& a = p[i];
    const KxVertex& b = p[(i + 1) % p.size()];
    area += a.x * b.y - b.x * a.y;
  }
  if (area == 0.0) return;
  // A positive area is also the turn of AddCircle's vertices. If two overlapping polygons turned
  // opposite ways, their counts would cancel to 0 and leave a hole.
  if (area < 0.0) std::reverse(p.begin(), p.end());
  out.points.insert(out.points.end(), p.begin(), p.end());
  out.counts.push_back(static_cast<INT>(p.size()));
}

// Enough sides that no side strays a tenth of a pixel from the circle.
int CircleSides(double radius) {
  // A side of an n-gon strays radius * (1 - cos(pi / n)) from the circle; setting that to 0.1 and
  // solving for n gives this formula. Radius 10 gives pi / acos(0.99) = 22.2, so 23 sides. The max
  // keeps acos in its domain for radii below 0.1.
  return std::clamp(static_cast<int>(std::ceil(std::numbers::pi / std::acos(std::max(0.0, 1.0 - 0.1 / radius)))), 8,
                    256);
}

void AddCircle(KxOutline& out, KxVertex centre, double radius) {
  const int sides = CircleSides(radius);
  for (int i = 0; i < sides; ++i) {
    const double a = 2.0 * std::numbers::pi * i / sides;
    out.points.push_back(KxVertex{centre.x + radius * std::cos(a), centre.y + radius * std::sin(a)});
  }
  out.counts.push_back(sides);
}

// in and next must be unit vectors: their normals times h then reach the rectangles' corners, and
// their dot product is the cosine of the turn.
void AddJoin(KxOutline& out, KxVertex p, Vec in, Vec next, const KxStrokeShape& shape) {
  const double h = shape.width / 2.0;
  if (shape.join == PS_JOIN_ROUND) {
    AddCircle(out, p, h);
    return;
  }
  const double turn = Cross(in, next);
  if (turn == 0.0 && Dot(in, next) > 0.0) return;  // straight on: the rectangles meet
  // The outer side is where the turn opens.
  const double side = turn > 0.0 ? -1.0 : 1.0;
  const KxVertex a = p + Normal(in) * (h * side);
  const KxVertex b = p + Normal(next) * (h * side);
  if (shape.join == PS_JOIN_MITER) {
    // Half-angle formula; 1 / cosHalf is the miter length over the stroke width. A right-angle
    // turn has dot product 0, so the ratio is 1.41 and the tip lies 1.41 * h from p. Past the
    // limit the join falls back to the bevel triangle.
    const double cosHalf = std::sqrt(std::max(0.0, (1.0 + Dot(in, next)) / 2.0));
    if (cosHalf > 0.0 && 1.0 / cosHalf <= shape.miterLimit) {
      Vec bisector = Normal(in) + Normal(next);
      const double len = Length(bisector);
      if (len > 0.0) {
        const KxVertex tip = p + Unit(bisector) * (h * side / cosHalf);
        Add(out, {p, a, tip, b});
        return;
      }
    }
  }
  Add(out, {p, a, b});
}

}  // namespace

void KxOutlineStroke(std::span<const KxVertex> figure, bool closed, const KxStrokeShape& shape, KxOutline& out) {
  // Each point adds at most a segment's rectangle and a join, the ends two caps.
  const size_t mostPerPoint = 4 + static_cast<size_t>(std::max(4, CircleSides(shape.width / 2.0)));
  // The 2 extra points pay for the two caps. The test comes before anything is appended, so a
  // refused figure leaves points and counts unchanged, and tooLarge then refuses later figures
  // too.
  if (out.tooLarge || figure.size() + 2 > (KxOutline::kMaxPoints - out.points.size()) / mostPerPoint) {
    out.tooLarge = true;
    return;
  }
  std::vector<KxVertex> p;
  // Repeated points must go, because Unit divides by the length of the step between neighbours.
  for (const KxVertex& v : figure)
    if (p.empty() || v.x != p.back().x || v.y != p.back().y) p.push_back(v);
  if (closed && p.size() > 1 && p.front().x == p.back().x && p.front().y == p.back().y) p.pop_back();
  const double h = shape.width / 2.0;
  if (h <= 0.0 || p.empty()) return;
  if (p.size() == 1) {
    if (shape.cap == PS_ENDCAP_ROUND) AddCircle(out, p[0], h);
    if (shape.cap == PS_ENDCAP_SQUARE)
      Add(out, {KxVertex{p[0].x - h, p[0].y - h}, KxVertex{p[0].x + h, p[0].y - h}, KxVertex{p[0].x + h, p[0].y + h},
                KxVertex{p[0].x - h, p[0].y + h}});
    return;
  }
  const size_t segments = closed ? p.size() : p.size() - 1;
  for (size_t i = 0; i < segments; ++i) {
    KxVertex a = p[i];
    KxVertex b = p[(i + 1) % p.size()];
    const Vec u = Unit(b - a);
    if (!closed && shape.cap == PS_ENDCAP_SQUARE) {
      if (i == 0) a = a + u * -h;
      if (i + 1 == segments) b = b + u * h;
    }
    const Vec n = Normal(u) * h;
    Add(out, {a + n, b + n, b + n * -1.0, a + n * -1.0});
  }
  const size_t first = closed ? 0 : 1;
  const size_t last = closed ? p.size() : p.size() - 1;
  for (size_t i = first; i < last; ++i) {
    const KxVertex& prev = p[(i + p.size() - 1) % p.size()];
    const KxVertex& next = p[(i + 1) % p.size()];
    AddJoin(out, p[i], Unit(p[i] - prev), Unit(next - p[i]), shape);
  }
  if (!closed && shape.cap == PS_ENDCAP_ROUND) {
    AddCircle(out, p.front(), h);
    AddCircle(out, p.back(), h);
  }
}
