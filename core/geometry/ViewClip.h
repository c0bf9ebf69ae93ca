#pragma once

#include "core/geometry/Extents.h"
#include "core/geometry/Point3d.h"
#include "platform/win32/Types.h"

// A rectangle in pixels, laid out as the platform's RECT.
struct KxPixelRect {
  LONG left = 0;
  LONG top = 0;
  LONG right = 0;
  LONG bottom = 0;
};

// The visible window of a view: its centre in world units, the world size of a
// pixel and the client rectangle in pixels (y grows downwards on the screen,
// upwards in the world).
struct KxViewWindow {
  KxPoint3d centre;
  double scale = 1.0;
  KxPixelRect client;

  double WorldWidth() const { return (client.right - client.left) * scale; }
  double WorldHeight() const { return (client.bottom - client.top) * scale; }
};

// Cohen-Sutherland clipping of a segment to the window (edges inside).
// 0: both ends inside, nothing changed; 1: rejected (both ends beyond one side);
// 2: at least one end moved onto the border. At most four clipping passes.
enum KxClipResult { KxClipInside = 0, KxClipRejected = 1, KxClipClipped = 2 };
int KxClipSegmentToView(const KxViewWindow& view, double& x0, double& y0, double& x1, double& y1);

// Adds the world points of the pixel rectangle's top-left and bottom-right
// corners to box (z 0).
void KxViewRectToBox(const KxViewWindow& view, const KxPixelRect& pixels, C_extents& box);

// The world box of the whole client rectangle overlaps box (x and y).
bool KxBoxIntersectsView(const KxViewWindow& view, const C_extents& box);

// The arc from startPoint to endPoint about arcCentre touches the rectangle
// rectCentre +- (width, height) / 2; a rectangle of no size is the on-arc test
// of its centre.
bool KxArcTouchesRect(double width, double height, const KxPoint3d& rectCentre, const KxPoint3d& arcCentre,
                      const KxPoint3d& startPoint, const KxPoint3d& endPoint);

// rx <= x <= rx + w and ry <= y <= ry + h.
bool KxPointInRect(double x, double y, double rx, double ry, double w, double h);
