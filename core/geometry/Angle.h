#pragma once

#include "core/geometry/Constants.h"
#include "core/geometry/Point3d.h"
#include "core/geometry/Tolerance.h"

// Plane angles: radians, counter-clockwise from +X. A normalised angle lies in
// [0, 2pi) with 2pi the rounded KX_2PI.

// One reduction by 2pi when above it, then one increase when negative, and a
// value within 1e-6 of 0 (either side) becomes exactly 0 (result true). Several
// turns are therefore not fully reduced: callers rely on that for angle sums
// they already bound. Inline: a box of an arc or a bulge asks it several
// times.
inline bool KxNormalizeAngle(double& angle) {
  if (angle > KX_2PI) angle -= KX_2PI;
  // A value just below 0 snaps to 0 rather than becoming almost a full turn.
  if (angle < 0.0 && !KxIsEqual(angle, 0.0, 1e-6)) angle += KX_2PI;
  if (KxIsEqual(angle, 0.0, 1e-6)) {
    angle = 0.0;
    return true;
  }
  return false;
}

// Direction from a to b, normalised.
double KxAngle2d(const KxPoint3d& a, const KxPoint3d& b);

// Direction of (dx, dy) by quadrant, axes within 1e-8; (0, 0) gives 3pi/2.
double KxVectorAngle2d(double dx, double dy);

// The two angles agree within tol modulo a turn.
bool KxIsEqualAngle(double a, double b, double tol);

// Counter-clockwise sweep from the start point to the end point about the centre,
// in (0, 2pi]: an end at the start direction sweeps a full turn.
double KxArcSweepAngle(const KxPoint3d& start, const KxPoint3d& centre, const KxPoint3d& end);
double KxSweepFromAngles(double a0, double a1);

// True for coinciding angles only while the full-circle switch is set.
bool KxIsFullCircleAngles(double a0, double a1);
bool KxIsFullCircleByPoints(const KxPoint3d& centre, const KxPoint3d& p0, const KxPoint3d& p1);
