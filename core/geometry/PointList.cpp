/*
 * Builds, edits and measures chains of points, and finds where their segments cross in XY. The
 * chain operations work on one std::list, so a node handle stays valid while nodes are inserted
 * around it, and the intersection code relies on that. InsertIntersections and InsertNearestFoot
 * find a position with the static segment routines, then insert a node there. ClipToBand uses the
 * same insertion to cut the chain at each bound before it removes what lies outside.
 */
#include "core/geometry/PointList.h"

#include <cmath>
#include <iterator>
#include <vector>

#include "core/geometry/Constants.h"
#include "core/geometry/Tolerance.h"

namespace {
// Keeps the low 16 bits and extends their sign: 65535 and -1 both read as -1, and 65536 reads as
// 0.
std::int32_t LowFlag(std::int32_t flag) { return static_cast<std::int16_t>(static_cast<std::uint16_t>(flag & 0xFFFF)); }

bool IsMarked(const PointNode& node) { return (node.flag & 0xFFFF) != 0; }
}  // namespace

PointNode PointList::NewPolarNode(const PointNode& node, double angle, double dist) {
  PointNode result;
  result.x = node.x + std::cos(angle) * dist;
  result.y = node.y + std::sin(angle) * dist;
  result.z = node.z;
  return result;
}

PointList::iterator PointList::Append(double x, double y, double z) {
  PointNode node;
  node.x = x;
  node.y = y;
  node.z = z;
  return AppendNode(node);
}

PointList::iterator PointList::AppendPoint(const KxPoint3d& p) { return Append(p.x, p.y, p.z); }

PointList::iterator PointList::AppendNode(const PointNode& node) { return nodes_.insert(nodes_.end(), node); }

PointList::iterator PointList::InsertAfter(iterator pos, const PointNode& node) {
  // std::next of end() is undefined, so end() is handled apart and stands for the place before the
  // head.
  return nodes_.insert(pos == nodes_.end() ? nodes_.begin() : std::next(pos), node);
}

// Splicing moves the nodes without copying, so handles into other stay valid and now belong to
// this chain. The two chains must be different objects.
void PointList::Link(PointList&& other) { nodes_.splice(nodes_.end(), other.nodes_); }

void PointList::LinkAfter(iterator pos, PointList&& other) {
  nodes_.splice(pos == nodes_.end() ? nodes_.begin() : std::next(pos), other.nodes_);
}

double PointList::Length3d() const {
  double length = 0.0;
  const PointNode* previous = nullptr;
  for (const PointNode& node : nodes_) {
    if (previous) length += KxDistance3d(previous->Point(), node.Point());
    previous = &node;
  }
  return length;
}

PointList::iterator PointList::Last() { return nodes_.empty() ? nodes_.end() : std::prev(nodes_.end()); }

PointList::const_iterator PointList::Last() const { return nodes_.empty() ? nodes_.end() : std::prev(nodes_.end()); }

PointList::iterator PointList::Next(iterator node) { return node == nodes_.end() ? node : std::next(node); }

PointList::iterator PointList::Prev(iterator node) {
  // The head and end() both give end(); the tail is reached through Last, not by stepping back
  // from end().
  return node == nodes_.begin() || node == nodes_.end() ? nodes_.end() : std::prev(node);
}

bool PointList::GetPoint(const_iterator node, KxPoint3d& out) const {
  if (node == nodes_.end()) return false;
  out = node->Point();
  return true;
}

void PointList::Translate(double dx, double dy, double dz) {
  for (PointNode& node : nodes_) {
    node.x += dx;
    node.y += dy;
    node.z += dz;
  }
}

void PointList::Transform(const KxMatrix& m) {
  if (KxMatrix::Classify(m) == 0) return;
  for (PointNode& node : nodes_) KxMatrix::TransformXYZ(m, node.x, node.y, node.z, node.x, node.y, node.z);
}

void PointList::ReplaceFlag(std::int32_t from, std::int32_t to) {
  for (PointNode& node : nodes_)
    if (node.flag == from) node.flag = to;
}

bool PointList::FindNearestMarked(const KxPoint3d& point, KxPoint3d& out, std::int32_t& flag) const {
  const PointNode* best = nullptr;
  double bestDistance = 0.0;
  for (const PointNode& node : nodes_) {
    if (!IsMarked(node)) continue;
    const double d = DistanceTo2d(node, point.x, point.y);
    if (best == nullptr || d < bestDistance) {
      best = &node;
      bestDistance = d;
    }
  }
  if (best == nullptr) return false;
  out = best->Point();
  flag = LowFlag(best->flag);
  return true;
}

