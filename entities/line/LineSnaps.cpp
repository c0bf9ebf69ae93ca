// The line's object snaps. The points are worked out in the object plane of
// the extrusion, taken back to world and then through the caller's view
// matrix; each node's flag holds the snap bit that found it.

#include "core/geometry/RenderGeometry.h"
#include "entities/common/SegmentSnaps.h"
#include "entities/common/SnapOutput.h"
#include "entities/line/Line.h"

namespace {

// Thickness runs along the object plane's z, so the shift must be made before the point is taken
// to world coordinates.
KxPoint3d Raised(const KxPoint3d& point, double thickness) { return {point.x, point.y, point.z + thickness}; }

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
  // These ends have already been through the view matrix. The perpendicular and nearest snaps work
  // on them because reference and pick are compared with them directly, while the end and middle
  // snaps start from object coordinates.
  const KxPoint3d a = out.Out(start);
  const KxPoint3d b = out.Out(end);

  if ((mode & KxOsnapEnd) != 0) out.AppendEnds(start, end, KxOsnapEnd, thickness);
  if ((mode & KxOsnapMidle) != 0) {
    const KxPoint3d middle = KxMidPoint(start, end);
    out.Append(out.Out(middle), KxOsnapMidle);
    if (raised) out.Append(out.Out(Raised(middle, thickness)), KxOsnapMidle);
  }
  if ((mode & KxOsnapPerpendicular) != 0) {
    // The foot may be missing, and then nothing is added. A line with thickness can give a second
    // foot, on its raised edge.
    if (const auto foot = KxPerpendicularFoot(a, b, reference)) out.Append(*foot, KxOsnapPerpendicular);
    if (raised) {
      const KxPoint3d raisedA = out.Out(Raised(start, thickness));
      const KxPoint3d raisedB = out.Out(Raised(end, thickness));
      if (const auto foot = KxPerpendicularFoot(raisedA, raisedB, reference)) out.Append(*foot, KxOsnapPerpendicular);
    }
  }
  if ((mode & (KxOsnapNearest | KxOsnapIntersection)) != 0) {
    // Nearest and intersection share one point, taken on the unraised edge only.
    if (const auto nearest = KxNearestOnSegment(a, b, pick)) {
      int kind = (mode & KxOsnapNearest) != 0 ? KxOsnapNearest : 0;
      // Intersection replaces nearest when both bits are set, so the single node carries one flag
      // and not a mix of the two.
      if ((mode & KxOsnapIntersection) != 0) kind = KxOsnapIntersection;
      out.Append(*nearest, kind);
    }
  }
  return out.Appended();
}
