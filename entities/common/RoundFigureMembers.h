/*
 * Transforms a round figure in place, turns two picks into angles on its curve, and copies it
 * through a matrix. A transform passes one ECS frame to the angles, fill, radius and figure frame,
 * so they change together; a copy under non-uniform scale becomes an ellipse.
 */
#pragma once

// The members of KxRoundFigure<Kind> (CentredFigure.h) that the round
// kinds' geometry files use; each of them instantiates the template for its
// kind.

#include <cmath>

#include "core/convert/EcsPoints.h"
#include "core/geometry/Angle.h"
#include "core/geometry/Matrix.h"
#include "entities/common/CentredFigure.h"
#include "entities/common/WorldPointsTransform.h"
#include "entities/ellipse/EllipseOfCircle.h"

template <class Kind>
template <class TakeAngles>
void KxRoundFigure<Kind>::TransformRound(const KxMatrix& m, int flag, double startAngle, double endAngle,
                                         TakeAngles takeAngles) {
  // Class 0 leaves everything as it was, and the base transform is not run either.
  if (KxMatrix::Classify(m) == 0) return;
  KxMatrix::TransformPoint(m, this->m_center, this->m_center);
  const KxEcsFrame frame = KxCalcEcsPoints(this->GetExtrusion(), m, startAngle, endAngle, 0.0);
  takeAngles(frame);
  static_cast<Kind&>(*this).Fill().Transformby(m, frame);
  // The radius stays non-negative even if the scale is not: -2 with radius 3 gives 6.
  m_radius = std::abs(KxUniformPlaneScale(frame) * m_radius);
  KxTransformFigureFrame(*this, frame, m, flag);
  CKxFigure::Transformby(m, flag);
}

template <class Kind>
std::optional<std::pair<double, double>> KxRoundFigure<Kind>::NearestAngles(const KxPoint3d& p1, const KxPoint3d& p2) {
  KxPoint3d q1;
  KxPoint3d q2;
  // Either pick failing gives no angles at all, so a caller never gets half a pair.
  if (!this->GetNearestPoint(p1, q1) || !this->GetNearestPoint(p2, q2)) return std::nullopt;
  const KxRoundFrame frame = Frame();
  return std::pair{KxAngle2d(frame.centre, frame.Object(q1)), KxAngle2d(frame.centre, frame.Object(q2))};
}

template <class Kind>
BOOL KxRoundFigure<Kind>::CopyTransformed(BOOL uniformScale, const KxMatrix& m, CKxObList* first, CKxObList* second) {
  if (uniformScale) return CKxFigure::CopyTransformed(uniformScale, m, first, second);
  Kind& self = static_cast<Kind&>(*this);
  // The ellipse is built from the untransformed circle, and m is handed on with it.
  const auto [startAngle, endAngle] = self.SweepAngles();
  this->AppendTransformedCopy(KxEllipseOfCircle(*this, self.Fill(), this->m_center, m_radius, startAngle, endAngle), m,
                              first, second);
  return TRUE;
}
