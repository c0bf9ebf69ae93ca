#pragma once

// A picture placed on a parallelogram of the drawing: the facing test, the
// paper-preview shrink, the world-transform road for rotated or unevenly
// scaled pictures and the plain clipped stretch.

#include <array>

#include "core/geometry/Point3d.h"
#include "platform/gdi/GdiTypes.h"
#include "platform/win32/GlobalMemory.h"

class KxgeoRender;

// Where a picture goes: c0 the insertion point, c1 along the picture's x
// direction by its width, c2 the far corner, c3 along its y direction by its
// height; the size in drawing units and the plane's normal.
struct KxImagePlacement {
  std::array<KxPoint3d, 4> corners{};
  double width = 0.0;
  double height = 0.0;
  KxVector extrusion{0.0, 0.0, 1.0};
};

// Draws dib (a packed DIB) with the render's key colour when displayFlags
// asks for transparency. paperReduction is the layout's print object value
// (memory the paper bitmap needs over the print memory limit; 1 for none).
// False when nothing was drawn: no DIB, no device, a non-copy raster
// operation, a picture facing away, a picture without pixels or a 3D context
// (whose textured road is not built).
bool DrawImageDIB(KxgeoRender& render, const KxImagePlacement& placement, LONG textureName, HGLOBAL dib,
                  const BYTE* rgbPixels, WORD displayFlags, double paperReduction = 1.0);

// The world-transform road: false, for the plain road to take the picture,
// in the paper modes, for an upright uniformly scaled picture, and when the
// device or the memory refuse.
bool DrawImageRotated(KxgeoRender& render, const KxImagePlacement& placement, HGLOBAL dib, WORD displayFlags);
