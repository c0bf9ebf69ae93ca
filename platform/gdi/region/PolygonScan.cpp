// Scan conversion of polygons into a region. A pixel (x, y) is inside when its
// centre (x + 0.5, y + 0.5) is; an edge crossing row y at xi lets in the
// pixels from ceil(xi - 0.5), so a centre on a left edge is in and on a right
// edge out. Rows sample at y + 0.5, which no integer vertex reaches, so an
// edge covers exactly the rows [top, bottom) of its end points. Each edge
// keeps xi exactly as the fraction n / d of its row, and the sweep jumps from
// one row to the next row where any crossing moves, so the work follows the
// bands of the result rather than the polygon's height.

#include "platform/gdi/region/RegionBands.h"
#include "platform/gdi/region/RegionBuilder.h"
#include "platform/gdi/region/RegionCodes.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <vector>

namespace {

// Bound on edge visits (active edges summed over the rows the sweep stops
// at), so that a polygon of many long edges cannot keep the caller for ever.
constexpr std::uint64_t kMaxScanWork = std::uint64_t{1} << 28;
// Within this range every edge's fraction fits 64 bits; beyond it 128 are used.
constexpr LONG kNarrowRange = LONG{1} << 28;
constexpr std::int64_t kNever = std::numeric_limits<std::int64_t>::max();

template <class W>
W FloorDiv(W n, W d) {  // d > 0
  W q = n / d;
  if (n % d != 0 && n < 0) --q;
  return q;
}

template <class W>
struct Edge {
  LONG top;
  LONG bottom;
  int direction;  // +1 downwards, -1 upwards
  // The first pixel at or right of the crossing is ceil(n / d): n / d is
  // xi - 0.5 for the current row, and n grows by step each row.
  W n;
  W d;
  W step;

  LONG Boundary() const { return static_cast<LONG>(-FloorDiv<W>(-n, d)); }

  // Rows from the current one to the next at which Boundary() changes.
  std::int64_t RowsUntilChange() const {
    if (step == 0) return kNever;
    const W m = n - FloorDiv(n, d) * d;  // 0 <= m < d
    if (step > 0) return static_cast<std::int64_t>((m > 0 ? d - m : W{0}) / step + 1);
    const W gap = m > 0 ? m : d;
    return static_cast<std::int64_t>((gap + (-step) - 1) / (-step));
  }

  void Advance(std::int64_t rows) { n += step * static_cast<W>(rows); }
};

template <class W>
Edge<W> MakeEdge(POINT p, POINT q) {
  const int direction = q.y > p.y ? 1 : -1;
  if (direction < 0) std::swap(p, q);
  const W dy = W{q.y} - p.y;
  const W dx = W{q.x} - p.x;
  // xi - 0.5 at row p.y = (2 * p.x * dy + dx - dy) / (2 * dy).
  return {p.y, q.y, direction, 2 * W{p.x} * dy + dx - dy, 2 * dy, 2 * dx};
}

struct Crossing {
  LONG x;
  int direction;
};

// Appends [x0, x1) to xs, merging it into a span it touches.
void AddSpan(std::vector<LONG>& xs, LONG x0, LONG x1) {
  if (x0 >= x1) return;
  if (!xs.empty() && xs.back() >= x0) {
    xs.back() = std::max(xs.back(), x1);
    return;
  }
  xs.push_back(x0);
  xs.push_back(x1);
}

void SpansOfRow(std::vector<Crossing>& crossings, int fillMode, std::vector<LONG>& xs) {
  std::ranges::sort(crossings, {}, &Crossing::x);
  xs.clear();
  if (fillMode == ALTERNATE) {
    for (std::size_t i = 0; i + 1 < crossings.size(); i += 2) AddSpan(xs, crossings[i].x, crossings[i + 1].x);
    return;
  }
  int winding = 0;
  LONG start = 0;
  for (const Crossing& c : crossings) {
    const int before = winding;
    winding += c.direction;
    if (before == 0 && winding != 0) start = c.x;
    if (before != 0 && winding == 0) AddSpan(xs, start, c.x);
  }
}

template <class W>
std::optional<KxRegionBands> Scan(std::span<const POINT> points, std::span<const INT> counts, int fillMode) {
  std::vector<Edge<W>> edges;
  edges.reserve(points.size());
  std::size_t offset = 0;
  for (const INT count : counts) {
    const auto polygon = points.subspan(offset, static_cast<std::size_t>(count));
    offset += polygon.size();
    for (std::size_t i = 0; i < polygon.size(); ++i) {
      const POINT p = polygon[i];
      const POINT q = polygon[(i + 1) % polygon.size()];
      if (p.y != q.y) edges.push_back(MakeEdge<W>(p, q));
    }
  }
  std::ranges::sort(edges, {}, &Edge<W>::top);

  KxRegionBuilder builder;
  std::vector<Edge<W>> active;
  std::vector<Crossing> crossings;
  std::vector<LONG> xs;
  std::uint64_t work = 0;
  std::size_t next = 0;
  std::int64_t y = 0;
  while (next < edges.size() || !active.empty()) {
    if (active.empty()) y = edges[next].top;
    while (next < edges.size() && edges[next].top == y) active.push_back(edges[next++]);
    // The crossings hold until an edge starts or ends or a crossing moves.
    std::int64_t end = next < edges.size() ? edges[next].top : kNever;
    crossings.clear();
    for (const Edge<W>& edge : active) {
      end = std::min<std::int64_t>(end, edge.bottom);
      if (const std::int64_t rows = edge.RowsUntilChange(); rows != kNever) end = std::min(end, y + rows);
      crossings.push_back({edge.Boundary(), edge.direction});
    }
    work += active.size();
    if (work > kMaxScanWork) return std::nullopt;
    SpansOfRow(crossings, fillMode, xs);
    if (!builder.AddBand(static_cast<LONG>(y), static_cast<LONG>(end), xs)) return std::nullopt;
    for (Edge<W>& edge : active) edge.Advance(end - y);
    y = end;
    std::erase_if(active, [&](const Edge<W>& edge) { return edge.bottom <= y; });
  }
  return builder.Take();
}

bool IsNarrow(std::span<const POINT> points) {
  return std::ranges::all_of(points, [](const POINT& p) {
    return p.x > -kNarrowRange && p.x < kNarrowRange && p.y > -kNarrowRange && p.y < kNarrowRange;
  });
}

}  // namespace

std::optional<KxRegionBands> KxRegionBands::FromPolygons(std::span<const POINT> points, std::span<const INT> counts,
                                                         int fillMode) {
  if (fillMode != ALTERNATE && fillMode != WINDING) return std::nullopt;
  std::size_t total = 0;
  for (const INT count : counts) {
    if (count < 2) return std::nullopt;
    if (static_cast<std::size_t>(count) > points.size() - total) return std::nullopt;
    total += static_cast<std::size_t>(count);
  }
  const auto used = points.first(total);
  if (IsNarrow(used)) return Scan<std::int64_t>(used, counts, fillMode);
  return Scan<__int128>(used, counts, fillMode);
}
