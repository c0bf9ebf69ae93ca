// An edge crossing row y at xi lets in the pixels from ceil(xi - 0.5). Rows
// sample at y + 0.5, which no integer vertex reaches, so an edge covers
// exactly the rows [top, bottom) of its end points. Each edge keeps xi - 0.5
// exactly as the fraction n / d of its row, held as its ceiling and the rest
// so that a step of one row takes no division, and the sweep jumps from one
// row to the next row where any crossing moves, so the work follows the runs
// of equal rows rather than the polygon's height.

#include "platform/gdi/region/PolygonSpans.h"

#include "platform/gdi/region/RegionCodes.h"
#include "platform/gdi/region/SweepRow.h"

#include <algorithm>
#include <limits>
#include <vector>

namespace {

// Within this range every edge's fraction fits 64 bits; beyond it 128 are used.
constexpr LONG kNarrowRange = LONG{1} << 28;
constexpr std::int64_t kNever = std::numeric_limits<std::int64_t>::max();

template <class W>
struct Edge {
  LONG top;
  LONG bottom;
  int direction;  // +1 downwards, -1 upwards
  W d;
  W step;                 // n grows by step each row
  W whole;                // floor(step / d)
  W part;                 // step - whole * d, in [0, d)
  W boundary;             // ceil(n / d): the first pixel at or right of the crossing
  W rest;                 // boundary * d - n, in [0, d)
  std::int64_t changeAt;  // the next row whose boundary differs; kNever for a vertical edge
  bool shallow;           // the boundary moves every row

  // Rows from the current one to the next at which the boundary changes.
  std::int64_t RowsUntilChange() const {
    if (step == 0) return kNever;
    if (step >= d || -step >= d) return 1;
    if (step > 0) return static_cast<std::int64_t>(rest / step + 1);
    return static_cast<std::int64_t>((d - rest + (-step) - 1) / (-step));
  }

  // Moves rows down to row y.
  void Advance(std::int64_t rows, std::int64_t y) {
    if (rows == 1) {
      boundary += whole;
      rest -= part;
      if (rest < 0) {
        rest += d;
        ++boundary;
      }
    } else {
      const W r = static_cast<W>(rows);
      boundary += whole * r;
      rest -= part * r;
      if (rest < 0) {
        const W carry = (-rest + d - 1) / d;
        boundary += carry;
        rest += carry * d;
      }
    }
    if (y == changeAt) {
      if (shallow) {
        changeAt = y + 1;
        return;
      }
      const std::int64_t until = RowsUntilChange();
      changeAt = until == kNever ? kNever : y + until;
    }
  }
};

template <class W>
Edge<W> MakeEdge(POINT p, POINT q) {
  const int direction = q.y > p.y ? 1 : -1;
  if (direction < 0) std::swap(p, q);
  const W dy = W{q.y} - p.y;
  const W dx = W{q.x} - p.x;
  // xi - 0.5 at row p.y = (2 * p.x * dy + dx - dy) / (2 * dy).
  const W n = 2 * W{p.x} * dy + dx - dy;
  const W d = 2 * dy;
  const W step = 2 * dx;
  const W whole = KxFloorDiv(step, d);
  const W boundary = -KxFloorDiv<W>(-n, d);
  Edge<W> edge{p.y,
               q.y,
               direction,
               d,
               step,
               whole,
               step - whole * d,
               boundary,
               boundary * d - n,
               kNever,
               step >= d || -step >= d};
  const std::int64_t until = edge.RowsUntilChange();
  edge.changeAt = until == kNever ? kNever : std::int64_t{p.y} + until;
  return edge;
}

// Crossings move little from one row to the next, so the order of the last
// row is nearly right and one pass of comparisons usually finds it so.
template <class W>
void SortByBoundary(std::span<Edge<W>> active) {
  for (std::size_t i = 1; i < active.size(); ++i) {
    if (!(active[i].boundary < active[i - 1].boundary)) continue;
    const Edge<W> moving = active[i];
    std::size_t j = i;
    for (; j > 0 && moving.boundary < active[j - 1].boundary; --j) active[j] = active[j - 1];
    active[j] = moving;
  }
}

template <class W>
struct Buffers {
  std::vector<Edge<W>> edges;
  std::vector<Edge<W>> active;
  std::vector<LONG> xs;
};

template <class W>
bool Sweep(std::span<const POINT> points, std::span<const INT> counts, int fillMode, KxPolygonRowsSink& sink,
           Buffers<W>& buffers) {
  auto& edges = buffers.edges;
  auto& active = buffers.active;
  auto& xs = buffers.xs;
  edges.clear();
  active.clear();
  edges.reserve(points.size());
  KxForEachSlopedEdge(points, counts, [&](POINT p, POINT q) { edges.push_back(MakeEdge<W>(p, q)); });
  std::ranges::sort(edges, {}, &Edge<W>::top);

  xs.resize(edges.size() + 1);
  std::uint64_t work = 0;
  std::size_t next = 0;
  std::int64_t y = 0;
  std::int64_t held = kNever;  // the first row at which an active edge ends or moves
  while (next < edges.size() || !active.empty()) {
    if (active.empty()) y = edges[next].top;
    for (; next < edges.size() && edges[next].top == y; ++next) {
      active.push_back(edges[next]);
      held = std::min({held, std::int64_t{edges[next].bottom}, edges[next].changeAt});
    }
    const std::span<Edge<W>> row(active);
    SortByBoundary(row);
    // The crossings hold until an edge starts or ends or a crossing moves.
    const std::int64_t end = std::min(held, next < edges.size() ? std::int64_t{edges[next].top} : kNever);
    work += active.size();
    if (work > KxPolygonScanner::kMaxWork) return false;
    const std::size_t n = KxSpansOfRow(
        row.size(), [&](std::size_t i) { return static_cast<LONG>(row[i].boundary); },
        [&](std::size_t i) { return row[i].direction; }, fillMode, xs.data());
    if (!sink.Rows(static_cast<LONG>(y), static_cast<LONG>(end), std::span<const LONG>(xs.data(), n))) return true;
    // Edges that end here leave; the rest move down, in their order.
    held = kNever;
    std::size_t kept = 0;
    for (std::size_t i = 0; i < row.size(); ++i) {
      Edge<W>& edge = row[i];
      if (edge.bottom <= end) continue;
      edge.Advance(end - y, end);
      held = std::min(held, std::min(std::int64_t{edge.bottom}, edge.changeAt));
      if (kept != i) row[kept] = edge;
      ++kept;
    }
    active.resize(kept);
    y = end;
  }
  return true;
}

bool IsNarrow(std::span<const POINT> points) {
  return std::ranges::all_of(points, [](const POINT& p) {
    return p.x > -kNarrowRange && p.x < kNarrowRange && p.y > -kNarrowRange && p.y < kNarrowRange;
  });
}

}  // namespace

