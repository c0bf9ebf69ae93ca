#pragma once

// Working vertex lists of polylines: reversal, chaining and the signed area
// with the bulge arcs, shared by the polyline's own editors and the union.

#include <cstddef>
#include <span>
#include <utility>
#include <vector>

#include "core/geometry/PlineVertex.h"

// The list backwards with every segment keeping its shape: each bulge moves
// to the vertex that now starts its segment, negated; the closing
// segment's stays with the last vertex. Flags become 0.
template <class Vertices>
void KxReverseVertices(Vertices& vertices) {
  const std::size_t n = vertices.size();
  if (n < 2) return;
  Vertices reversed;
  reversed.reserve(n);
  for (std::size_t i = 0; i < n; ++i) {
    const std::size_t bulgeOf = i + 1 < n ? n - 2 - i : n - 1;
    reversed.emplace_back(vertices[n - 1 - i].GetPoint(), -vertices[bulgeOf].bulge, 0);
  }
  vertices = std::move(reversed);
}

// Whether two vertices are one joint of a chain (1e-8 per coordinate).
bool KxIsVertexJoint(const PlineVertex& a, const PlineVertex& b);

// Copies of source's vertices after target's; when target's last point is
// source's first (1e-8 per coordinate) that joint is source's, bulge
// included.
template <class Vertices>
void AppendVertexList(Vertices& target, std::span<const PlineVertex> source) {
  if (source.empty()) return;
  if (!target.empty() && KxIsVertexJoint(target.back(), source.front())) target.pop_back();
  target.insert(target.end(), source.begin(), source.end());
}

// The signed area in the XY plane, clockwise positive: the polygon closed
// by the chord from the last vertex to the first, each bulge's arc segment
// taken off by its sign; the closing chord has no arc.
double KxPlineArea2dWithBulges(std::span<const PlineVertex> vertices);
