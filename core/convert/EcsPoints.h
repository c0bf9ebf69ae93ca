#pragma once
// The plane frame of an arc-like entity after a transformation: its new
// normal, the rotation of its object X axis, its angles and the scale factors
// of its axes in the plane of the transformed normal.

#include "core/geometry/Matrix.h"
#include "core/geometry/Point3d.h"

struct KxEcsFrame {
  KxVector normal{0.0, 0.0, 1.0};  // unit length
  double rotation = 0.0;           // of the old object X axis, in [0, 2pi)
  double angle1 = 0.0;             // the three angles, normalised
  double angle2 = 0.0;
  double angle3 = 0.0;
  double xScale = 1.0;
  double yScale = 1.0;
  double zScale = 1.0;
};

// normal: the entity's extrusion; m: the transformation; angle1..3: angles in
// the old object plane.
KxEcsFrame KxCalcEcsPoints(const KxVector& normal, const KxMatrix& m, double angle1, double angle2, double angle3);

// What a transformation does to an entity's lengths in its plane (pen width,
// radius, hatch scale): |xScale| when |xScale| and |yScale| agree within
// 1e-4, else 1 -- a non-uniform scale leaves them as they are.
double KxUniformPlaneScale(const KxEcsFrame& frame);
