#pragma once

#include <array>

#include "core/geometry/Point3d.h"
#include "typelib/generated/figure_constants.h"

// Plane intersections between lines, segments, circles, arcs and ellipses.
// Each routine returns the number of points written; outputs beyond that count
// are left as they were unless a routine says otherwise.

// KxIntersectLines2d's mode for two infinite lines.
inline constexpr int kKxInfiniteLines = 0;

// Line p1-p2 with line p3-p4. mode: 0 infinite lines; 1 on both segments; 2 on
// the ray from p3 through p4; 3 on segment p1-p2 and that ray; 4 on segment
// p1-p2; 5 on segment p3-p4; any other mode accepts nothing. z is interpolated
// along p1-p2. Parallel lines (determinant within 1e-6) give 0.
int KxIntersectLines2d(int mode, const KxPoint3d& p1, const KxPoint3d& p2, const KxPoint3d& p3, const KxPoint3d& p4,
                       KxPoint3d& out);

// Line p0-p1 with a circle; the results take the centre's z.
int KxIntersectLineCircle2d(const KxPoint3d& p0, const KxPoint3d& p1, const KxPoint3d& centre, double radius,
                            KxPoint3d& out1, KxPoint3d& out2);

// Line/circle points that lie on the counter-clockwise arc; mode 1 keeps only
// those also on the segment p0-p1, mode 0 all, other modes none.
int KxIntersectLineArc2d(int mode, const KxPoint3d& p0, const KxPoint3d& p1, const KxPoint3d& centre, double radius,
                         double startAngle, double endAngle, std::array<KxPoint3d, 2>& out);

// Segment p0-p1 with the polyline segment q0-q1 of the given bulge.
int KxIntersectLineBulgeSegment(const KxPoint3d& p0, const KxPoint3d& p1, const KxPoint3d& q0, const KxPoint3d& q1,
                                double bulge, std::array<KxPoint3d, 2>& out);

// Two circles. Tangent circles give 1 with both outputs at the contact point;
// concentric circles give 0.
int KxIntersectCircles2d(const KxPoint3d& c1, double r1, const KxPoint3d& c2, double r2, KxPoint3d& out1,
                         KxPoint3d& out2);

// Line p0-p1 with a rotated ellipse; out1 and out2 are zeroed first.
int KxIntersectLineEllipse2d(const KxPoint3d& p0, const KxPoint3d& p1, const KxPoint3d& centre, double rotation,
                             double a, double b, KxPoint3d& out1, KxPoint3d& out2);

// A rotated ellipse, or an elliptic arc when start and end are given (a full
// ellipse when they agree). A circle is the ellipse with a = b = r.
struct KxEllipse2d {
  KxPoint3d centre;
  double rotation = 0.0;
  double a = 0.0;
  double b = 0.0;
  double start = 0.0;
  double end = 0.0;
};

// The real intersections of two whole ellipses (up to four), in the order of
// their parameter along the first ellipse, z from the first centre. Coinciding
// ellipses and degenerate axes give 0.
int KxIntersectEllipses2d(const KxEllipse2d& first, const KxEllipse2d& second, std::array<KxPoint3d, 4>& out);

// KxIntersectEllipses2d filtered by the option (a KxConstInters: on both
// arcs, this one unbounded, the other unbounded, no bounds test) with the
// on-elliptic-arc test; an option above 3 keeps nothing.
int KxIntersectEllipseArcs2d(const KxEllipse2d& self, const KxEllipse2d& other, int option,
                             std::array<KxPoint3d, 4>& out);
