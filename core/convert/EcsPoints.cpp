/*
 * Finds what a matrix does to an entity's plane by moving sample points through it instead of
 * decomposing it. Unit points on the object axes and at the three angles go from the old plane to
 * world, through m, then into the plane of the new normal. Rotation, angles and scales are read
 * off where they land.
 */
#include "core/convert/EcsPoints.h"

#include <array>
#include <cmath>

#include "core/geometry/Angle.h"
#include "core/geometry/Constants.h"
#include "core/geometry/RenderGeometry.h"
#include "core/geometry/Tolerance.h"

KxEcsFrame KxCalcEcsPoints(const KxVector& normal, const KxMatrix& m, double angle1, double angle2, double angle3) {
  KxEcsFrame frame;

  KxMatrix toWorld;
  KxgeoRenderGeometry::ExtrusionToOcsMatrix(normal, toWorld);

  KxPoint3d tip;
  KxPoint3d base;
  // Moving both ends of the normal and subtracting cancels any translation in m.
  KxgeoRenderGeometry::TransformPoint(m, normal, tip);
  KxgeoRenderGeometry::TransformPoint(m, KxPoint3d{}, base);
  KxVector::NormalizeTo(KxVector{tip.x - base.x, tip.y - base.y, tip.z - base.z}, frame.normal);

  const KxPoint3d origin{};
  enum { O, X, Y, Z, A1, A2, A3, kCount };
  std::array<KxPoint3d, kCount> p{
      origin,
      KxPoint3d{1.0, 0.0, 0.0},
      KxPolarPoint(origin, KX_PI_2, 1.0),
      KxPoint3d{0.0, 0.0, 1.0},
      KxPolarPoint(origin, angle1, 1.0),
      KxPolarPoint(origin, angle2, 1.0),
      KxPolarPoint(origin, angle3, 1.0),
  };

  KxMatrix newToWorld;
  KxgeoRenderGeometry::ExtrusionToOcsMatrix(frame.normal, newToWorld);
  KxMatrix toNewPlane;
  KxMatrix::Invert(newToWorld, toNewPlane);
  for (KxPoint3d& point : p) {
    KxgeoRenderGeometry::TransformPoint(toWorld, point, point);
    KxgeoRenderGeometry::TransformPoint(m, point, point);
    KxgeoRenderGeometry::TransformPoint(toNewPlane, point, point);
  }
  // Copied first, because the loop also shifts p[O] itself to zero.
  const KxPoint3d shift = p[O];
  for (KxPoint3d& point : p) {
    point.x -= shift.x;
    point.y -= shift.y;
    point.z -= shift.z;
  }

  frame.rotation = KxAngle2d(p[O], p[X]);
  frame.angle1 = KxAngle2d(p[O], p[A1]);
  frame.angle2 = KxAngle2d(p[O], p[A2]);
  frame.angle3 = KxAngle2d(p[O], p[A3]);

  // With the rotation undone, X lies on its own axis again and its x is the scale. Mirroring x
  // under a +Z normal gives rotation pi, xScale 1 and yScale -1.
  KxMatrix unrotate;
  KxMatrix::RotationZ(-frame.rotation, unrotate);
  KxgeoRenderGeometry::TransformPoint(unrotate, p[X], p[X]);
  KxgeoRenderGeometry::TransformPoint(unrotate, p[Y], p[Y]);
  KxgeoRenderGeometry::TransformPoint(unrotate, p[Z], p[Z]);
  frame.xScale = p[X].x;
  frame.yScale = p[Y].y;
  frame.zScale = p[Z].z;
  return frame;
}

double KxUniformPlaneScale(const KxEcsFrame& frame) {
  constexpr double kUniformTolerance = 1e-4;
  const double x = std::fabs(frame.xScale);
  // Signs are ignored, so scales -2 and 2 give 2, while 2 and 3 give 1.
  return KxIsEqual(x, std::fabs(frame.yScale), kUniformTolerance) ? x : 1.0;
}
