/*
 * Turns closed polygons into pixel spans by walking integer rows with a list of active edges. Each
 * edge is stored top to bottom with its original direction as a sign, horizontal edges are
 * dropped, and sorting by top lets one forward cursor feed the active list. On each row the active
 * edges give crossings, sorted by x, and a running count over them picks the intervals inside. A
 * negative count, one that overruns points, or a vertex that is not finite gives an empty result.
 */
#include "platform/gdi/raster/ScanFill.h"

#include <algorithm>
#include <cmath>

namespace {

struct Edge {
  KxVertex top;
  KxVertex bottom;
  int direction;  // +1 when the polygon runs downwards along it
};

struct Crossing {
  double x;
  int direction;
};

}  // namespace

std::vector<KxSpan> KxScanPolygons(std::span<const KxVertex> points, std::span<const INT> counts, bool winding,
                                   const RECT& limit) {
  std::vector<KxSpan> spans;
  std::vector<Edge> edges;
  size_t at = 0;
  double minY = HUGE_VAL;
  double maxY = -HUGE_VAL;
  for (const INT count : counts) {
    // at cannot pass points.size(), since each count is checked before it is added, so the
    // unsigned subtraction does not wrap.
    if (count < 0 || static_cast<size_t>(count) > points.size() - at) return spans;
    for (INT i = 0; i < count; ++i) {
      const KxVertex p = points[at + static_cast<size_t>(i)];
      const KxVertex q = points[at + static_cast<size_t>((i + 1) % count)];
      if (!std::isfinite(p.x) || !std::isfinite(p.y)) return spans;
      if (p.y == q.y) continue;
      edges.push_back(p.y < q.y ? Edge{p, q, 1} : Edge{q, p, -1});
      minY = std::min(minY, std::min(p.y, q.y));
      maxY = std::max(maxY, std::max(p.y, q.y));
    }
    at += static_cast<size_t>(count);
  }
  if (edges.empty()) return spans;
  // Rows whose sample line y lies in [top, bottom) of some edge.
  const double firstRow = std::max(std::ceil(minY), static_cast<double>(limit.top));
  const double endRow = std::min(std::ceil(maxY), static_cast<double>(limit.bottom));
  std::sort(edges.begin(), edges.end(), [](const Edge& a, const Edge& b) { return a.top.y < b.top.y; });
  std::vector<Crossing> crossings;
  std::vector<const Edge*> active;
  size_t next = 0;
  for (double row = firstRow; row < endRow; row += 1.0) {
    // The edges that span this row: those begun above it, less those ended.
    while (next < edges.size() && edges[next].top.y <= row) active.push_back(&edges[next++]);
    // This also drops edges that began and ended between two rows. What stays has top.y <= row <
    // bottom.y, so t below lies in [0, 1) and its divisor is positive.
    std::erase_if(active, [row](const Edge* e) { return row >= e->bottom.y; });
    crossings.clear();
    for (const Edge* e : active) {
      const double t = (row - e->top.y) / (e->bottom.y - e->top.y);
      crossings.push_back(Crossing{e->top.x + t * (e->bottom.x - e->top.x), e->direction});
    }
    std::sort(crossings.begin(), crossings.end(), [](const Crossing& a, const Crossing& b) { return a.x < b.x; });
    const LONG y = static_cast<LONG>(row);
    int count = 0;
    for (size_t i = 0; i + 1 < crossings.size(); ++i) {
      count += winding ? crossings[i].direction : 1;
      const bool inside = winding ? count != 0 : (count & 1) != 0;
      if (!inside) continue;
      // Pixels x with left <= x < right.
      const double left = std::max(std::ceil(crossings[i].x), static_cast<double>(limit.left));
      const double right = std::min(std::ceil(crossings[i + 1].x), static_cast<double>(limit.right));
      if (left >= right) continue;
      const LONG x0 = static_cast<LONG>(left);
      const LONG x1 = static_cast<LONG>(right);
      // Touching intervals become one span: under winding, crossings at 1.2, 4.0, 6.5 and 9.0 with
      // directions +1, +1, -1, -1 give [2, 4), [4, 7) and [7, 9), stored as [2, 9).
      if (!spans.empty() && spans.back().y == y && spans.back().x1 >= x0)
        spans.back().x1 = std::max(spans.back().x1, x1);
      else
        spans.push_back(KxSpan{y, x0, x1});
    }
  }
  return spans;
}
