#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <list>
#include <optional>

#include "core/geometry/Matrix.h"
#include "core/geometry/Point3d.h"

// One point of a chain. flag marks: -1 a crossing inserted between chains, -2 a
// perpendicular foot, 1..3 pieces of a region outline; some readers look only at
// its low 16 bits. tag: the samplers' caller tag (a polyline's segment), else 0.
struct PointNode {
  std::int32_t flag = 0;
  std::int32_t tag = 0;
  double x = 0.0;
  double y = 0.0;
  double z = 0.0;

  KxPoint3d Point() const { return KxPoint3d{x, y, z}; }
};

// The working form of a curve as points: a doubly linked chain that owns its
// nodes. Node handles are iterators, which stay valid while other nodes are
// inserted or removed; end() plays the part of the null link.
class PointList {
 public:
  using iterator = std::list<PointNode>::iterator;
  using const_iterator = std::list<PointNode>::const_iterator;

  PointList() = default;

  // --- building and walking ---
  static PointNode NewNode() { return PointNode{}; }
  // (node.x + cos(angle) dist, node.y + sin(angle) dist, node.z), flag and tag 0.
  static PointNode NewPolarNode(const PointNode& node, double angle, double dist);

  // Each returns the new node, the new tail.
  iterator Append(double x, double y, double z);
  iterator AppendPoint(const KxPoint3d& p);
  iterator AppendNode(const PointNode& node);
  // A new node right after pos; at end() the node becomes the head.
  iterator InsertAfter(iterator pos, const PointNode& node);
  // Moves every node of other behind this chain's last node; other ends empty.
  void Link(PointList&& other);
  // Moves every node of other right after pos (the head for end()); the nodes
  // that followed pos follow the moved ones.
  void LinkAfter(iterator pos, PointList&& other);

  iterator begin() { return nodes_.begin(); }
  iterator end() { return nodes_.end(); }
  const_iterator begin() const { return nodes_.begin(); }
  const_iterator end() const { return nodes_.end(); }
  // end() for an empty chain.
  iterator Head() { return nodes_.begin(); }
  iterator Last();
  const_iterator Last() const;
  iterator Next(iterator node);
  iterator Prev(iterator node);
  bool Empty() const { return nodes_.empty(); }
  std::size_t Count() const { return nodes_.size(); }

  // Copies x, y, z; false for end().
  bool GetPoint(const_iterator node, KxPoint3d& out) const;
  // The sum of the 3D distances between consecutive nodes.
  double Length3d() const;
  void Free() { nodes_.clear(); }
  // Node-for-node copy (flags, tags and coordinates).
  PointList Copy() const { return *this; }
  void Reverse() { nodes_.reverse(); }

  // --- whole-chain changes ---
  void Translate(double dx, double dy, double dz);
  // Nothing for the identity (KxMatrix::Classify 0), else every node := m * node.
  void Transform(const KxMatrix& m);
  void ReplaceFlag(std::int32_t from, std::int32_t to);

  // --- marked nodes (low 16 bits of the flag non-zero) ---
  // The marked node nearest to point in XY, the first of equals; its flag as
  // the low 16 bits sign-extended. False when none is marked.
  bool FindNearestMarked(const KxPoint3d& point, KxPoint3d& out, std::int32_t& flag) const;
  // For index >= 0 the index is first wrapped by the total node count (written
  // back), then the marked node of that ordinal is copied out; a negative index
  // copies the head whatever its flag. False for an empty chain or too few marks.
  bool GetMarkedNode(int& index, KxPoint3d& out, std::int32_t& flag) const;

  // --- measures ---
  // atan2 of the XY difference, not normalised.
  static double AngleBetween(const PointNode& a, const PointNode& b);
  static double Distance2d(const PointNode& a, const PointNode& b);
  static double DistanceTo2d(const PointNode& node, double x, double y);

  // --- segment intersections ---
  // XY crossing of a0-a1 with b0-b1; mode bit 1 requires it on a0-a1, bit 2 on
  // b0-b1. The node has a0's z and flag 0.
  static std::optional<PointNode> IntersectSegments(const PointNode& a0, const PointNode& a1, const PointNode& b0,
                                                    const PointNode& b1, int mode);
  // Crossing of a-b with the line y = c strictly between the ends.
  static std::optional<PointNode> IntersectSegmentWithY(const PointNode& a, const PointNode& b, double c);
  // Mode 1: crossings of a's segments with b's, a -1 node into both chains.
  // Mode 0: b is the horizontal line at the y of its head; crossings go into a
  // only. At most one crossing per segment of a as it stood. True when any.
  static bool InsertIntersections(PointList& a, PointList& b, int mode);
  // Foot of p on q0-q1 along the perpendicular through p (found only when the
  // unit probe's box overlaps the segment's); z from p.
  static bool PerpendicularFoot(const PointNode& p, const PointNode& q0, const PointNode& q1, double& distance,
                                double& x, double& y, double& z);
  // The nearest foot over all segments, inserted with flag -2 after its
  // segment's first node.
  bool InsertNearestFoot(const PointNode& p);
  // --- matching and splitting across chains (PointListCrossings.cpp) ---
  // The first non-null candidate whose point equals point within 0.001 in
  // each coordinate; null when none does.
  static PointNode* FindPointAmongFour(const KxPoint3d& point, const std::array<PointNode*, 4>& candidates);
  // The same, but when none matches a new node with the point is appended
  // to this chain and returned.
  PointNode& FindOrAppendAmongFour(const KxPoint3d& point, const std::array<PointNode*, 4>& candidates);
  // When a, b, c, d share one z (within 1e-5) and segment a-b crosses
  // segment c-d at a point apart (beyond 1e-5) from all four, a node with
  // that point goes after a in first and another after c in second. True
  // when it split.
  static bool SplitAtCrossing(PointList& first, iterator a, iterator b, PointList& second, iterator c, iterator d);
  // SplitAtCrossing of segment a-b with each segment of second in turn.
  static void SplitAllCrossings(PointList& first, iterator a, iterator b, PointList& second);

  // Keeps the part of the chain within yMin..yMax (either bound optional),
  // inserting the crossings with the bounds; all flags end 0.
  void ClipToBand(std::optional<double> yMin, std::optional<double> yMax);

 private:
  void ClearFlags();

  std::list<PointNode> nodes_;
};
