#pragma once

// The figure kinds that hold the fill group of closed entities: arcs,
// circles, polylines, ellipses, rectangles and polyhatches.

#include "core/object/ObjectFactory.h"
#include "platform/win32/Types.h"

constexpr bool KxHoldsFillGroup(DWORD typeCode) {
  switch (typeCode) {
    case kxTypeArc:
    case kxTypeCircle:
    case kxTypePolyLine:
    case kxTypeEllipse:
    case kxTypeRect:
    case kxTypePolyHatch:
      return true;
    default:
      return false;
  }
}
