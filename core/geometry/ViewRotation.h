#pragma once

#include "core/geometry/Point3d.h"

// View rotations in whole degrees (KxMatrix::GetRotations) for looking along a
// direction: the rotations of the inverse of the direction's extrusion frame.
void KxViewRotationsFromVector(const KxVector& v, double& rx, double& ry, double& rz);
void KxViewRotationsFromXYZ(double x, double y, double z, double& rx, double& ry, double& rz);
// Looking along the direction from a to b.
void KxViewRotationsFromPoints(const KxPoint3d& a, const KxPoint3d& b, double& rx, double& ry, double& rz);
