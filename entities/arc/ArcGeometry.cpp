// The arc's sample points, box, grips, transformations and section-clip
// test.

#include <array>
#include <cmath>
#include <cstdint>
#include <utility>

#include "core/convert/EcsPoints.h"
#include "core/geometry/Angle.h"
#include "core/geometry/Arc.h"
#include "core/geometry/ArcSampling.h"
#include "core/geometry/Constants.h"
#include "core/geometry/GeometrySettings.h"
#include "entities/arc/Arc.h"
#include "entities/common/ActiveSectionClips.h"
#include "entities/common/ArcBox.h"
#include "entities/common/GripPointsEvent.h"
#include "entities/common/ObjectBox.h"
#include "entities/common/RoundFigureMembers.h"
#include "entities/ellipse/Ellipse.h"

namespace {

// In radians, compared with the difference of the normalised angles.
constexpr double kZeroSweepTolerance = 1e-7;

// The mode is read as a signed 16-bit number, so 0 and negative values such as -1 count as
// unfilled.
bool IsFilled(const KxHatchFill& fill) { return static_cast<std::int16_t>(fill.GetFillMode()) > 0; }

}  // namespace

// Fills the list only when it is null or empty; whoever changes the shape must clear the old
// samples first, or they stay in use.
void CKxArc::CalcSamplePoints(double resolution, double precision, std::unique_ptr<PointList>& points,
                              BOOL /*objectPlane*/) {
  if (points && points->begin() != points->end()) return;
  // An arc without sweep, such as 0 to 2pi with the zero-sweep switch off, adds nothing, and
  // points may still be null on return.
  if (!IsFullCircle() && std::abs(KxNormalized(m_startAngle) - KxNormalized(m_endAngle)) < kZeroSweepTolerance) return;
  if (!points) points = std::make_unique<PointList>();
  const KxRoundFrame frame = Frame();
  const std::int32_t n = KxSampleResolution(resolution);
  if (IsFullCircle()) {
    // A full circle is sampled from angle 0, whatever its start angle, by passing equal angles.
    KxAddArcPoints(n, precision, frame.centre, m_radius, 0.0, 0.0, *points);
    points->AppendPoint(frame.At(0.0));
    return;
  }
  KxAddArcPoints(n, precision, frame.centre, m_radius, m_startAngle, m_endAngle, *points);
  points->AppendPoint(frame.At(m_endAngle));
  // GetExtents() adds the centre under the same condition; keep the two in step, or the box and
  // the samples will disagree.
  if (IsFilled(Fill())) {
    points->AppendPoint(frame.centre);
    points->AppendPoint(frame.At(m_startAngle));
  }
}

int CKxArc::GetExtents(C_extents& box, BOOL /*filter*/) {
  // The lambda gathers the box in object-plane coordinates and passes frame.toWorld along with it
  // to KxFinishObjectBox.
  return KeptExtentsOr(box, [&](C_extents& kept) {
    const KxRoundFrame frame = Frame();
    const KxPoint3d& c = frame.centre;
    C_extents result;
    if (IsFullCircle()) {
      C_extents::AddXYZ(result, c.x - m_radius, c.y - m_radius, c.z);
      C_extents::AddXYZ(result, c.x + m_radius, c.y + m_radius, c.z);
    } else {
      KxAddArcToBox(result, c, m_radius, m_startAngle, m_endAngle);
      // The centre of a sector can lie outside the box of its curve: with radius 1, pi/6 to pi/3
      // spans about 0.5 to 0.87 in x and y, while the centre is at 0.
      if (IsFilled(Fill())) C_extents::AddPoint(result, c);
    }
    return KxFinishObjectBox(*this, result, frame.toWorld, kept, box);
  });
}

bool CKxArc::MeasuresAlone() const { return KxObjectBoxMeasuresAlone(); }

void CKxArc::GetGripPoints(std::vector<CKxDoublePoint>& points) {
  if (KxOfferGripPoints(FigureControl(), GetIDispatch(FALSE), points)) return;
  const KxRoundFrame frame = Frame();
  for (const double angle : {m_startAngle, m_endAngle, MiddleAngle()})
    points.emplace_back(frame.World(frame.At(angle)));
}

// Both arguments belong to the same frame. The test goes by the arc's two end points, running from
// start to end, so exchanging them would test the complementary arc.
bool CKxArc::IsOnArc(const KxRoundFrame& frame, const KxPoint3d& objectPoint) const {
  return KxIsPointOnArc2d(frame.centre, frame.At(m_startAngle), frame.At(m_endAngle), objectPoint);
}

BOOL CKxArc::IsInsideClip(const KxMatrix* matrix) {
  return KxCachedSamplesInsideClips(*this, Frame().toWorld, matrix) ? TRUE : FALSE;
}

void CKxArc::Transformby(const KxMatrix& m, int flag) {
  // The old angles go in as arguments, and the callback overwrites them with the transformed pair.
  // If a mirror yields pi and pi/2, the sweep would read as 3pi/2; exchanged, it is pi/2 again.
  TransformRound(m, flag, m_startAngle, m_endAngle, [&](const KxEcsFrame& frame) {
    m_startAngle = frame.angle1;
    m_endAngle = frame.angle2;
    // A mirror turns the sweep clockwise: exchanging the ends keeps the same
    // points counter-clockwise.
    if (frame.xScale * frame.yScale < 0.0) std::swap(m_startAngle, m_endAngle);
  });
}

// Instantiates the shared base's members for the arc; the program may contain this definition only
// once.
template class KxRoundFigure<CKxArc>;
