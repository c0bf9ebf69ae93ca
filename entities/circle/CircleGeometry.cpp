// The circle's sample points, box, grips, snaps, crossings, break,
// transformations and section-clip test.

#include <cmath>

#include "core/convert/EcsPoints.h"
#include "core/geometry/Angle.h"
#include "core/geometry/Arc.h"
#include "core/geometry/ArcSampling.h"
#include "core/geometry/Circle.h"
#include "core/geometry/Constants.h"
#include "core/geometry/Tolerance.h"
#include "core/object/ObjectFactory.h"
#include "core/object/ObjectKind.h"
#include "entities/arc/Arc.h"
#include "entities/circle/Circle.h"
#include "entities/common/ActiveSectionClips.h"
#include "entities/common/GripPointsEvent.h"
#include "entities/common/IntersectHandOver.h"
#include "entities/common/ObjectBox.h"
#include "entities/common/RoundFigureMembers.h"
#include "entities/common/RoundIntersect.h"
#include "entities/common/SnapOutput.h"
#include "entities/ellipse/Ellipse.h"
#include "typelib/generated/figure_constants.h"

namespace {

// Object-plane angles, counter-clockwise; grips and quadrant snaps both follow this order.
constexpr double kQuadrantAngles[] = {0.0, KX_PI_2, KX_PI, KX_3PI_2};
// In radians: break angles closer than this count as one point.
constexpr double kSameBreakPoint = 1e-4;

}  // namespace

void CKxCircle::CalcSamplePoints(double resolution, double precision, std::unique_ptr<PointList>& points,
                                 BOOL /*objectPlane*/) {
  // Points already in the list are kept as they are, so a changed circle needs its list emptied
  // before new samples can appear.
  if (points && points->begin() != points->end()) return;
  if (!points) points = std::make_unique<PointList>();
  const KxRoundFrame frame = Frame();
  // Equal start and end angles ask for the whole turn; the point at angle 0 is then appended to
  // close the outline.
  KxAddArcPoints(KxSampleResolution(resolution), precision, frame.centre, m_radius, 0.0, 0.0, *points);
  points->AppendPoint(frame.At(0.0));
}

int CKxCircle::GetExtents(C_extents& box, BOOL /*filter*/) {
  return KeptExtentsOr(box, [&](C_extents& kept) {
    const KxRoundFrame frame = Frame();
    const KxPoint3d& c = frame.centre;
    C_extents result;
    // Two opposite corners of the enclosing square are enough, both at the centre's height in the
    // object plane.
    C_extents::AddXYZ(result, c.x - m_radius, c.y - m_radius, c.z);
    C_extents::AddXYZ(result, c.x + m_radius, c.y + m_radius, c.z);
    return KxFinishObjectBox(*this, result, frame.toWorld, kept, box);
  });
}

bool CKxCircle::MeasuresAlone() const { return KxObjectBoxMeasuresAlone(); }

void CKxCircle::GetGripPoints(std::vector<CKxDoublePoint>& points) {
  if (KxOfferGripPoints(FigureControl(), GetIDispatch(FALSE), points)) return;
  const KxRoundFrame frame = Frame();
  points.emplace_back(frame.World(frame.centre));
  for (const double angle : kQuadrantAngles) points.emplace_back(frame.World(frame.At(angle)));
}

bool CKxCircle::GetOsnapPoints(const KxMatrix& view, int mode, const KxPoint3d& pick, const KxPoint3d& reference,
                               int /*part*/, PointList& points) {
  const KxRoundFrame frame = Frame();
  const KxPoint3d& c = frame.centre;
  const double thickness = GetThickness();
  // Reference and pick come from the caller, so they are projected into the object plane before an
  // angle is measured from the centre.
  const KxSnapPlane plane(*this, view, frame.toObject, m_center.z);
  KxSnapOutput out(frame.toWorld, view, points);

  if ((mode & KxOsnapCenter) != 0) out.AppendObject(c, KxOsnapCenter);
  if ((mode & KxOsnapPerpendicular) != 0) {
    // The radius towards the reference meets the circle at a right angle: for centre (0, 0),
    // radius 2 and reference (0, 5) the angle is pi/2 and the point (0, 2). Of the two such points
    // on the line, this is the one on the reference's side.
    out.AppendObject(frame.At(KxAngle2d(c, plane.Project(reference))), KxOsnapPerpendicular, thickness);
  }
  // Both bits share one point, so asking for both still appends it once. There is no fallback to
  // an end point as in the arc, since every angle lies on the circle.
  if ((mode & (KxOsnapNearest | KxOsnapIntersection)) != 0) {
    out.AppendObject(frame.At(KxAngle2d(c, plane.Project(pick))), KxNearestSnapKind(mode));
  }
  if ((mode & KxOsnapQuadrant) != 0) {
    for (const double angle : kQuadrantAngles) out.AppendObject(frame.At(angle), KxOsnapQuadrant, thickness);
  }
  if ((mode & KxOsnapTangent) != 0) {
    KxPoint3d tangents[2];
    const int count = KxRoundTangentPoints(frame, plane.Project(reference), tangents);
    // Only the first count entries hold tangent points. Each counts, as the circle has no ends to
    // leave one outside.
    for (int i = 0; i < count; ++i) out.AppendObject(tangents[i], KxOsnapTangent);
  }
  return out.Appended();
}