struct KxPolygonScanner::Scratch {
  Buffers<std::int64_t> narrow;
};

KxPolygonScanner::KxPolygonScanner() : scratch_(std::make_unique<Scratch>()) {}
KxPolygonScanner::~KxPolygonScanner() = default;

bool KxPolygonScanner::ValidInput(std::span<const POINT> points, std::span<const INT> counts, int fillMode) {
  if (fillMode != ALTERNATE && fillMode != WINDING) return false;
  std::size_t total = 0;
  for (const INT count : counts) {
    if (count < 2) return false;
    if (static_cast<std::size_t>(count) > points.size() - total) return false;
    total += static_cast<std::size_t>(count);
  }
  return true;
}

bool KxPolygonScanner::SmallEnough(std::span<const POINT> points, std::uint64_t maxRows,
                                   std::uint64_t rowsTimesPoints) {
  if (points.empty()) return true;
  const auto [low, high] = std::ranges::minmax(points, {}, &POINT::y);
  const auto rows = static_cast<std::uint64_t>(std::int64_t{high.y} - low.y);
  return rows <= maxRows && rows * points.size() <= rowsTimesPoints;
}

std::optional<std::span<const POINT>> KxPolygonScanner::UsedPoints(std::span<const POINT> points,
                                                                   std::span<const INT> counts, int fillMode) {
  if (!ValidInput(points, counts, fillMode)) return std::nullopt;
  std::size_t total = 0;
  for (const INT count : counts) total += static_cast<std::size_t>(count);
  return points.first(total);
}

bool KxPolygonScanner::ScanMany(std::span<const POINT> used, std::span<const INT> counts, int fillMode,
                                KxPolygonRowsSink& sink) {
  if (IsNarrow(used)) return Sweep(used, counts, fillMode, sink, scratch_->narrow);
  Buffers<__int128> wide;
  return Sweep(used, counts, fillMode, sink, wide);
}
