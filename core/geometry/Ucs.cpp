/*
 * Builds the matrices between world and UCS from an origin and three angles in degrees, and
 * derives the UCS's z axis in world coordinates from that pair.
 */
#include "core/geometry/Constants.h"
#include "core/geometry/Matrix.h"

void KxMatrix::FromUcsAngles(const KxPoint3d& origin, double ax, double ay, double az, KxMatrix& toUcs,
                             KxMatrix& fromUcs) {
  // World to UCS turns the opposite way to the UCS's own angles.
  constexpr double k = -KX_DEG2RAD;
  KxMatrix step;
  Translation(-origin.x, -origin.y, -origin.z, toUcs);
  RotationZ(az * k, step);
  Multiply(toUcs, step, toUcs);
  RotationY(ay * k, step);
  Multiply(toUcs, step, toUcs);
  RotationX(ax * k, step);
  Multiply(toUcs, step, toUcs);
  Invert(toUcs, fromUcs);
}

void KxMatrix::UcsZAxis(const KxPoint3d& origin, double ax, double ay, double az, KxVector& out) {
  KxMatrix toUcs, fromUcs;
  FromUcsAngles(origin, ax, ay, az, toUcs, fromUcs);
  // Starting at the world origin's image cancels the shift: for origin (5,0,0) and no turns, q
  // becomes (-5,0,1) and comes back as (0,0,1).
  KxPoint3d q = TransformPoint(toUcs, KxPoint3d{});
  q.z += 1.0;
  TransformPoint(fromUcs, q, out);
  KxVector::Normalize(out);
}
