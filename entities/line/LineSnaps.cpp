// The line's object snaps. The points are worked out in the object plane of
// the extrusion, taken back to world and then through the caller's view
// matrix; each node's flag holds the snap bit that found it.

#include <optional>

#include "core/geometry/Angle.h"
#include "core/geometry/Constants.h"
#include "core/geometry/Intersect2d.h"
#include "core/geometry/RenderGeometry.h"
#include "core/geometry/Segment.h"
#include "entities/common/SnapOutput.h"
#include "entities/line/Line.h"

namespace {

constexpr double kOnLineTolerance = 1e-6;
// The 3D on-segment test of KxIsPointOnSegment.
constexpr int kSegmentTest3d = 0;

KxPoint3d Raised(const KxPoint3d& point, double thickness) { return {point.x, point.y, point.z + thickness}; }

// The foot of the perpendicular from reference to the infinite line a-b:
// the reference itself when it lies on the line; none when a and b coincide,
// since then the three points span no plane.
std::optional<KxPoint3d> PerpendicularFoot(const KxPoint3d& a, const KxPoint3d& b, const KxPoint3d& reference) {
  const KxPoint3d d{b.x - a.x, b.y - a.y, b.z - a.z};
  const double lengthSquared = d.x * d.x + d.y * d.y + d.z * d.z;
  if (lengthSquared == 0.0) return std::nullopt;
  const double t = ((reference.x - a.x) * d.x + (reference.y - a.y) * d.y + (reference.z - a.z) * d.z) / lengthSquared;
  const KxPoint3d foot{a.x + d.x * t, a.y + d.y * t, a.z + d.z * t};
  if (KxDistance3d(foot, reference) < kOnLineTolerance) return reference;
  return foot;
}

// The point of segment a-b level with pick across the segment in the x-y
// plane, or the nearer end when that lies outside it; none for a segment of
// no x-y direction.
std::optional<KxPoint3d> NearestOnSegment(const KxPoint3d& a, const KxPoint3d& b, const KxPoint3d& pick) {
  const KxPoint3d across = KxPolarPoint(pick, KxAngle2d(a, b) + KX_PI_2, 1.0);
  KxPoint3d crossing;
  if (KxIntersectLines2d(kKxInfiniteLines, a, b, pick, across, crossing) <= 0) return std::nullopt;
  if (KxIsPointOnSegment(a, b, crossing, kSegmentTest3d)) return crossing;
  return KxDistance3d(crossing, b) < KxDistance3d(crossing, a) ? b : a;
}

}  // namespace

bool CKxLine::GetOsnapPoints(const KxMatrix& view, int mode, const KxPoint3d& pick, const KxPoint3d& reference,
                             int /*part*/, PointList& points) {
  KxMatrix toWorld;
  KxgeoRenderGeometry::ExtrusionToOcsMatrix(GetExtrusion(), toWorld);
  KxMatrix toObject;
  KxMatrix::Invert(toWorld, toObject);
  const KxPoint3d start = KxMatrix::TransformPoint(toObject, m_start);
  const KxPoint3d end = KxMatrix::TransformPoint(toObject, m_end);
  const double thickness = GetThickness();
  const bool raised = thickness != 0.0;

  KxSnapOutput out(toWorld, view, points);
  const KxPoint3d a = out.Out(start);
  const KxPoint3d b = out.Out(end);

  if ((mode & KxOsnapEnd) != 0) {
    out.Append(a, KxOsnapEnd);
    out.Append(b, KxOsnapEnd);
    if (raised) {
      out.Append(out.Out(Raised(start, thickness)), KxOsnapEnd);
      out.Append(out.Out(Raised(end, thickness)), KxOsnapEnd);
    }
  }
  if ((mode & KxOsnapMidle) != 0) {
    const KxPoint3d middle = KxMidPoint(start, end);
    out.Append(out.Out(middle), KxOsnapMidle);
    if (raised) out.Append(out.Out(Raised(middle, thickness)), KxOsnapMidle);
  }
  if ((mode & KxOsnapPerpendicular) != 0) {
    if (const auto foot = PerpendicularFoot(a, b, reference)) out.Append(*foot, KxOsnapPerpendicular);
    if (raised) {
      const KxPoint3d raisedA = out.Out(Raised(start, thickness));
      const KxPoint3d raisedB = out.Out(Raised(end, thickness));
      if (const auto foot = PerpendicularFoot(raisedA, raisedB, reference)) out.Append(*foot, KxOsnapPerpendicular);
    }
  }
  if ((mode & (KxOsnapNearest | KxOsnapIntersection)) != 0) {
    if (const auto nearest = NearestOnSegment(a, b, pick)) {
      int kind = (mode & KxOsnapNearest) != 0 ? KxOsnapNearest : 0;
      if ((mode & KxOsnapIntersection) != 0) kind = KxOsnapIntersection;
      out.Append(*nearest, kind);
    }
  }
  return out.Appended();
}
