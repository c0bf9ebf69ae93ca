#pragma once

// The object plane of an arc, a circle or an ellipse: the matrices of its
// extrusion (arbitrary-axis rule), its centre taken there and the point at
// a polar angle about that centre.

#include <cstdint>

#include "core/geometry/Angle.h"
#include "core/geometry/Matrix.h"
#include "core/geometry/Point3d.h"

struct KxRoundFrame {
  KxMatrix toWorld;
  KxMatrix toObject;
  KxPoint3d centre;  // in the object plane
  double radius = 0.0;

  static KxRoundFrame Of(const KxVector& extrusion, const KxPoint3d& worldCentre, double radius);

  KxPoint3d At(double angle) const { return KxPolarPoint(centre, angle, radius); }
  KxPoint3d World(const KxPoint3d& objectPoint) const { return KxMatrix::TransformPoint(toWorld, objectPoint); }
  KxPoint3d Object(const KxPoint3d& worldPoint) const { return KxMatrix::TransformPoint(toObject, worldPoint); }
};

// The points where the tangents from an object-plane point touch the circle
// of frame, in the order a0 + h, a0 - h (a0 the direction to the point):
// none from inside, the point itself when it lies on the circle (within
// 1e-5).
int KxRoundTangentPoints(const KxRoundFrame& frame, const KxPoint3d& from, KxPoint3d (&out)[2]);

// A sampling resolution the caller gives as a double, as the arc sampler
// takes it (clamped; 0 for a value that is not finite).
std::int32_t KxSampleResolution(double resolution);

// angle brought into [0, 2pi) by KxNormalizeAngle, as a value.
inline double KxNormalized(double angle) {
  KxNormalizeAngle(angle);
  return angle;
}

// How far angle a lies past angle b, counter-clockwise in [0, 2pi); within
// 1e-4 of no turn at all it is 0 (the tolerance the breaks compare with).
double KxBreakAngleAlong(double a, double b);