bool PointList::GetMarkedNode(int& index, KxPoint3d& out, std::int32_t& flag) const {
  if (nodes_.empty()) return false;
  if (index < 0) {
    out = nodes_.front().Point();
    flag = LowFlag(nodes_.front().flag);
    return true;
  }
  // The wrap uses the count of all nodes, not of marked ones, and is kept even when the search
  // fails. With 5 nodes, 2 of them marked, index 6 becomes 1 and finds the second mark, while
  // index 4 finds none.
  index = static_cast<int>(static_cast<std::size_t>(index) % nodes_.size());
  int ordinal = 0;
  for (const PointNode& node : nodes_) {
    if (!IsMarked(node)) continue;
    if (ordinal++ == index) {
      out = node.Point();
      flag = LowFlag(node.flag);
      return true;
    }
  }
  return false;
}

double PointList::AngleBetween(const PointNode& a, const PointNode& b) { return std::atan2(b.y - a.y, b.x - a.x); }

double PointList::Distance2d(const PointNode& a, const PointNode& b) { return std::hypot(b.x - a.x, b.y - a.y); }

double PointList::DistanceTo2d(const PointNode& node, double x, double y) { return std::hypot(x - node.x, y - node.y); }

namespace {
bool RangesOverlap(double a0, double a1, double b0, double b1) {
  // The ends may come in either order, and ranges that only touch overlap.
  return std::fmax(a0, a1) >= std::fmin(b0, b1) && std::fmax(b0, b1) >= std::fmin(a0, a1);
}

bool OnSegment(const PointNode& s0, const PointNode& s1, double x, double y) {
  // The distances to both ends add up to the segment's length only for a point on it. The slack is
  // on that sum, so a small sideways offset passes: 1e-5 off the middle of a segment of length 2
  // adds just 1e-10.
  const double along = PointList::DistanceTo2d(s0, x, y) + PointList::DistanceTo2d(s1, x, y);
  return KxIsEqual(along, PointList::Distance2d(s0, s1), 1e-8);
}
}  // namespace

std::optional<PointNode> PointList::IntersectSegments(const PointNode& a0, const PointNode& a1, const PointNode& b0,
                                                      const PointNode& b1, int mode) {
  // This box test applies in every mode, so even mode 0 does not extend segments without limit.
  if (!RangesOverlap(a0.x, a1.x, b0.x, b1.x) || !RangesOverlap(a0.y, a1.y, b0.y, b1.y)) return std::nullopt;
  const double dxa = a0.x - a1.x;
  const double dya = a1.y - a0.y;
  const double dxb = b0.x - b1.x;
  const double dyb = b1.y - b0.y;
  const double det = dxa * dyb - dya * dxb;
  // det is the cross product of the two directions and grows with both lengths, so very short
  // segments count as parallel too: two of length 1e-5 at right angles give 1e-10.
  if (KxIsEqual(det, 0.0, 1e-8)) return std::nullopt;
  const double ca = a0.y * a1.x - a1.y * a0.x;
  const double cb = b0.y * b1.x - b1.y * b0.x;
  // Cramer's rule on dy * x + dx * y + c = 0 for both lines. For (0,0)-(2,2) and (0,2)-(2,0), det
  // is 8, ca 0 and cb 4, giving x = 8 / 8 = 1 and y = 8 / 8 = 1.
  const double x = (ca * dxb - cb * dxa) / det;
  const double y = (cb * dya - ca * dyb) / det;
  if ((mode & 1) != 0 && !OnSegment(a0, a1, x, y)) return std::nullopt;
  if ((mode & 2) != 0 && !OnSegment(b0, b1, x, y)) return std::nullopt;
  PointNode node;
  node.x = x;
  node.y = y;
  node.z = a0.z;
  return node;
}

std::optional<PointNode> PointList::IntersectSegmentWithY(const PointNode& a, const PointNode& b, double c) {
  const double dy = b.y - a.y;
  // A line through an end gives no crossing, so no node is doubled there; a horizontal segment is
  // left out before the division by dy.
  if (KxIsEqual(dy, 0.0, 1e-8) || KxIsEqual(c, a.y, 1e-8) || KxIsEqual(c, b.y, 1e-8)) return std::nullopt;
  if (!((c > a.y && c < b.y) || (c < a.y && c > b.y))) return std::nullopt;
  PointNode node;
  node.x = a.x + (b.x - a.x) * (c - a.y) / dy;
  node.y = c;
  node.z = a.z;
  return node;
}

