#pragma once

// Working vertex lists of polylines: reversal, chaining and the signed area
// with the bulge arcs, shared by the polyline's own editors and the union.

#include <span>
#include <vector>

#include "core/geometry/PlineVertex.h"

// The list backwards with every segment keeping its shape: each bulge moves
// to the vertex that now starts its segment, negated; the closing
// segment's stays with the last vertex. Flags become 0.
void KxReverseVertices(std::vector<PlineVertex>& vertices);

// Copies of source's vertices after target's; when target's last point is
// source's first (1e-8 per coordinate) that joint is source's, bulge
// included.
void AppendVertexList(std::vector<PlineVertex>& target, std::span<const PlineVertex> source);

// The signed area in the XY plane, clockwise positive: the polygon closed
// by the chord from the last vertex to the first, each bulge's arc segment
// taken off by its sign; the closing chord has no arc.
double KxPlineArea2dWithBulges(std::span<const PlineVertex> vertices);
