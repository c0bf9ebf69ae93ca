/*
 * Carries a stored hatch pattern through a matrix by rewriting each line family in place from one
 * shared scale-and-turn matrix, with the translation added separately.
 */
#include "entities/common/fill/HatchPatternMatrix.h"

#include <cmath>

#include "core/geometry/Angle.h"
#include "core/geometry/Matrix.h"
#include "document/tables/HatchFamily.h"

void TransformHatchPattern(const KxMatrix& m, std::span<BYTE> data, int lineCount) {
  if (data.empty() || lineCount <= 0) return;
  double kx = 1.0, ky = 1.0, kz = 1.0, rotation = 0.0, tx = 0.0, ty = 0.0, tz = 0.0;
  KxVector extrusion;
  KxMatrix::Decompose(m, kx, ky, kz, rotation, extrusion, tx, ty, tz);
  KxMatrix linear, turn;
  KxMatrix::Scaling(kx, ky, kz, linear);
  KxMatrix::RotationZ(rotation, turn);
  KxMatrix::Multiply(linear, turn, linear);

  const KxPoint3d origin = KxMatrix::TransformPoint(linear, KxPoint3d{});
  // Absolute, so that a negative kx leaves each dash its sign.
  const double dashFactor = std::fabs(kx);
  KxEditHatchFamilies(data, lineCount, [&](KxHatchLineFamily& family) {
    // A point one unit along the family is mapped and its direction measured, because unequal
    // scales change angles: with kx 2, ky 1 and no rotation, pi/4 becomes about 0.46.
    family.angle = KxAngle2d(origin, KxMatrix::TransformPoint(linear, KxPolarPoint(KxPoint3d{}, family.angle, 1.0)));
    const KxPoint3d base = KxMatrix::TransformPoint(linear, KxPoint3d{family.originX, family.originY, 0.0});
    family.originX = base.x + tx;
    family.originY = base.y + ty;
    // A step from line to line, not a position, so the translation stays out of it.
    const KxPoint3d offset = KxMatrix::TransformPoint(linear, KxPoint3d{family.offsetX, family.offsetY, 0.0});
    family.offsetX = offset.x;
    family.offsetY = offset.y;
    for (double& dash : family.dashes) dash *= dashFactor;
  });
}
