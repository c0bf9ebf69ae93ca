#pragma once

// Crossings of polyline segments (straight or bulge arcs) in their common
// plane, worked out on segment values: no entity is made and nothing is
// shared, so a polyline's IntersectWith and the operations that need its
// crossings (the union) can call them from anywhere.

#include <array>
#include <span>
#include <vector>

#include "core/geometry/Point3d.h"
#include "entities/polyline/PolySegment.h"

// How far from a segment a crossing may lie and still count as on it.
inline constexpr double kKxOnSegmentTolerance = 1e-8;

// The points (up to two) that lie on both segments; tangent curves give
// their contact point once, overlapping collinear or concentric pieces none.
int KxIntersectPolySegments(const KxPolySegment& first, const KxPolySegment& second, std::array<KxPoint3d, 2>& out);

// The points of the segment on the whole circle.
int KxIntersectPolySegmentCircle(const KxPolySegment& segment, const KxPoint3d& centre, double radius,
                                 std::array<KxPoint3d, 2>& out);

// The crossings of two chains of segments, first's segments in order and,
// within one, by distance along it; a crossing at a vertex shared by two
// segments stands once for each.
std::vector<KxPoint3d> KxIntersectSegmentChains(std::span<const KxPolySegment> first,
                                                std::span<const KxPolySegment> second);