bool PointList::InsertIntersections(PointList& a, PointList& b, int mode) {
  if (mode != 0 && mode != 1) return false;
  if (a.nodes_.size() < 2 || b.nodes_.empty()) return false;
  bool inserted = false;

  // The segments of a as they stand now; crossings are inserted between their
  // ends without changing which segment comes next.
  std::vector<iterator> starts;
  // The size check above guarantees a first node, which std::next needs here.
  for (auto it = a.nodes_.begin(); std::next(it) != a.nodes_.end(); ++it) starts.push_back(it);

  for (const iterator& a0 : starts) {
    const iterator a1 = std::next(a0);  // the original successor: only a0-a1 is searched
    if (mode == 0) {
      if (auto crossing = IntersectSegmentWithY(*a0, *a1, b.nodes_.front().y)) {
        a.nodes_.insert(a1, *crossing);
        inserted = true;
      }
      continue;
    }
    for (auto b0 = b.nodes_.begin(); b0 != b.nodes_.end() && std::next(b0) != b.nodes_.end(); ++b0) {
      const auto b1 = std::next(b0);
      auto crossing = IntersectSegments(*a0, *a1, *b0, *b1, 3);
      if (!crossing) continue;
      crossing->flag = -1;
      a.nodes_.insert(a1, *crossing);
      // Both chains get the same values, so the node in b also carries a0's z. Later segments of a
      // are then tested against the split pieces of b.
      b.nodes_.insert(b1, *crossing);
      inserted = true;
      break;
    }
  }
  return inserted;
}

bool PointList::PerpendicularFoot(const PointNode& p, const PointNode& q0, const PointNode& q1, double& distance,
                                  double& x, double& y, double& z) {
  // The probe lies one unit from p, a quarter turn counter-clockwise from the direction q0 to q1.
  // For p (1, -0.5) and the segment (0,0)-(4,0) it is (1, 0.5), and the foot is (1, 0) at distance
  // 0.5.
  const PointNode probe = NewPolarNode(p, AngleBetween(q0, q1) + KX_PI_2, 1.0);
  const auto foot = IntersectSegments(p, probe, q0, q1, 2);
  // The outputs are left untouched when there is no foot.
  if (!foot) return false;
  distance = Distance2d(p, *foot);
  x = foot->x;
  y = foot->y;
  z = p.z;
  return true;
}

bool PointList::InsertNearestFoot(const PointNode& p) {
  if (nodes_.size() < 2) return false;
  iterator bestSegment = nodes_.end();
  PointNode best;
  double bestDistance = 0.0;
  for (auto q0 = nodes_.begin(); std::next(q0) != nodes_.end(); ++q0) {
    double distance = 0.0;
    PointNode foot;
    if (!PerpendicularFoot(p, *q0, *std::next(q0), distance, foot.x, foot.y, foot.z)) continue;
    // The strict comparison keeps the earlier segment on a tie, as when the foot is a vertex
    // shared by two segments.
    if (bestSegment == nodes_.end() || distance < bestDistance) {
      bestSegment = q0;
      best = foot;
      bestDistance = distance;
    }
  }
  if (bestSegment == nodes_.end()) return false;
  best.flag = -2;
  nodes_.insert(std::next(bestSegment), best);
  return true;
}

void PointList::ClearFlags() {
  for (PointNode& node : nodes_) node.flag = 0;
}

void PointList::ClipToBand(std::optional<double> yMin, std::optional<double> yMax) {
  for (const std::optional<double>& bound : {yMin, yMax}) {
    if (!bound) continue;
    PointList line;
    // Mode 0 reads only the y of this line's head, so its x extent does not limit the cut.
    line.Append(-1e8, *bound, 0.0);
    line.Append(1e8, *bound, 0.0);
    InsertIntersections(*this, line, 0);
    ClearFlags();
  }
  // Removal comes after both cuts, so the kept part ends on the bounds: (0,0)-(10,10) with the
  // band 2..5 gains (2,2) and (5,5), then loses both old ends. Parts that leave the band and
  // return stay in one chain, joined directly.
  nodes_.remove_if([&](const PointNode& node) {
    // The tolerance keeps nodes that lie on the bound up to rounding.
    if (yMax && node.y > *yMax && !KxIsEqual(node.y, *yMax, 1e-8)) return true;
    if (yMin && node.y < *yMin && !KxIsEqual(node.y, *yMin, 1e-8)) return true;
    return false;
  });
  ClearFlags();
}
