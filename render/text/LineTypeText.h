#pragma once

// The shape and text elements of complex line types, placed along a dash
// repetition by the render object: where the element sits, how large it is
// and whether it is only measured.

#include "core/geometry/Extents.h"
#include "core/geometry/Point3d.h"
#include "platform/win32/Types.h"

// In the order the dashing hands them over; lengths are multiplied by the
// render's line-type scale.
struct KxLineTypePlacement {
  // Distance along the segment where the element sits.
  double position = 0.0;
  // The element's height factor.
  double scale = 1.0;
  // Direction of the segment, radians.
  double segmentAngle = 0.0;
  // The element's rotation relative to the segment.
  double rotation = 0.0;
  // Offsets along and across the segment.
  double offsetX = 0.0;
  double offsetY = 0.0;
  // The segment's start.
  KxPoint3d start;
  // Only widens extents, when given.
  bool measureOnly = false;
  C_extents* extents = nullptr;
};
