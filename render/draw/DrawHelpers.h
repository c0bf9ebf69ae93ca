#pragma once

// Small operations of the drawing unit that several drawing roads share:
// the mirror sign across nested block transforms, the view direction in
// object coordinates, the conditional stroke of a fill boundary, the
// exchange sort of the hatch clipper's point chains, a line-to that also
// draws a segment's thickness, and the rotation of a packed DIB.

#include "core/geometry/Point3d.h"
#include "core/geometry/PointList.h"
#include "platform/gdi/GdiTypes.h"
#include "platform/win32/GlobalMemory.h"
#include "platform/win32/Types.h"

class KxgeoRender;

namespace KxDraw {

// Multiplies the render's mirror sign by -1 when the product of the scales
// is negative; called before and after a nested block walk, so the sign
// comes back.
void ApplyMirrorSign(KxgeoRender& render, double xScale, double yScale, double zScale);
// The unit vector, in the current object coordinates, that the current
// matrix carries onto the view's z axis.
KxVector GetViewDirection(const KxgeoRender& render);
// Strokes the path open on the render's device; 0 without stroking when
// there is no device, the boundary is hidden (fill flag 64), the render
// picks, or the 3D back end draws.
int StrokeBoundaryPath(KxgeoRender& render);
// Sorts the chain by x ascending, exchanging coordinates rather than
// relinking: each node keeps its flag and tag.
void SortPointNodesByX(PointList& chain);
// A line to point that also draws the segment's thickness in the wireframe
// modes (base, vertical edge at the previous point, lifted segment, vertical
// edge at point); the current position ends at point. Thickness 0 is a
// plain line-to.
bool LineToExtruded(KxgeoRender& render, const KxPoint3d& point, double thickness);
// A new packed DIB (a global block) holding block's picture turned by angle
// (radians, counter-clockwise on the usual bottom-up bitmap) over the
// background; null for a block shorter than its header claims, a top-down
// or compressed bitmap, or a failed allocation. The source stays the
// caller's.
HGLOBAL RotateDIB(HGLOBAL block, float angle, COLORREF background);

}  // namespace KxDraw
