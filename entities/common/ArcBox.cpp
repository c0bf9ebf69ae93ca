#include "entities/common/ArcBox.h"

#include "core/geometry/Constants.h"
#include "entities/common/RoundFrame.h"

namespace {

constexpr double kQuadrantAngles[] = {0.0, KX_PI_2, KX_PI, KX_3PI_2};

}  // namespace

void KxAddArcToBox(C_extents& box, const KxPoint3d& centre, double radius, double startAngle, double endAngle) {
  const double s = KxNormalized(startAngle);
  const double e = KxNormalized(endAngle);
  C_extents::AddPoint(box, KxPolarPoint(centre, s, radius));
  C_extents::AddPoint(box, KxPolarPoint(centre, e, radius));
  double sweep = e - s;
  if (sweep < 0.0) sweep += KX_2PI;
  for (const double q : kQuadrantAngles) {
    double d = q - s;
    if (d < 0.0) d += KX_2PI;
    if (d > 0.0 && d < sweep) C_extents::AddPoint(box, KxPolarPoint(centre, q, radius));
  }
}
