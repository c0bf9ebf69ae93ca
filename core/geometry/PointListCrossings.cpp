/*
 * Finds points among a few candidate nodes and cuts two chains where their segments cross.
 * SplitAllCrossings walks the second chain against one fixed segment and hands each pair of
 * neighbours to SplitAtCrossing, which puts a node with the same coordinates into both chains.
 */
#include <cmath>
#include <iterator>

#include "core/geometry/Intersect2d.h"
#include "core/geometry/PointList.h"
#include "core/geometry/Tolerance.h"

namespace {

constexpr double kMatchTolerance = 0.001;
constexpr double kSplitTolerance = 1e-5;

// Mode of KxIntersectLines2d that keeps a crossing only on both segments.
constexpr int kOnBothSegments = 1;

}  // namespace

// Candidates are tried in order, so the first match within 0.001 wins even if a later one is
// nearer; null entries are skipped.
PointNode* PointList::FindPointAmongFour(const KxPoint3d& point, const std::array<PointNode*, 4>& candidates) {
  for (PointNode* node : candidates) {
    if (node != nullptr && KxPoint3d::IsEqualTol(node->Point(), point, kMatchTolerance)) return node;
  }
  return nullptr;
}

PointNode& PointList::FindOrAppendAmongFour(const KxPoint3d& point, const std::array<PointNode*, 4>& candidates) {
  if (PointNode* found = FindPointAmongFour(point, candidates)) return *found;
  return *AppendPoint(point);
}

bool PointList::SplitAtCrossing(PointList& first, iterator a, iterator b, PointList& second, iterator c, iterator d) {
  const KxPoint3d pa = a->Point(), pb = b->Point(), pc = c->Point(), pd = d->Point();
  if (!KxIsEqual(pa.z, pb.z, kSplitTolerance) || !KxIsEqual(pa.z, pc.z, kSplitTolerance) ||
      !KxIsEqual(pa.z, pd.z, kSplitTolerance)) {
    return false;
  }
  KxPoint3d crossing;
  if (KxIntersectLines2d(kOnBothSegments, pa, pb, pc, pd, crossing) == 0) return false;
  // A crossing at an end of either segment counts as touching and splits neither chain.
  for (const KxPoint3d& end : {pa, pb, pc, pd}) {
    if (KxPoint3d::IsEqualTol(crossing, end, kSplitTolerance)) return false;
  }
  PointNode node;
  node.x = crossing.x;
  node.y = crossing.y;
  node.z = crossing.z;
  first.InsertAfter(a, node);
  second.InsertAfter(c, node);
  return true;
}

// a and b must stay valid through the inserts, since their points are read again for each segment
// of second. The edge from second's last node back to its first is not tested.
void PointList::SplitAllCrossings(PointList& first, iterator a, iterator b, PointList& second) {
  // A split lengthens second ahead of the walk; the piece it adds ends at the
  // crossing, which no second split can reach again.
  for (iterator c = second.begin(); c != second.end() && std::next(c) != second.end(); ++c) {
    SplitAtCrossing(first, a, b, second, c, std::next(c));
  }
}
