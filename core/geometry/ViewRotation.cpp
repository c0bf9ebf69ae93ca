/*
 * Turns a direction into three view rotations; the variants taking coordinates or two points only
 * build a vector and pass it to KxViewRotationsFromVector.
 */
#include "core/geometry/ViewRotation.h"

#include "core/geometry/Matrix.h"
#include "core/geometry/PlaneNormal.h"
#include "core/geometry/RenderGeometry.h"

void KxViewRotationsFromVector(const KxVector& v, double& rx, double& ry, double& rz) {
  KxVector direction = v;
  KxVector::Normalize(direction);
  KxMatrix frame;
  KxgeoRenderGeometry::ExtrusionToOcsMatrix(direction, frame);
  // The frame leads from object to world, while the rotations are wanted for the way back; the
  // inverse overwrites the frame in place.
  KxMatrix::Invert(frame, frame);
  KxMatrix::GetRotations(frame, rx, ry, rz);
}

void KxViewRotationsFromXYZ(double x, double y, double z, double& rx, double& ry, double& rz) {
  KxViewRotationsFromVector(KxVector{x, y, z}, rx, ry, rz);
}

void KxViewRotationsFromPoints(const KxPoint3d& a, const KxPoint3d& b, double& rx, double& ry, double& rz) {
  KxVector direction;
  KxVectorBetween(a, b, direction);
  KxViewRotationsFromVector(direction, rx, ry, rz);
}
