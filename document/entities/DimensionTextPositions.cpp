#include "document/entities/DimensionTextPositions.h"

#include "core/geometry/Angle.h"
#include "core/geometry/Constants.h"
#include "core/geometry/Intersect2d.h"
#include "core/geometry/Tolerance.h"

KxPoint3d KxAlignedDimTextPosition(const KxPoint3d& p1, const KxPoint3d& p2, const KxPoint3d& linePosition) {
  const double normal = KxAngle2d(p1, p2) + KX_PI_2;
  // The foot of linePosition on the line p1-p2; without one the helper point
  // stays, as the intersection leaves its output alone.
  KxPoint3d foot = KxPolarPoint(linePosition, normal, 1.0);
  const double distance =
      KxIntersectLines2d(0, p1, p2, linePosition, foot, foot) > 0 ? KxDistance2d(foot, linePosition) : 0.0;
  const double direction =
      KxIsEqual(KxDistance2d(foot, linePosition), 0.0, 1e-5) ? normal : KxAngle2d(foot, linePosition);
  return KxMidPoint(KxPolarPoint(p2, direction, distance), KxPolarPoint(p1, direction, distance));
}

KxPoint3d KxRotatedDimTextPosition(const KxPoint3d& p1, const KxPoint3d& p2, const KxPoint3d& linePosition,
                                   double rotation) {
  KxPoint3d a = KxPolarPoint(p1, rotation + KX_PI_2, 1.0);
  KxPoint3d first = KxPolarPoint(linePosition, rotation, 1.0);
  KxIntersectLines2d(0, p1, a, linePosition, first, first);
  const KxPoint3d c = KxPolarPoint(p2, rotation + KX_PI_2, 1.0);
  KxIntersectLines2d(0, linePosition, first, p2, c, a);
  return KxMidPoint(first, a);
}

KxPoint3d KxAngularDimTextPosition(const KxPoint3d& vertex, const KxPoint3d& firstEnd, const KxPoint3d& secondEnd,
                                   const KxPoint3d& linePosition) {
  const double radius = KxDistance3d(vertex, linePosition);
  const double half = KxArcSweepAngle(firstEnd, vertex, secondEnd) * 0.5;
  double bisector = KxAngle2d(vertex, firstEnd) + half;
  KxNormalizeAngle(bisector);
  return KxPolarPoint(vertex, bisector, radius);
}
