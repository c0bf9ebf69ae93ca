#include "platform/gdi/region/FewEdgeSweep.h"

namespace {

// Within this range every quantity of an edge fits 32 bits.
constexpr LONG kFewRange = LONG{1} << 14;

KxFewEdge MakeFewEdge(POINT p, POINT q) {
  const int direction = q.y > p.y ? 1 : -1;
  if (direction < 0) std::swap(p, q);
  // xi - 0.5 at row p.y = (2 * p.x * dy + dx - dy) / (2 * dy), whose
  // numerator stays below 2^31 within the range.
  const std::int32_t dy = q.y - p.y;
  const std::int32_t dx = q.x - p.x;
  const std::int32_t n = 2 * p.x * dy + dx - dy;
  const std::int32_t d = 2 * dy;
  const std::int32_t whole = KxFloorDiv(2 * dx, d);
  const std::int32_t boundary = -KxFloorDiv(-n, d);
  return KxFewEdge{boundary, boundary * d - n, whole, 2 * dx - whole * d, d, p.y, q.y, direction};
}

}  // namespace

bool KxFewEdgeSweep::Fits(std::span<const POINT> points) {
  if (points.size() > kMaxEdges) return false;
  return std::ranges::all_of(points, [](const POINT& p) {
    return p.x > -kFewRange && p.x < kFewRange && p.y > -kFewRange && p.y < kFewRange;
  });
}

KxFewEdgeSweep::KxFewEdgeSweep(std::span<const POINT> points, std::span<const INT> counts) {
  std::size_t offset = 0;
  for (const INT n : counts) {
    const auto polygon = points.subspan(offset, static_cast<std::size_t>(n));
    offset += polygon.size();
    for (std::size_t i = 0; i < polygon.size(); ++i) {
      const POINT p = polygon[i];
      const POINT q = polygon[i + 1 < polygon.size() ? i + 1 : 0];
      if (p.y == q.y) continue;
      const KxFewEdge edge = MakeFewEdge(p, q);
      std::size_t j = count_++;
      for (; j > 0 && edge.top < pending_[j - 1].top; --j) pending_[j] = pending_[j - 1];
      pending_[j] = edge;
    }
  }
}

void KxFewEdgeSweep::Active::Add(const KxFewEdge& edge) {
  const std::size_t i = live++;
  if (i % kLanes == 0) {
    for (auto* column : {&boundary, &rest, &whole, &part, &d}) Lanes(*column, i) = Quad{};
  }
  boundary[i] = edge.boundary;
  rest[i] = edge.rest;
  whole[i] = edge.whole;
  part[i] = edge.part;
  d[i] = edge.d;
  bottom[i] = edge.bottom;
  direction[i] = edge.direction;
}

void KxFewEdgeSweep::Active::DropEnded(LONG y) {
  std::size_t kept = 0;
  for (std::size_t i = 0; i < live; ++i) {
    if (bottom[i] == y) continue;
    if (kept != i) {
      boundary[kept] = boundary[i];
      rest[kept] = rest[i];
      whole[kept] = whole[i];
      part[kept] = part[i];
      d[kept] = d[i];
      bottom[kept] = bottom[i];
      direction[kept] = direction[i];
    }
    ++kept;
  }
  for (std::size_t i = kept; i < live; ++i) boundary[i] = rest[i] = whole[i] = part[i] = d[i] = 0;
  live = kept;
}

// Crossings move little from one row to the next, so the order of the last
// row is nearly right.
void KxFewEdgeSweep::Active::Sort() {
  for (std::size_t i = 1; i < live; ++i) {
    for (std::size_t j = i; j > 0 && boundary[j] < boundary[j - 1]; --j) {
      std::swap(boundary[j], boundary[j - 1]);
      std::swap(rest[j], rest[j - 1]);
      std::swap(whole[j], whole[j - 1]);
      std::swap(part[j], part[j - 1]);
      std::swap(d[j], d[j - 1]);
      std::swap(bottom[j], bottom[j - 1]);
      std::swap(direction[j], direction[j - 1]);
    }
  }
}

LONG KxFewEdgeSweep::Active::FirstBottom() const {
  LONG first = std::numeric_limits<LONG>::max();
  for (std::size_t i = 0; i < live; ++i) first = std::min(first, bottom[i]);
  return first;
}
