#pragma once

#include "core/geometry/Point3d.h"

// The circle through p0, p1, p2 and the counter-clockwise arc on it that runs
// between p0 and p1 through p2 (angles from the centre). False when the chord
// bisectors are parallel (collinear points).
bool KxArcFrom3Points(const KxPoint3d& p0, const KxPoint3d& p1, const KxPoint3d& p2, double& cx, double& cy,
                      double& radius, double& startAngle, double& endAngle);

// The angles about centre of p0 and p1 as the start and end of an arc,
// exchanged when reversed.
void KxArcEndAngles(const KxPoint3d& centre, const KxPoint3d& p0, const KxPoint3d& p1, bool reversed,
                    double& startAngle, double& endAngle);

// p on the counter-clockwise arc from the start point to the end point about
// centre. With the full-circle switch set and coinciding end directions only
// the circle test applies.
bool KxIsPointOnArc2d(const KxPoint3d& centre, const KxPoint3d& startPoint, const KxPoint3d& endPoint,
                      const KxPoint3d& p);
