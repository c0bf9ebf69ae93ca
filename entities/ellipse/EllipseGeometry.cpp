// The ellipse's sample points and what is measured on them (box, length,
// area, point at a distance), its grips, transformation and section-clip
// test.

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "core/convert/EcsPoints.h"
#include "core/geometry/Angle.h"
#include "core/geometry/Constants.h"
#include "core/geometry/Ellipse.h"
#include "core/geometry/PolygonArea.h"
#include "core/geometry/Tolerance.h"
#include "entities/common/ActiveSectionClips.h"
#include "entities/common/DistanceAlong.h"
#include "entities/common/GripPointsEvent.h"
#include "entities/common/ObjectBox.h"
#include "entities/common/WorldPointsTransform.h"
#include "entities/ellipse/Ellipse.h"

namespace {

constexpr double kZeroLength = 1e-8;
constexpr double kSameAngle = 1e-7;
constexpr double kPieTolerance = 1e-5;
constexpr double kWalkTolerance = 1e-4;
constexpr int kMinSegments = 8;
constexpr int kBoxSegments = 64;
constexpr int kMeasureSegments = 128;
constexpr int kMaxResolution = 20000;

// How many segments the curve gets for the sweep (the fraction f of a turn).
int SegmentCount(double resolution, double precision, double majorLength, double f) {
  if (precision == 0.0) return KxSampleResolution(resolution);
  const double r = resolution < 1.0 || !std::isfinite(resolution) ? 1.0 : std::min(resolution, double{kMaxResolution});
  const int cap = r > 1000.0 ? static_cast<int>(r) / 1000 * 400 : 400;
  const int low = std::max(1, static_cast<int>(static_cast<std::int16_t>(static_cast<int>(f * 8.99))));
  const double c = std::sqrt(std::abs(r * majorLength / precision)) * 0.3222 * f;
  int n = low > c ? low : static_cast<int>(std::min(static_cast<double>(cap), c));
  if (std::abs(f - 1.0) < 1e-10 && n % 4 != 0) n += 4 - n % 4;
  return n;
}

}  // namespace

template <class Visit>
void CKxEllipse::VisitSamplePoints(const KxRoundFrame& frame, double resolution, double precision, Visit visit) const {
  KxPoint3d startPoint;
  KxPoint3d endPoint;
  KxEllipseArcEndPoints(frame.centre, m_majorAngle, m_majorLength, m_minorLength, m_startAngle, m_endAngle, startPoint,
                        endPoint);
  if (Fill().GetFillMode() != 0 && KxDistance2d(startPoint, endPoint) > kPieTolerance) {
    visit(endPoint);
    visit(frame.centre);
    visit(startPoint);
  }
  VisitCurve(frame, resolution, precision, visit);
}

template <class Visit>
void CKxEllipse::VisitCurve(const KxRoundFrame& frame, double resolution, double precision, Visit visit) const {
  if (std::abs(m_majorLength) < kZeroLength || std::abs(m_minorLength) < kZeroLength || m_minorLength > m_majorLength) {
    return;
  }
  const KxPoint3d& c = frame.centre;
  const double start = KxNormalized(m_startAngle);
  double end = KxNormalized(m_endAngle);
  if (KxIsEqual(start, end, kSameAngle)) end += KX_2PI;
  double sweep = KxNormalized(end - start);
  if (KxIsEqual(sweep, 0.0, kSameAngle)) sweep = KX_2PI;
  // Beyond the resolution cap a count is only a bigger allocation.
  const int n =
      std::clamp(SegmentCount(resolution, precision, m_majorLength, sweep / KX_2PI), kMinSegments, kMaxResolution);
  const double step = sweep / n;
  double t = start;
  for (int i = 0; i <= n; ++i) {
    double rho = 0.0;
    double x = 0.0;
    double y = 0.0;
    KxEllipseRadiusAtAngle(t, c, 0.0, m_majorLength, m_minorLength, rho, x, y);
    visit(KxPolarPoint(c, m_majorAngle + t, rho));
    t = KxNormalized(t + step);
  }
}

void CKxEllipse::CalcSamplePoints(double resolution, double precision, std::unique_ptr<PointList>& points,
                                  BOOL /*objectPlane*/) {
  if (points && points->begin() != points->end()) return;
  if (!points) points = std::make_unique<PointList>();
  VisitSamplePoints(Frame(), resolution, precision, [&](const KxPoint3d& point) { points->AppendPoint(point); });
}

