#pragma once

// The snaps on one straight segment that the line and the faces share: the
// foot of a perpendicular and the point of the segment under the cursor.

#include <optional>

#include "core/geometry/Point3d.h"

// The foot of the perpendicular from reference to the infinite line a-b:
// the reference itself when it lies on the line; none when a and b coincide,
// since then the three points span no plane.
std::optional<KxPoint3d> KxPerpendicularFoot(const KxPoint3d& a, const KxPoint3d& b, const KxPoint3d& reference);

// The point of segment a-b level with pick across the segment in the x-y
// plane, or the nearer end when that lies outside it (a on a tie); none for a
// segment of no x-y direction.
std::optional<KxPoint3d> KxNearestOnSegment(const KxPoint3d& a, const KxPoint3d& b, const KxPoint3d& pick);
