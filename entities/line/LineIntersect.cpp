// Where a line meets another figure. Lines, arcs, circles and ellipses are
// crossed here; any other figure is asked to cross the line instead, with
// the roles exchanged.

#include <tuple>

#include "core/geometry/Arc.h"
#include "core/geometry/Circle.h"
#include "core/geometry/ConicShape.h"
#include "core/geometry/Ellipse.h"
#include "core/geometry/Intersect2d.h"
#include "core/geometry/PlaneNormal.h"
#include "core/geometry/Segment.h"
#include "core/object/ObjectFactory.h"
#include "core/object/ObjectKind.h"
#include "entities/common/IntersectHandOver.h"
#include "entities/line/Line.h"

namespace {

// Largest difference at which two extrusions still count as the same plane direction.
constexpr double kSameExtrusionTolerance = 1e-8;
constexpr double kCollinearTolerance = 1e-8;
constexpr double kEllipseSegmentTolerance = 5e-4;

// KxIsPointOnSegment's mode for the caller's test flag: 1 the x-y test,
// 0 the 3D one.
int SegmentTestMode(int testFlag) { return testFlag != 0 ? 1 : 0; }

}  // namespace

bool CKxLine::IntersectWith(CKxFigure& other, int mode, std::vector<CKxDoublePoint>& points, int testFlag, bool swapped,
                            int /*lastFlag*/) {
  // The conic crossing works in one object plane, so both figures must share an extrusion.
  // Opposite directions such as (0,0,1) and (0,0,-1) are refused too, and this applies to lines as
  // well as curves.
  if (!KxPoint3d::IsEqualTol(GetExtrusion(), other.GetExtrusion(), kSameExtrusionTolerance)) return false;
  switch (other.GetTypeCode()) {
    case kxTypeArc:
    case kxTypeCircle:
    case kxTypeEllipse:
      return IntersectConic(other, mode, points, testFlag, swapped);
    case kxTypeLine: {
      const auto* line = KxObjectAs<const CKxLine>(&other);
      return line && IntersectLine(*line, mode, points, testFlag, swapped);
    }
    default:
      return KxHandIntersectOver(*this, other, mode, points, testFlag, swapped);
  }
}

// Crosses the infinite line with the full circle or ellipse first, then tests each crossing
// against the segment and the arc's range, and lets mode decide which of them are kept.
bool CKxLine::IntersectConic(const CKxFigure& other, int mode, std::vector<CKxDoublePoint>& points, int testFlag,
                             bool swapped) const {
  const std::optional<KxConicShape> conic = other.GetConicShape();
  if (!conic) return false;
  const KxConicShape& shape = *conic;
  const DWORD kind = other.GetTypeCode();
  const KxVector& extrusion = GetExtrusion();

  KxPoint3d centre;
  KxPoint3d start;
  KxPoint3d end;
  // The planar routines need the centre and both ends in object coordinates. The extrusions were
  // found equal by the caller, so all three land in the same plane.
  KxMatrix::TransformByExtrusion(shape.centre, other.GetExtrusion(), centre);
  KxMatrix::TransformByExtrusion(m_start, extrusion, start);
  KxMatrix::TransformByExtrusion(m_end, extrusion, end);

  KxPoint3d crossings[2];
  int count = 0;
  if (kind == kxTypeEllipse) {
    count = KxIntersectLineEllipse2d(start, end, centre, shape.rotation, shape.a, shape.b, crossings[0], crossings[1]);
  } else {
    count = KxIntersectLineCircle2d(start, end, centre, shape.a, crossings[0], crossings[1]);
    // Decides whose height the points get. Unswapped, a line at z 5 over a circle at z 0 gives
    // points at z 5; swapped, they keep the z the circle routine gave them. That z also enters the
    // segment test below, which is 3D when testFlag is 0.
    if (!swapped) {
      for (KxPoint3d& crossing : crossings) crossing.z = start.z;
    }
  }
  if (count <= 0) return false;

  // The arc's ends, built from its angles and radius. Only the arc test below reads them.
  const KxPoint3d arcStart = KxPolarPoint(centre, shape.start, shape.a);
  const KxPoint3d arcEnd = KxPolarPoint(centre, shape.end, shape.a);
  bool appended = false;
  for (int i = 0; i < count && i < 2; ++i) {
    const KxPoint3d& x = crossings[i];
    bool onThis = false;
    bool onOther = false;
    if (kind == kxTypeEllipse) {
      // An ellipse is always tested in x-y and with its own wider tolerance, whatever testFlag
      // says.
      onThis = KxIsPointOnSegment2d(start, end, x, kEllipseSegmentTolerance);
      onOther = KxIsPointOnEllipseArc(centre, shape.rotation, shape.a, shape.b, shape.start, shape.end, x);
    } else {
      onThis = KxIsPointOnSegment(start, end, x, SegmentTestMode(testFlag));
      onOther =
          kind == kxTypeArc ? KxIsPointOnArc2d(centre, arcStart, arcEnd, x) : KxIsPointOnCircle2d(centre, shape.a, x);
    }
    // A refused crossing does not end the loop, since the other may still pass. A line from (0,0)
    // to (10,0) and a circle of radius 5 at the origin cross at (5,0) and (-5,0): both lie on the
    // circle, but only the first on the segment, so mode settles the second.
    if (!KxIntersectAccepts(mode, onThis, onOther)) continue;
    KxPoint3d world;
    KxMatrix::OcsToWorld(x, extrusion, world);
    points.emplace_back(world);
    appended = true;
  }
  return appended;
}