void CKxEllipse::AppendCurve(const KxRoundFrame& frame, double resolution, double precision, PointList& points) const {
  VisitCurve(frame, resolution, precision, [&](const KxPoint3d& point) { points.AppendPoint(point); });
}

PointList CKxEllipse::Chain(int segments) {
  std::unique_ptr<PointList> chain;
  CalcSamplePoints(segments, 0.0, chain, TRUE);
  return chain ? std::move(*chain) : PointList{};
}

PointList CKxEllipse::Curve(int segments) const {
  PointList curve;
  AppendCurve(Frame(), segments, 0.0, curve);
  return curve;
}

int CKxEllipse::GetExtents(C_extents& box, BOOL /*filter*/) {
  return KeptExtentsOr(box, [&](C_extents& kept) {
    C_extents result;
    const KxRoundFrame frame = Frame();
    const PointList* samples = GetCachedSamplePoints();
    if (samples && samples->begin() != samples->end()) {
      for (const PointNode& node : *samples) C_extents::AddPoint(result, node.Point());
    } else {
      VisitSamplePoints(frame, kBoxSegments, 0.0, [&](const KxPoint3d& point) { C_extents::AddPoint(result, point); });
    }
    return KxFinishObjectBox(*this, result, frame.toWorld, kept, box);
  });
}

double CKxEllipse::GetLength() { return Curve(kMeasureSegments).Length3d(); }

// The curve runs anticlockwise, for which the polygon service's sign is
// negative: the ellipse's area is positive.
double CKxEllipse::GetArea() { return -KxPolygonArea2d(Chain(kMeasureSegments)); }

BOOL CKxEllipse::GetPointAtDist(double distance, KxPoint3d& point) {
  if (distance > GetLength() + kKxPastEndAllowance) return FALSE;
  const PointList chain = Curve(kMeasureSegments);
  double walked = 0.0;
  for (auto it = chain.begin(); it != chain.end(); ++it) {
    const KxPoint3d p = it->Point();
    const auto next = std::next(it);
    const KxPoint3d q = next != chain.end() ? next->Point() : p;
    const double u = distance - walked;
    const double c = KxDistance3d(p, q);
    KxPoint3d found;
    if (KxIsEqual(u, 0.0, kWalkTolerance)) {
      found = p;
    } else if (KxIsEqual(u, c, kWalkTolerance)) {
      found = q;
    } else if (c > u) {
      found = KxPolarPoint(p, KxAngle2d(p, q), u);
    } else {
      walked += c;
      continue;
    }
    point = Frame().World(found);
    return TRUE;
  }
  return FALSE;
}

void CKxEllipse::GetGripPoints(std::vector<CKxDoublePoint>& points) {
  if (KxOfferGripPoints(FigureControl(), GetIDispatch(FALSE), points)) return;
  const KxRoundFrame frame = Frame();
  points.emplace_back(frame.World(frame.centre));
  for (const auto& [angle, length] : {std::pair{0.0, m_majorLength}, std::pair{KX_PI, m_majorLength},
                                      std::pair{KX_PI_2, m_minorLength}, std::pair{KX_PI_2 + KX_PI, m_minorLength}}) {
    points.emplace_back(frame.World(KxPolarPoint(frame.centre, m_majorAngle + angle, length)));
  }
}

BOOL CKxEllipse::IsInsideClip(const KxMatrix* matrix) {
  return KxCachedSamplesInsideClips(*this, Frame().toWorld, matrix) ? TRUE : FALSE;
}

void CKxEllipse::Transformby(const KxMatrix& m, int flag) {
  if (KxMatrix::Classify(m) == 0) return;
  const KxEcsFrame frame =
      KxCalcEcsPoints(GetExtrusion(), m, m_majorAngle + m_startAngle, m_majorAngle + m_endAngle, m_majorAngle);
  KxMatrix::TransformPoint(m, m_center, m_center);
  m_majorAngle = frame.angle3;
  m_startAngle = frame.angle1 - m_majorAngle;
  m_endAngle = frame.angle2 - m_majorAngle;
  if (frame.xScale * frame.yScale < 0.0) std::swap(m_startAngle, m_endAngle);
  KxNormalizeAngle(m_majorAngle);
  KxNormalizeAngle(m_startAngle);
  KxNormalizeAngle(m_endAngle);
  m_majorLength = std::abs(frame.xScale * m_majorLength);
  m_minorLength = std::abs(frame.yScale * m_minorLength);
  NormalizeAxes();
  Fill().Transformby(m, frame);
  KxTransformFigureFrame(*this, frame, m, flag);
  CKxFigure::Transformby(m, flag);
}
