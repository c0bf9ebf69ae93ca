/*
 * Turns and scales packed families in place, unpacking and repacking each through
 * KxEditHatchFamilies with one rotation shared by the whole walk.
 */
#include "document/tables/HatchPatternTransform.h"

#include "core/geometry/Angle.h"
#include "core/geometry/Matrix.h"
#include "core/geometry/Tolerance.h"
#include "document/tables/HatchFamily.h"

namespace {

void TurnAndScale(const KxMatrix& rotation, double scale, double& x, double& y) {
  KxPoint3d point{x, y, 0.0};
  KxMatrix::TransformPoint(rotation, point, point);
  x = point.x * scale;
  y = point.y * scale;
}

}  // namespace

void RotateScaleHatchPattern(double angle, double scale, std::span<BYTE> data, int lineCount) {
  if (scale == 0.0) scale = 1.0;
  // Tested after the zero scale became 1, so angle 0 with scale 0 also leaves the bytes alone.
  if (KxIsEqual(angle, 0.0, 1e-6) && KxIsEqual(scale, 1.0, 1e-6)) return;
  if (data.empty() || lineCount <= 0) return;

  KxMatrix rotation;
  KxMatrix::RotationZ(angle, rotation);
  KxEditHatchFamilies(data, lineCount, [&](KxHatchLineFamily& family) {
    family.angle += angle;
    KxNormalizeAngle(family.angle);
    TurnAndScale(rotation, scale, family.originX, family.originY);
    TurnAndScale(rotation, scale, family.offsetX, family.offsetY);
    // Dashes are lengths along the line, so turning does not affect them.
    for (double& dash : family.dashes) dash *= scale;
  });
}
