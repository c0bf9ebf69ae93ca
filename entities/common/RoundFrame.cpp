/*
 * Builds the object-plane frame that round entities measure in, and does their tangent, sampling
 * and break-angle arithmetic. The centre is stored in object coordinates, so points must go
 * through Object before they are compared with it.
 */
#include "entities/common/RoundFrame.h"

#include <algorithm>
#include <cmath>

#include "core/geometry/Angle.h"

KxRoundFrame KxRoundFrame::Of(const KxVector& extrusion, const KxPoint3d& worldCentre, double radius) {
  // The default extrusion's matrices are worked out once (the inversion's
  // signed zeros included): most entities lie in the plane, and a box or a
  // draw asks for the frame of each.
  static const KxRoundFrame kDefault = [] {
    KxRoundFrame made;
    KxMatrix::FromExtrusion(KxVector{0.0, 0.0, 1.0}, made.toWorld);
    KxMatrix::Invert(made.toWorld, made.toObject);
    return made;
  }();
  KxRoundFrame frame;
  // The comparison is exact: an extrusion that is off by any amount gets its own matrices.
  if (extrusion.x == 0.0 && extrusion.y == 0.0 && extrusion.z == 1.0) {
    frame.toWorld = kDefault.toWorld;
    frame.toObject = kDefault.toObject;
  } else {
    KxMatrix::FromExtrusion(extrusion, frame.toWorld);
    KxMatrix::Invert(frame.toWorld, frame.toObject);
  }
  frame.centre = frame.Object(worldCentre);
  frame.radius = radius;
  return frame;
}

int KxRoundTangentPoints(const KxRoundFrame& frame, const KxPoint3d& from, KxPoint3d (&out)[2]) {
  constexpr double kOnCircleTolerance = 1e-5;
  const double r = frame.radius;
  const double d = KxDistance2d(frame.centre, from);
  // Tested before the inside case, so with radius 5 a point at distance 4.999995 still counts as
  // on the circle.
  if (std::abs(d - r) < kOnCircleTolerance) {
    out[0] = from;
    return 1;
  }
  if (d < r || r <= 0.0) return 0;
  const double a0 = KxAngle2d(frame.centre, from);
  // With r = 3 and d = 5 this is atan(4 / 3), about 53.13 degrees to either side of a0.
  const double h = std::atan(std::sqrt(d * d - r * r) / r);
  out[0] = frame.At(a0 + h);
  out[1] = frame.At(a0 - h);
  return 2;
}

std::int32_t KxSampleResolution(double resolution) {
  if (!std::isfinite(resolution)) return 0;
  // Converting a double outside the 32-bit range is undefined, hence the clamp first.
  return static_cast<std::int32_t>(std::clamp(resolution, -2.0e9, 2.0e9));
}

double KxBreakAngleAlong(double a, double b) {
  constexpr double kBreakTolerance = 1e-4;
  double d = a - b;
  // Must precede normalizing: a difference of -0.00005 would otherwise become almost a full turn.
  if (std::abs(d) < kBreakTolerance) d = 0.0;
  return KxNormalized(d);
}