bool CKxCircle::IntersectWith(CKxFigure& other, int mode, std::vector<CKxDoublePoint>& points, int testFlag,
                              bool swapped, int /*lastFlag*/) {
  // The crossing below is two-dimensional and compares coordinates of both frames directly, so
  // figures in different object planes are turned away first.
  if (!KxShareObjectPlane(*this, other)) return false;
  const KxRoundFrame self = Frame();
  const auto onSelf = [&](const KxPoint3d& x) { return KxIsPointOnCircle2d(self.centre, m_radius, x); };
  // The type code is checked besides the cast, so an object that casts to a circle but reports
  // another code takes the general route below.
  if (const auto* circle = KxObjectAs<const CKxCircle>(&other); circle && other.GetTypeCode() == kxTypeCircle) {
    const KxRoundFrame that = circle->Frame();
    return KxIntersectRounds(
        self, that, mode, swapped, onSelf,
        [&](const KxPoint3d& x) { return KxIsPointOnCircle2d(that.centre, that.radius, x); }, points);
  }
  // Arc and circle pairs are worked out here: the arc's own IntersectWith() handles only arcs and
  // passes a circle on with the roles exchanged. Without this branch neither class would compute
  // the crossing.
  if (const auto* arc = KxObjectAs<const CKxArc>(&other); arc && other.GetTypeCode() == kxTypeArc) {
    const KxRoundFrame that = KxRoundFrame::Of(arc->GetExtrusion(), arc->GetCenter(), arc->GetRadius());
    // The arc's ends are taken in its own frame, because the test below compares them with points
    // of that frame.
    const KxPoint3d start = that.At(arc->GetStartAngle());
    const KxPoint3d end = that.At(arc->GetEndAngle());
    return KxIntersectRounds(
        self, that, mode, swapped, onSelf,
        [&](const KxPoint3d& x) { return KxIsPointOnArc2d(that.centre, start, end, x); }, points);
  }
  return KxHandIntersectOver(*this, other, mode, points, testFlag, swapped);
}

// On failure thisEntity is left alone and newEntity is null. On success the circle is erased and
// thisEntity set to null, so the caller must go on with newEntity and not touch the old pointer.
bool CKxCircle::Break(CKxFigure*& thisEntity, const KxPoint3d& p1, const KxPoint3d& p2, CKxFigure*& newEntity) {
  newEntity = nullptr;
  const auto angles = NearestAngles(p1, p2);
  if (!angles) return false;
  const auto [a1, a2] = *angles;
  // One break point leaves the half circle that ends there.
  const double start = KxIsEqual(a1, a2, kSameBreakPoint) ? a2 + KX_PI : a2;
  // The arc starts at the second angle and ends at the first, which removes the counter-clockwise
  // part from p1 to p2. Break angles 0 and pi/2 leave the arc from pi/2 round to 0, a sweep of
  // 3pi/2; two angles of pi/2 leave 3pi/2 to pi/2, a sweep of pi.
  auto* arc = new CKxArc(m_center, m_radius, start, a1);
  // Centre, radius and properties are all read from the circle before Erase() runs; keep that
  // order.
  arc->CopyProperties(this);
  Erase();
  thisEntity = nullptr;
  newEntity = arc;
  return true;
}

BOOL CKxCircle::IsInsideClip(const KxMatrix* matrix) {
  // The cached samples are object-plane points, so the frame's world matrix is passed with them.
  return KxCachedSamplesInsideClips(*this, Frame().toWorld, matrix) ? TRUE : FALSE;
}

void CKxCircle::Transformby(const KxMatrix& m, int flag) {
  // A circle has no angles to carry through the transformation, so zeros go in and the callback
  // ignores the resulting frame.
  TransformRound(m, flag, 0.0, 0.0, [](const KxEcsFrame&) {});
}

// Like the arc's, this instantiation may be defined only once in the program; it relies on the
// member definitions in RoundFigureMembers.h being included above.
template class KxRoundFigure<CKxCircle>;
