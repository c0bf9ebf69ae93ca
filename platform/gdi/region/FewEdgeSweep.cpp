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
  KxForEachSlopedEdge(points, counts, [&](POINT p, POINT q) {
    const KxFewEdge edge = MakeFewEdge(p, q);
    std::size_t j = count_++;
    for (; j > 0 && edge.top < pending_[j - 1].top; --j) pending_[j] = pending_[j - 1];
    pending_[j] = edge;
  });
}

KxFewEdge KxFewEdgeSweep::Active::Lane(std::size_t i) const {
  return KxFewEdge{boundary[i], rest[i], whole[i], part[i], d[i], 0, bottom[i], direction[i]};
}

void KxFewEdgeSweep::Active::SetLane(std::size_t i, const KxFewEdge& edge) {
  boundary[i] = edge.boundary;
  rest[i] = edge.rest;
  whole[i] = edge.whole;
  part[i] = edge.part;
  d[i] = edge.d;
  bottom[i] = edge.bottom;
  direction[i] = edge.direction;
}

// In order of boundary among the edges before it, which are seldom out of order.
void KxFewEdgeSweep::Active::Add(const KxFewEdge& edge) {
  std::size_t i = live++;
  if (i % kLanes == 0) {
    for (auto* column : {&boundary, &rest, &whole, &part, &d}) Lanes(*column, i) = Quad{};
  }
  for (; i > 0 && edge.boundary < boundary[i - 1]; --i) SetLane(i, Lane(i - 1));
  SetLane(i, edge);
}

void KxFewEdgeSweep::Active::DropEnded(LONG y) {
  std::size_t kept = 0;
  for (std::size_t i = 0; i < live; ++i) {
    if (bottom[i] == y) continue;
    if (kept != i) SetLane(kept, Lane(i));
    ++kept;
  }
  for (std::size_t i = kept; i < live; ++i) boundary[i] = rest[i] = whole[i] = part[i] = d[i] = 0;
  live = kept;
}

// Crossings move little from one row to the next, so the order of the last
// row is nearly right.
void KxFewEdgeSweep::Active::Sort() {
  for (std::size_t i = 1; i < live; ++i) {
    if (!(boundary[i] < boundary[i - 1])) continue;
    const KxFewEdge moving = Lane(i);
    std::size_t j = i;
    for (; j > 0 && moving.boundary < boundary[j - 1]; --j) SetLane(j, Lane(j - 1));
    SetLane(j, moving);
  }
}

LONG KxFewEdgeSweep::Active::FirstBottom() const {
  LONG first = std::numeric_limits<LONG>::max();
  for (std::size_t i = 0; i < live; ++i) first = std::min(first, bottom[i]);
  return first;
}
