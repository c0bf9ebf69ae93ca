#pragma once

#include <cstdint>

#include "core/geometry/Point3d.h"
#include "core/geometry/PointList.h"

// Curves turned into the point chains the renderer draws. resolution is the
// document's curve resolution, precision the world size of a pixel divided by
// the curve precision (0 asks for exactly the resolution's count).

// Number of segments for an arc of the given sweep and radius. signedResolution
// keeps a negative resolution with precision 0 (the bulge sampler then samples
// nothing); otherwise its magnitude is used. At most 20000 either way.
int KxArcSegmentCount(std::int32_t resolution, double precision, double radius, double sweep, bool signedResolution);

// n points of the arc from the start angle counter-clockwise at steps of
// sweep / n; the point at the end angle is left to the caller. Start and end are
// normalised first; equal angles sample a whole turn. The points go right after
// pos (at the head for end()), or behind the last node without pos.
void KxAddArcPoints(std::int32_t resolution, double precision, const KxPoint3d& centre, double radius,
                    double startAngle, double endAngle, PointList& chain);
void KxAddArcPoints(std::int32_t resolution, double precision, const KxPoint3d& centre, double radius,
                    double startAngle, double endAngle, PointList& chain, PointList::iterator pos);

// The polyline segment p0-p1 of the given bulge: one node at p0 when it is
// straight, else the points of its arc from p0 towards p1, p1 excluded, at p0's
// z. Every node carries tag.
void KxAddBulgeArcPoints(std::int32_t resolution, double precision, const KxPoint3d& p0, const KxPoint3d& p1,
                         double bulge, PointList& chain, std::int32_t tag);
void KxAddBulgeArcPoints(std::int32_t resolution, double precision, const KxPoint3d& p0, const KxPoint3d& p1,
                         double bulge, PointList& chain, PointList::iterator pos, std::int32_t tag);
