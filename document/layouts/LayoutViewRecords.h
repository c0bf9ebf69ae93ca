#pragma once

// The two value records a layout keeps in memory only: the UCS history and
// the saved-view stack hold them (neither travels in a file).

#include "core/geometry/Point3d.h"

// A user coordinate system: origin and two axes; new records are the world.
struct ucs_pts {
  KxPoint3d origin{0.0, 0.0, 0.0};
  KxVector xAxis{1.0, 0.0, 0.0};
  KxVector yAxis{0.0, 1.0, 0.0};
};

// A view: three rotations (degrees), size, centre and target.
struct CkxViewProps {
  double rotationX = 0.0;
  double rotationY = 0.0;
  double rotationZ = 0.0;
  double viewSize = 1.0;
  KxPoint3d viewCenter;
  KxPoint3d target;
};
