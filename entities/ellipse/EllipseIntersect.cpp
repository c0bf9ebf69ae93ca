// Where an ellipse meets another figure. Arcs, circles and other ellipses
// are crossed here by the plane ellipse solver, each curve an ellipse (a
// circle one of equal lengths); any other kind crosses the ellipse itself,
// with the roles exchanged.

#include <array>

#include "core/geometry/ConicShape.h"
#include "core/geometry/Intersect2d.h"
#include "core/object/ObjectFactory.h"
#include "entities/common/IntersectHandOver.h"
#include "entities/ellipse/Ellipse.h"

namespace {

constexpr double kSameExtrusionTolerance = 1e-8;

}  // namespace

bool CKxEllipse::IntersectWith(CKxFigure& other, int mode, std::vector<CKxDoublePoint>& points, int testFlag,
                               bool swapped, int /*lastFlag*/) {
  if (!KxPoint3d::IsEqualTol(GetExtrusion(), other.GetExtrusion(), kSameExtrusionTolerance)) return false;
  const DWORD kind = other.GetTypeCode();
  const std::optional<KxConicShape> conic = other.GetConicShape();
  if (!conic || (kind != kxTypeArc && kind != kxTypeCircle && kind != kxTypeEllipse)) {
    return KxHandIntersectOver(*this, other, mode, points, testFlag, swapped);
  }
  const KxRoundFrame frame = Frame();
  const KxConicShape& shape = *conic;
  const KxEllipse2d that{frame.Object(shape.centre), shape.rotation, shape.a, shape.b, shape.start, shape.end};
  std::array<KxPoint3d, 4> crossings;
  const int count = KxIntersectEllipseArcs2d(Shape(frame), that, mode, crossings);
  for (int i = 0; i < count; ++i) points.emplace_back(frame.World(crossings[i]));
  return count > 0;
}