bool CKxLine::IntersectLine(const CKxLine& other, int mode, std::vector<CKxDoublePoint>& points, int testFlag,
                            bool swapped) const {
  const int test = SegmentTestMode(testFlag);
  const KxPoint3d& s = m_start;
  const KxPoint3d& e = m_end;
  const KxPoint3d& s2 = other.m_start;
  const KxPoint3d& e2 = other.m_end;

  // Lines that touch at an end meet there, whatever the mode.
  for (const auto& [a, b, p] :
       {std::tuple{&s, &e, &s2}, std::tuple{&s, &e, &e2}, std::tuple{&s2, &e2, &s}, std::tuple{&s2, &e2, &e}}) {
    // The first end found on the other segment is the only point reported, even when the lines
    // overlap. For (0,0)-(10,0) and (5,0)-(15,0) that is (5,0), the other line's start.
    if (KxIsPointOnSegment(*a, *b, *p, test)) {
      points.emplace_back(*p);
      return true;
    }
  }

  // For the x-y test this normal stays as it is, so the lines are crossed as seen from above.
  KxVector normal{0.0, 0.0, 1.0};
  if (test == 0) {
    // The plane needs a third point off the line s-e. With s (0,0,0), e (10,0,0) and e2 (20,0,0),
    // e2 is at distance 0 from that line, so s2 is taken instead.
    const KxPoint3d& third = KxDistancePointToLine(e2, s, e) < kCollinearTolerance ? s2 : e2;
    KxPlaneFromPoints(s, e, third, normal.x, normal.y, normal.z);
  }
  KxPoint3d ps;
  KxPoint3d pe;
  KxPoint3d ps2;
  KxPoint3d pe2;
  KxMatrix::TransformByExtrusion(s, normal, ps);
  KxMatrix::TransformByExtrusion(e, normal, pe);
  KxMatrix::TransformByExtrusion(s2, normal, ps2);
  KxMatrix::TransformByExtrusion(e2, normal, pe2);
  KxPoint3d crossing;
  // The z of the crossing is interpolated along the first pair passed in, so swapping the pairs
  // keeps it on the line the caller asked about first.
  const bool found = swapped ? KxIntersectLines2d(kKxInfiniteLines, ps2, pe2, ps, pe, crossing) > 0
                             : KxIntersectLines2d(kKxInfiniteLines, ps, pe, ps2, pe2, crossing) > 0;
  if (!found) return false;
  KxPoint3d x;
  KxMatrix::OcsToWorld(crossing, normal, x);
  // The crossing was found on infinite lines, so only here is it checked against both segments, in
  // world coordinates and with their original ends.
  if (!KxIntersectAccepts(mode, KxIsPointOnSegment(s, e, x, test), KxIsPointOnSegment(s2, e2, x, test))) return false;
  points.emplace_back(x);
  return true;
}
