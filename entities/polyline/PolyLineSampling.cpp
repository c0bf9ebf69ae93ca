// The polyline's sample points in its object plane: the bulge arcs
// flattened, or the quadratic B-spline of its control polygon. Each node
// carries the 1-based number of the segment it lies on (0 on a spline).

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "core/figure/FigureControl.h"
#include "core/figure/FigureRender.h"
#include "core/geometry/ArcSampling.h"
#include "core/geometry/Matrix.h"
#include "entities/common/ObjectBox.h"
#include "entities/common/RoundFrame.h"
#include "entities/polyline/PolyLine.h"

namespace {

constexpr double kSameClosingPoint = 1e-8;
// What a request for no resolution and no precision samples at without a
// view to ask.
constexpr double kDefaultResolution = 64.0;
constexpr int kStraightPieces = 15;
// A spline chain stays within what a 16-bit point count holds.
constexpr double kMaxChainPoints = 32767.0;

KxPoint3d PlaneMid(const KxPoint3d& a, const KxPoint3d& b) { return {(a.x + b.x) / 2, (a.y + b.y) / 2, b.z}; }

// The quadratic Bezier piece from s (control c) to e: the points at i / n
// for i < n - 1, then e, all at the z of s.
void AddPiece(const KxPoint3d& s, const KxPoint3d& c, const KxPoint3d& e, int n, PointList& chain) {
  for (int i = 1; i < n - 1; ++i) {
    const double t = static_cast<double>(i) / n;
    chain.Append(s.x + 2 * t * (c.x - s.x) + t * t * (s.x - 2 * c.x + e.x),
                 s.y + 2 * t * (c.y - s.y) + t * t * (s.y - 2 * c.y + e.y), s.z);
  }
  chain.Append(e.x, e.y, s.z);
}

// The uniform quadratic B-spline of the control points, clamped to the end
// points when open.
void AddQuadraticSpline(const std::vector<KxPoint3d>& c, bool closed, int pieces, PointList& chain) {
  const std::size_t n = c.size();
  KxPoint3d s = closed ? KxPoint3d{(c[0].x + c[1].x) / 2, (c[0].y + c[1].y) / 2, c[0].z} : c[0];
  const KxPoint3d first = s;
  chain.AppendPoint(s);
  for (std::size_t k = 1; k + 1 < n; ++k) {
    const KxPoint3d e = !closed && k == n - 2 ? c[n - 1] : PlaneMid(c[k], c[k + 1]);
    AddPiece(s, c[k], e, pieces, chain);
    s = e;
  }
  if (closed) {
    const KxPoint3d e = PlaneMid(c[n - 1], c[0]);
    AddPiece(s, c[n - 1], e, pieces, chain);
    AddPiece(e, c[0], first, pieces, chain);
  }
}

int SplinePieces(double resolution, double precision, const std::vector<KxPoint3d>& c, bool closed) {
  if (!(resolution > 0 && precision > 0)) return kStraightPieces;
  double controlLength = 0.0;
  for (std::size_t i = 0; i + 1 < c.size(); ++i) controlLength += KxDistance3d(c[i], c[i + 1]);
  if (closed) controlLength += KxDistance3d(c.back(), c.front());
  const double factor = std::clamp(std::sqrt(20000.0) / std::sqrt(resolution), 1.0, 64.0) * precision;
  const double spans = static_cast<double>(closed ? c.size() : c.size() - 1);
  double pieces = controlLength / factor / static_cast<double>(c.size());
  if (std::trunc(pieces) * spans + 1 > kMaxChainPoints) pieces = (kMaxChainPoints - 1) / spans;
  return static_cast<int>(std::max(1.0, std::trunc(pieces)));
}

}  // namespace

void CKxPolyLine::CalcSamplePoints(double resolution, double precision, std::unique_ptr<PointList>& points,
                                   BOOL /*objectPlane*/) {
  if (points && points->begin() != points->end()) return;
  if (m_vertices.empty()) return;
  // No resolution and no precision: the view's, as drawing would use them.
  if (resolution == 0.0 && precision == 0.0) {
    resolution = kDefaultResolution;
    const KxFigureControl* control = FigureControl();
    if (const KxFigureView* view = control ? control->GetView() : nullptr) {
      precision = view->GetPixelSize();
      if (const KxFigureRender* render = view->GetRender()) resolution = render->GetCurveResolution();
    }
  }
  if (!points) points = std::make_unique<PointList>();
  KxMatrix toWorld, toObject;
  KxExtrusionFrame(*this, toWorld, toObject);
  std::vector<KxPoint3d> c;
  c.reserve(m_vertices.size());
  for (const PlineVertex& v : m_vertices) c.push_back(KxMatrix::TransformPoint(toObject, v.GetPoint()));
  const bool filled = static_cast<std::int16_t>(Fill().GetFillMode()) > 0;
  if ((m_splineFlag & kKxSplineQuadratic) != 0 && c.size() > 2) {
    AddQuadraticSpline(c, IsClosed(), SplinePieces(resolution, precision, c, IsClosed()), *points);
    return;
  }
  const std::int32_t n = KxSampleResolution(resolution);
  const std::size_t count = c.size();
  for (std::size_t i = 0; i + 1 < count; ++i) {
    KxAddBulgeArcPoints(n, precision, c[i], c[i + 1], m_vertices[i].bulge, *points, static_cast<std::int32_t>(i + 1));
  }
  const bool closes = filled || IsClosed();
  if (count > 1 && closes && !KxPoint3d::IsEqualTol(c.back(), c.front(), kSameClosingPoint)) {
    KxAddBulgeArcPoints(n, precision, c.back(), c.front(), m_vertices.back().bulge, *points,
                        static_cast<std::int32_t>(count));
  }
  const auto last = points->AppendPoint(closes ? c.front() : c.back());
  last->tag = static_cast<std::int32_t>(count > 1 ? (closes ? count + 1 : count) : 1);
}
