// The rectangle under a transformation: its corner, its sides and rotation
// in the new object plane, the fill and the common properties.

#include <cmath>

#include "core/convert/EcsPoints.h"
#include "core/geometry/Angle.h"
#include "core/geometry/Constants.h"
#include "core/geometry/Matrix.h"
#include "entities/common/WorldPointsTransform.h"
#include "entities/rectangle/Rect.h"

namespace {

struct Sides {
  double rotation;
  double width;
  double height;
};

double AngleBetween(double a, double b) { return std::abs(std::remainder(a - b, 2.0 * KX_PI)); }

// The plane part of the transformation is the turn frame.rotation after the
// axis factors xScale and yScale. Without a mirror the rectangle turns with
// it. A mirror (factors of opposite signs) runs the rotation the other way;
// of the two ways of writing the mirrored rectangle -- one side's sign turned
// or the other's -- the one whose rotation stays nearer the old one is kept,
// so that a mirror across the width turns the width's sign.
Sides TransformSides(const KxEcsFrame& frame, const Sides& old) {
  const double sx = frame.xScale;
  const double sy = frame.yScale;
  if (sx * sy >= 0.0) return {old.rotation + frame.rotation, old.width * sx, old.height * sy};
  const Sides flipped{frame.rotation - old.rotation, old.width * sx, old.height * sy};
  const Sides turned{flipped.rotation - KX_PI, -flipped.width, -flipped.height};
  return AngleBetween(turned.rotation, old.rotation) < AngleBetween(flipped.rotation, old.rotation) ? turned : flipped;
}

}  // namespace

void CKxRect::Transformby(const KxMatrix& m, int flag) {
  if (KxMatrix::Classify(m) == 0) return;
  const KxEcsFrame frame = KxCalcEcsPoints(GetExtrusion(), m, 0.0, 0.0, 0.0);
  Fill().Transformby(m, frame);
  KxMatrix::TransformPoint(m, m_insertionPoint, m_insertionPoint);
  Sides sides = TransformSides(frame, {m_rotation, m_width, m_height});
  KxNormalizeAngle(sides.rotation);
  m_rotation = sides.rotation;
  m_width = sides.width;
  m_height = sides.height;
  KxTransformFigureFrame(*this, frame, m, flag);
  CKxFigure::Transformby(m, flag);
  DropGeometry();
}
