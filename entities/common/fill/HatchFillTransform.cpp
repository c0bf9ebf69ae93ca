// The fill group through its entity's transformation, and the families of
// the predefined styles at the group's scale and angle.

#include "core/convert/EcsPoints.h"
#include "core/geometry/Matrix.h"
#include "core/geometry/Tolerance.h"
#include "entities/common/fill/HatchFill.h"
#include "entities/common/fill/HatchPatternMatrix.h"
#include "entities/common/fill/PredefinedHatch.h"

namespace {

constexpr double kMirrorTolerance = 1e-7;

bool IsMirror(const KxEcsFrame& frame) {
  return frame.yScale != 0.0 && KxIsEqual(frame.xScale / frame.yScale, -1.0, kMirrorTolerance);
}

}  // namespace

void KxHatchFill::Transformby(const KxMatrix& m, const KxEcsFrame& frame) {
  if (KxMatrix::Classify(m) == 0) return;
  // A mirrored named pattern keeps its angle: its copy is mirrored below.
  if (!(IsMirror(frame) && GetFillBase() == KxFillModeUnknown)) {
    StoreDouble(&HatchParts::angle, KxMatrix::TransformAngle(m, GetHatchAngle()));  // in [0, 2pi)
  }
  StoreDouble(&HatchParts::scale, GetHatchScale() * KxUniformPlaneScale(frame));
  if (m_parts) TransformHatchPattern(m, m_parts->pattern, m_familyCount);
}

bool KxHatchFill::BuildPredefinedFamilies(double unit, double styleFactor, WORD& familyCount,
                                          std::vector<BYTE>& data) const {
  return BuildPredefinedHatch(unit, static_cast<SHORT>(GetFillBase()), GetHatchScale(), GetHatchAngle(),
                              GetSecondFamilyFactor(), GetFirstFamilyFactor(), styleFactor, familyCount, data);
}
