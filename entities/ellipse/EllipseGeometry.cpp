// The ellipse's sample points and what is measured on them (box, length,
// area, point at a distance), its grips, transformation and section-clip
// test.

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <optional>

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
// The box computes only a few samples of a curve of at most this many.
constexpr int kMaxBoxCandidates = 1024;
// Below this ratio of the axes the box takes every sample.
constexpr double kFlatRatio = 1e-3;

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
void CKxEllipse::VisitPie(const KxRoundFrame& frame, Visit visit) const {
  // An unfilled ellipse has no pie: its end points are not worked out.
  if (Fill().GetFillMode() == 0) return;
  KxPoint3d startPoint;
  KxPoint3d endPoint;
  KxEllipseArcEndPoints(frame.centre, m_majorAngle, m_majorLength, m_minorLength, m_startAngle, m_endAngle, startPoint,
                        endPoint);
  if (KxDistance2d(startPoint, endPoint) > kPieTolerance) {
    visit(endPoint);
    visit(frame.centre);
    visit(startPoint);
  }
}

template <class Visit>
void CKxEllipse::VisitSamplePoints(const KxRoundFrame& frame, double resolution, double precision, Visit visit) const {
  VisitPie(frame, visit);
  VisitCurve(frame, resolution, precision, visit);
}

std::optional<CKxEllipse::CurveSteps> CKxEllipse::StepsOf(double resolution, double precision) const {
  if (std::abs(m_majorLength) < kZeroLength || std::abs(m_minorLength) < kZeroLength || m_minorLength > m_majorLength) {
    return std::nullopt;
  }
  const double start = KxNormalized(m_startAngle);
  double end = KxNormalized(m_endAngle);
  if (KxIsEqual(start, end, kSameAngle)) end += KX_2PI;
  double sweep = KxNormalized(end - start);
  if (KxIsEqual(sweep, 0.0, kSameAngle)) sweep = KX_2PI;
  // Beyond the resolution cap a count is only a bigger allocation.
  const int n =
      std::clamp(SegmentCount(resolution, precision, m_majorLength, sweep / KX_2PI), kMinSegments, kMaxResolution);
  return CurveSteps{start, sweep, sweep / n, n};
}

KxPoint3d CKxEllipse::CurvePoint(const KxPoint3d& centre, double t) const {
  double rho = 0.0;
  double x = 0.0;
  double y = 0.0;
  KxEllipseRadiusAtAngle(t, centre, 0.0, m_majorLength, m_minorLength, rho, x, y);
  return KxPolarPoint(centre, m_majorAngle + t, rho);
}

template <class Visit>
void CKxEllipse::VisitCurve(const KxRoundFrame& frame, double resolution, double precision, Visit visit) const {
  const std::optional<CurveSteps> steps = StepsOf(resolution, precision);
  if (!steps) return;
  double t = steps->start;
  for (int i = 0; i <= steps->count; ++i) {
    visit(CurvePoint(frame.centre, t));
    t = KxNormalized(t + steps->step);
  }
}

// A sample's x (or y) rises to one extreme of the curve and falls to the
// other once a turn, so the samples that bound the box lie beside the
// curve's four extremes or at the ends of the sweep: only those are
// computed. The sample angles are stepped as VisitCurve steps them, so each
// point is the very one it hands out, and the box is the same to the bit.
// A nearly flat curve, whose steps along an axis can shrink to rounding,
// takes every sample.
void CKxEllipse::AddCurveBox(const KxRoundFrame& frame, int segments, C_extents& box) const {
  const std::optional<CurveSteps> steps = StepsOf(segments, 0.0);
  if (!steps) return;
  const int n = steps->count;
  if (n > kMaxBoxCandidates || m_minorLength < kFlatRatio * m_majorLength) {
    VisitCurve(frame, segments, 0.0, [&](const KxPoint3d& point) { C_extents::AddPoint(box, point); });
    return;
  }
  std::array<bool, kMaxBoxCandidates + 1> wanted{};
  wanted[0] = wanted[static_cast<std::size_t>(n)] = true;
  const bool whole = steps->sweep == KX_2PI;
  // The polar angles, in the ellipse's own frame, of the curve's points of
  // extreme x and extreme y (and their opposites half a turn on).
  const double a2 = m_majorLength * m_majorLength;
  const double b2 = m_minorLength * m_minorLength;
  const double c = std::cos(m_majorAngle);
  const double s = std::sin(m_majorAngle);
  const double extremeX = std::atan2(-b2 * s, a2 * c);
  const double extremeY = std::atan2(b2 * c, a2 * s);
  for (const double extreme : {extremeX, extremeX + KX_PI, extremeY, extremeY + KX_PI}) {
    double past = std::fmod(extreme - steps->start, KX_2PI);
    if (past < 0.0) past += KX_2PI;
    const int below = static_cast<int>(std::floor(past / steps->step));
    for (int i = below - 1; i <= below + 2; ++i) {
      if (whole) {
        wanted[static_cast<std::size_t>(((i % n) + n) % n)] = true;
      } else if (i >= 0 && i <= n) {
        wanted[static_cast<std::size_t>(i)] = true;
      }
    }
  }
  double t = steps->start;
  for (int i = 0; i <= n; ++i) {
    if (wanted[static_cast<std::size_t>(i)]) C_extents::AddPoint(box, CurvePoint(frame.centre, t));
    t = KxNormalized(t + steps->step);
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
      VisitPie(frame, [&](const KxPoint3d& point) { C_extents::AddPoint(result, point); });
      AddCurveBox(frame, kBoxSegments, result);
    }
    return KxFinishObjectBox(*this, result, frame.toWorld, kept, box);
  });
}

bool CKxEllipse::MeasuresAlone() const { return KxObjectBoxMeasuresAlone(); }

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
