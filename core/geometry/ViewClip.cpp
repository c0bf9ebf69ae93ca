/*
 * Decides what of a segment, box or arc falls into a view or rectangle. For segments, WindowOf
 * derives the world borders, each end gets a code of the borders it lies beyond, and ends are
 * moved until both codes are 0 or share a bit. Boxes are compared with the world box of the client
 * area, arcs by their ends and their crossings with the rectangle's edges.
 */
#include "core/geometry/ViewClip.h"

#include "core/geometry/Angle.h"
#include "core/geometry/Arc.h"
#include "core/geometry/Intersect2d.h"

namespace {
// One bit per border, so codes combine: beyond the top left corner gives 1 + 8 = 9. A bit common
// to both ends puts the whole segment beyond that border.
enum OutCode { kLeft = 1, kRight = 2, kBelow = 4, kAbove = 8 };

struct WorldWindow {
  double xmin, ymin, xmax, ymax;

  int Code(double x, double y) const {
    int code = 0;
    if (x < xmin)
      code |= kLeft;
    else if (x > xmax)
      code |= kRight;
    if (y < ymin)
      code |= kBelow;
    else if (y > ymax)
      code |= kAbove;
    return code;
  }
};

WorldWindow WindowOf(const KxViewWindow& view) {
  const double halfWidth = view.WorldWidth() / 2.0;
  const double halfHeight = view.WorldHeight() / 2.0;
  return WorldWindow{view.centre.x - halfWidth, view.centre.y - halfHeight, view.centre.x + halfWidth,
                     view.centre.y + halfHeight};
}

// Moves (x, y) along the segment towards (ox, oy) onto the border its code names.
void ClipEnd(const WorldWindow& w, int code, double& x, double& y, double ox, double oy) {
  // The other end lies on the other side of that border (else both would share
  // the side and the segment would have been rejected), so no division by 0.
  if (code & kAbove) {
    x += (ox - x) * (w.ymax - y) / (oy - y);
    y = w.ymax;
  } else if (code & kBelow) {
    x += (ox - x) * (w.ymin - y) / (oy - y);
    y = w.ymin;
  } else if (code & kRight) {
    y += (oy - y) * (w.xmax - x) / (ox - x);
    x = w.xmax;
  } else {
    y += (oy - y) * (w.xmin - x) / (ox - x);
    x = w.xmin;
  }
}
}  // namespace

int KxClipSegmentToView(const KxViewWindow& view, double& x0, double& y0, double& x1, double& y1) {
  const WorldWindow w = WindowOf(view);
  int c0 = w.Code(x0, y0);
  int c1 = w.Code(x1, y1);
  if ((c0 | c1) == 0) return KxClipInside;
  // An end beyond a corner may need two moves, one per axis, so two ends take up to four.
  for (int pass = 0; pass < 4; ++pass) {
    if ((c0 | c1) == 0) return KxClipClipped;
    // A rejection after the first pass leaves an end already moved: in a window from 0 to 10 on
    // both axes, (-5,8)-(5,18) has its start at (0,13) by the time both ends are above.
    if ((c0 & c1) != 0) return KxClipRejected;
    if (c0 != 0) {
      ClipEnd(w, c0, x0, y0, x1, y1);
      c0 = w.Code(x0, y0);
    } else {
      ClipEnd(w, c1, x1, y1, x0, y0);
      c1 = w.Code(x1, y1);
    }
  }
  return KxClipClipped;
}

void KxViewRectToBox(const KxViewWindow& view, const KxPixelRect& pixels, C_extents& box) {
  const double halfW = (view.client.right - view.client.left) / 2.0;
  const double halfH = (view.client.bottom - view.client.top) / 2.0;
  // Pixels count from 0 at the top left, so the centre lies at pixel (halfW, halfH): with 800 x
  // 600 pixels, scale 0.5 and centre (100,50), pixel (0,0) is world (-100,200).
  C_extents::AddXYZ(box, view.centre.x - (halfW - pixels.left) * view.scale,
                    (halfH - pixels.top) * view.scale + view.centre.y, 0.0);
  C_extents::AddXYZ(box, view.centre.x - (halfW - pixels.right) * view.scale,
                    (halfH - pixels.bottom) * view.scale + view.centre.y, 0.0);
}

bool KxBoxIntersectsView(const KxViewWindow& view, const C_extents& box) {
  C_extents visible;
  KxViewRectToBox(view, view.client, visible);
  return C_extents::Intersects(visible, box);
}

bool KxArcTouchesRect(double width, double height, const KxPoint3d& rectCentre, const KxPoint3d& arcCentre,
                      const KxPoint3d& startPoint, const KxPoint3d& endPoint) {
  if (width == 0.0 && height == 0.0) return KxIsPointOnArc2d(arcCentre, startPoint, endPoint, rectCentre);

  const double left = rectCentre.x - width / 2.0;
  const double right = rectCentre.x + width / 2.0;
  const double bottom = rectCentre.y - height / 2.0;
  const double top = rectCentre.y + height / 2.0;
  const auto inside = [&](const KxPoint3d& p) { return p.x >= left && p.x <= right && p.y >= bottom && p.y <= top; };
  // An arc with both ends outside can only touch the rectangle by meeting an edge, so the edges
  // settle the rest.
  if (inside(startPoint) || inside(endPoint)) return true;

  const double radius = KxDistance2d(arcCentre, startPoint);
  const double fullSweep = KxArcSweepAngle(startPoint, arcCentre, endPoint);
  struct Edge {
    KxPoint3d from, to;
  };
  // Edges run from the smaller to the larger coordinate, as the range test below expects; width
  // and height must not be negative.
  const Edge edges[4] = {
      {{left, bottom, 0.0}, {left, top, 0.0}},      // left
      {{left, top, 0.0}, {right, top, 0.0}},        // top
      {{right, bottom, 0.0}, {right, top, 0.0}},    // right
      {{left, bottom, 0.0}, {right, bottom, 0.0}},  // bottom
  };
  for (const Edge& edge : edges) {
    KxPoint3d hits[2];
    const int count = KxIntersectLineCircle2d(edge.from, edge.to, arcCentre, radius, hits[0], hits[1]);
    for (int i = 0; i < count; ++i) {
      const KxPoint3d& p = hits[i];
      // Only the coordinate that runs along the edge is tested: the other one
      // carries the rounding of the polar step off the foot point.
      const bool vertical = edge.from.x == edge.to.x;
      const bool withinEdge =
          vertical ? (p.y >= edge.from.y && p.y <= edge.to.y) : (p.x >= edge.from.x && p.x <= edge.to.x);
      if (withinEdge && KxArcSweepAngle(startPoint, arcCentre, p) <= fullSweep) return true;
    }
  }
  return false;
}

// With a negative w or h no point passes, so (rx, ry) must be the corner with the smaller
// coordinates.
bool KxPointInRect(double x, double y, double rx, double ry, double w, double h) {
  return rx <= x && x <= rx + w && ry <= y && y <= ry + h;
}
