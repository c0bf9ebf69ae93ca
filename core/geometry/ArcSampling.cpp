#include "core/geometry/ArcSampling.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "core/geometry/Angle.h"
#include "core/geometry/Bulge.h"
#include "core/geometry/Constants.h"
#include "core/geometry/GeometrySettings.h"

namespace {
int RoundedUpForWholeTurn(int n, double f) {
  // A whole turn keeps the four axis points.
  if (std::fabs(f - 1.0) < 1e-10 && n > 0) n = (n + 3) / 4 * 4;
  return n;
}
}  // namespace

int KxArcSegmentCount(std::int32_t resolution, double precision, double radius, double sweep, bool signedResolution) {
  if (!std::isfinite(sweep)) return 0;
  const double f = sweep / KX_2PI;
  // 64 bits: the magnitude of the most negative resolution does not fit in 32.
  const long long magnitude = std::llabs(static_cast<long long>(resolution));
  if (precision == 0.0) {
    // The resolution can come straight from an automation caller: bound it
    // as the render object bounds its own.
    const long long n = signedResolution ? resolution : magnitude;
    return RoundedUpForWholeTurn(static_cast<int>(std::min<long long>(n, KX_MAX_CURVE_RESOLUTION)), f);
  }

  long long res = signedResolution ? resolution : magnitude;
  long long cap = 400;
  if (res < 1) {
    res = 1;
  } else {
    res = std::min<long long>(res, KX_MAX_CURVE_RESOLUTION);
    if (res > 1000) cap = (res / 1000) * 400;
  }

  // The base count is kept as a 16-bit value, as the drawing code stores it.
  int base = static_cast<std::int16_t>(static_cast<long long>(std::clamp(f * 8.99, -1e15, 1e15)));
  if (base < 1) base = 1;
  const double m = std::sqrt(std::fabs(static_cast<double>(res) * radius / precision)) * 0.3222 * f;

  int n = base;
  if (!(static_cast<double>(base) > m)) {
    // A NaN or infinite m (degenerate radius or precision) takes the cap.
    const double chosen = std::isfinite(m) ? std::min(static_cast<double>(cap), m) : static_cast<double>(cap);
    n = static_cast<int>(chosen);
  }
  return RoundedUpForWholeTurn(n, f);
}

namespace {
PointNode ArcNode(double cx, double cy, double cz, double radius, double angle, std::int32_t tag) {
  PointNode node;
  node.x = cx + std::cos(angle) * radius;
  node.y = cy + std::sin(angle) * radius;
  node.z = cz;
  node.tag = tag;
  return node;
}

// Appends n arc nodes after pos, in order; returns nothing, the chain owns them.
void InsertArc(PointList& chain, PointList::iterator pos, bool atEnd, double cx, double cy, double cz, double radius,
               double first, double step, int n, std::int32_t tag) {
  for (int k = 0; k < n; ++k) {
    const PointNode node = ArcNode(cx, cy, cz, radius, first + k * step, tag);
    if (atEnd)
      chain.AppendNode(node);
    else
      pos = chain.InsertAfter(pos, node);
  }
}

double PositiveSweep(double sweep) {
  if (sweep <= 0.0) sweep += KX_2PI;
  return sweep;
}

void AddArc(std::int32_t resolution, double precision, const KxPoint3d& centre, double radius, double startAngle,
            double endAngle, PointList& chain, PointList::iterator pos, bool atEnd) {
  KxNormalizeAngle(startAngle);
  KxNormalizeAngle(endAngle);
  const double sweep = PositiveSweep(endAngle - startAngle);
  const int n = KxArcSegmentCount(resolution, precision, radius, sweep, false);
  if (n <= 0) return;
  InsertArc(chain, pos, atEnd, centre.x, centre.y, centre.z, radius, startAngle, sweep / n, n, 0);
}

void AddBulgeArc(std::int32_t resolution, double precision, const KxPoint3d& p0, const KxPoint3d& p1, double bulge,
                 PointList& chain, PointList::iterator pos, bool atEnd, std::int32_t tag) {
  KxArcRecord arc;
  if (!KxBulgeToArcRecord(bulge, p0, p1, arc)) {
    PointNode node;
    node.x = p0.x;
    node.y = p0.y;
    node.z = p0.z;
    node.tag = tag;
    if (atEnd)
      chain.AppendNode(node);
    else
      chain.InsertAfter(pos, node);
    return;
  }
  const double sweep = PositiveSweep(arc.endAngle - arc.startAngle);
  const int n = KxArcSegmentCount(resolution, precision, arc.radius, sweep, true);
  if (n <= 0) return;
  const double step = sweep / n;
  // A negative bulge keeps the counter-clockwise record, so p0 is at its end.
  if (bulge > 0.0)
    InsertArc(chain, pos, atEnd, arc.centerX, arc.centerY, p0.z, arc.radius, arc.startAngle, step, n, tag);
  else
    InsertArc(chain, pos, atEnd, arc.centerX, arc.centerY, p0.z, arc.radius, arc.endAngle, -step, n, tag);
}
}  // namespace

void KxAddArcPoints(std::int32_t resolution, double precision, const KxPoint3d& centre, double radius,
                    double startAngle, double endAngle, PointList& chain) {
  AddArc(resolution, precision, centre, radius, startAngle, endAngle, chain, chain.end(), true);
}

void KxAddArcPoints(std::int32_t resolution, double precision, const KxPoint3d& centre, double radius,
                    double startAngle, double endAngle, PointList& chain, PointList::iterator pos) {
  AddArc(resolution, precision, centre, radius, startAngle, endAngle, chain, pos, false);
}

void KxAddBulgeArcPoints(std::int32_t resolution, double precision, const KxPoint3d& p0, const KxPoint3d& p1,
                         double bulge, PointList& chain, std::int32_t tag) {
  AddBulgeArc(resolution, precision, p0, p1, bulge, chain, chain.end(), true, tag);
}

void KxAddBulgeArcPoints(std::int32_t resolution, double precision, const KxPoint3d& p0, const KxPoint3d& p1,
                         double bulge, PointList& chain, PointList::iterator pos, std::int32_t tag) {
  AddBulgeArc(resolution, precision, p0, p1, bulge, chain, pos, false, tag);
}
