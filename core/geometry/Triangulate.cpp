#include "core/geometry/Triangulate.h"

#include <cmath>
#include <deque>

#include "core/geometry/Intersect2d.h"
#include "core/geometry/PolygonArea.h"
#include "core/geometry/Tolerance.h"

namespace {

// A vertex of the working polygon with its position in the input.
struct EarVertex {
  KxPoint3d point;
  UINT index = 0;
};

template <typename Chain, typename PointOf>
bool CrossesOpenChain(const Chain& chain, PointOf pointOf, const KxPoint3d& a, const KxPoint3d& b) {
  auto it = chain.begin();
  if (it == chain.end()) return false;
  for (auto next = it + 1; next != chain.end(); it = next, ++next) {
    KxPoint3d hit;
    if (KxIntersectLines2d(1, pointOf(*it), pointOf(*next), a, b, hit) == 0) continue;
    // Meeting the segment at its own ends is touching, not crossing.
    if (KxIsEqual(KxDistance2d(hit, a), 0.0, 1e-4) || KxIsEqual(KxDistance2d(hit, b), 0.0, 1e-4)) continue;
    return true;
  }
  return false;
}

double CornerArea(const EarVertex& prev, const EarVertex& ear, const EarVertex& next) {
  return KxTriangleArea2dB(prev.point, ear.point, next.point);
}

bool SameSign(double a, double b) { return (a < 0) == (b < 0); }

void AppendAll(const std::vector<UINT>& triples, CList<UINT>& out) {
  for (const UINT index : triples) out.AddTail(index);
}

}  // namespace

bool KxChainCrossesSegment(std::span<const KxPoint3d> chain, const KxPoint3d& a, const KxPoint3d& b) {
  return CrossesOpenChain(
      chain, [](const KxPoint3d& p) -> const KxPoint3d& { return p; }, a, b);
}

bool KxPlineCrossesSegment(const CList<PlineVertex>& vertices, const KxPoint3d& a, const KxPoint3d& b) {
  return KxChainCrossesSegment(KxPolygonPoints(vertices), a, b);
}

bool KxPointListCrossesSegment(const PointList& chain, const KxPoint3d& a, const KxPoint3d& b) {
  return KxChainCrossesSegment(KxPolygonPoints(chain), a, b);
}

std::vector<UINT> KxTriangulatePolygon2d(std::span<const KxPoint3d> polygon) {
  std::vector<UINT> triples;
  const double area = KxSignedArea2d(polygon.size() < 3 ? std::span<const KxPoint3d>() : polygon);
  std::deque<EarVertex> work;
  for (std::size_t i = 0; i < polygon.size(); ++i) work.push_back({polygon[i], static_cast<UINT>(i)});

  const auto pointOf = [](const EarVertex& v) -> const KxPoint3d& { return v.point; };
  const long long n = static_cast<long long>(polygon.size());
  // Every try either clips a vertex or turns the polygon by one; a polygon whose
  // ears cannot be found within this many tries is given up.
  const long long maxTries = (n - 3) * 10;
  double remaining = area;
  double rest = std::fabs(area);
  long long tries = 0;
  bool giveUp = false;

  if (std::fabs(area) > 0) {
    do {
      if (work.size() <= 3) break;
      if (giveUp) return triples;
      if (++tries > maxTries) giveUp = true;

      const EarVertex& prev = work.back();
      const EarVertex& ear = work.front();
      const EarVertex& next = work[1];
      const double t = CornerArea(prev, ear, next);

      if (KxIsEqual(t, 0.0, 1e-4)) {
        // A straight or doubled-back corner holds no area: drop the vertex.
        work.pop_front();
      } else if (SameSign(t, area) && std::fabs(t) <= std::fabs(remaining) &&
                 !CrossesOpenChain(work, pointOf, prev.point, next.point)) {
        triples.insert(triples.end(), {prev.index, ear.index, next.index});
        remaining -= t;
        rest -= std::fabs(t);
        work.pop_front();
      } else {
        work.push_back(work.front());
        work.pop_front();
      }
    } while (rest > 0);
  }

  // Three collinear points left over once the area is used up would be a
  // zero-area face; a polygon given as three points keeps its one triangle.
  const bool leftoverSliver =
      polygon.size() > 3 && work.size() == 3 && KxIsEqual(CornerArea(work[0], work[1], work[2]), 0.0, 1e-4);
  if (!giveUp && work.size() == 3 && !leftoverSliver)
    triples.insert(triples.end(), {work[0].index, work[1].index, work[2].index});
  return triples;
}

int KxTriangulatePolygon(const CList<PlineVertex>& polygon, CList<UINT>& out) {
  AppendAll(KxTriangulatePolygon2d(KxPolygonPoints(polygon)), out);
  return 1;
}

int KxPointListTriangulate(const PointList& chain, CList<UINT>& out) {
  AppendAll(KxTriangulatePolygon2d(KxPolygonPoints(chain)), out);
  return 1;
}

int KxTriangulatePoints(std::span<const KxPoint3d> points, CList<UINT>& out) {
  AppendAll(KxTriangulatePolygon2d(points), out);
  return 1;
}
