#pragma once

// What the line's and the ellipse's intersections read of an arc, a circle
// or an ellipse: the curve in the object plane of its extrusion
// (CKxFigure::GetConicShape). A figure of their type code that answers none
// is crossed by nothing.

#include "core/geometry/Point3d.h"

struct KxConicShape {
  KxPoint3d centre;       // world coordinates
  double rotation = 0.0;  // of the first axis (ellipses)
  double a = 0.0;         // semi-axis along the rotated x axis; the radius of arcs and circles
  double b = 0.0;         // semi-axis along the rotated y axis
  double start = 0.0;     // arc and elliptic-arc angles
  double end = 0.0;
};
