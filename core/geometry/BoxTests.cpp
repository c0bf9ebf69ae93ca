#include "core/geometry/BoxTests.h"

#include <cmath>

#include "core/geometry/Bulge.h"
#include "core/geometry/Constants.h"

bool KxBoxesIntersect(const C_extents& a, const C_extents& b) { return C_extents::Intersects(a, b); }

void KxBoxExtendBulgeSegment(const KxPoint3d& p0, const KxPoint3d& p1, double bulge, C_extents& box) {
  KxArcRecord arc;
  if (!KxBulgeToArcRecord(bulge, p0, p1, arc)) {
    C_extents::AddPoint(box, p0);
    C_extents::AddPoint(box, p1);
    return;
  }
  KxBoxExtendArc(KxPoint3d{arc.centerX, arc.centerY, p0.z}, arc.radius, arc.startAngle, arc.endAngle, box);
}

namespace {
// x taken into [0, 2pi).
double WrapTurn(double x) {
  x = std::fmod(x, KX_2PI);
  if (x < 0.0) x += KX_2PI;
  return x >= KX_2PI ? 0.0 : x;
}
}  // namespace

void KxBoxExtendArc(const KxPoint3d& centre, double radius, double startAngle, double endAngle, C_extents& box) {
  C_extents::AddPoint(box, KxPolarPoint(centre, startAngle, radius));
  C_extents::AddPoint(box, KxPolarPoint(centre, endAngle, radius));
  const double sweep = WrapTurn(endAngle - startAngle);
  const double axisAngles[4] = {0.0, KX_PI_2, KX_PI, KX_3PI_2};
  const KxPoint3d axisPoints[4] = {{centre.x + radius, centre.y, centre.z},
                                   {centre.x, centre.y + radius, centre.z},
                                   {centre.x - radius, centre.y, centre.z},
                                   {centre.x, centre.y - radius, centre.z}};
  for (int i = 0; i < 4; ++i) {
    const double offset = WrapTurn(axisAngles[i] - startAngle);
    if (offset > 0.0 && offset < sweep) C_extents::AddPoint(box, axisPoints[i]);
  }
}
