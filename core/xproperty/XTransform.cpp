/*
 * Builds the matrices for move, rotate and scale, and applies a matrix to a property value.
 * KxXTransformValue filters by code and matrix class, decomposes the matrix, edits an exchange
 * record and makes a new value from it, leaving its input untouched.
 */
#include "core/xproperty/XTransform.h"

#include "core/geometry/Angle.h"
#include "core/geometry/Tolerance.h"

using namespace kxxvalue;

namespace {

constexpr int kIdentity = 0;
constexpr int kPureTranslation = 4;
constexpr double kRotationTol = 1e-6;

// Appends next so that it acts after the steps already gathered in current; the order of calls is
// the order of effects.
void Then(KxMatrix& current, const KxMatrix& next) { KxMatrix::Multiply(current, next, current); }

}  // namespace

// Measures m by what it does to the unit X vector, seen in the plane whose normal is the image of
// the Z axis. With a quarter turn and scale 2 in the world plane, X lands on (0, 2, 0): rz is
// pi/2, and turning back gives (2, 0, 0), so sx is 2. A mirror in X shows up as rz = pi with sx =
// 1, not as a negative scale.
void KxXDecomposeRotationScale(const KxMatrix& m, double& rz, double& sx) {
  const KxPoint3d origin = KxMatrix::TransformPoint(m, KxPoint3d{0.0, 0.0, 0.0});
  const KxPoint3d zTip = KxMatrix::TransformPoint(m, KxPoint3d{0.0, 0.0, 1.0});
  KxVector normal{zTip.x - origin.x, zTip.y - origin.y, zTip.z - origin.z};
  KxVector::NormalizeTo(normal, normal);
  KxMatrix frame, toFrame;
  KxMatrix::FromExtrusion(normal, frame);
  KxMatrix::Invert(frame, toFrame);

  KxPoint3d o = KxMatrix::TransformPoint(toFrame, origin);
  KxPoint3d x = KxMatrix::TransformPoint(toFrame, KxMatrix::TransformPoint(m, KxPoint3d{1.0, 0.0, 0.0}));
  // Subtracting the image of the origin removes m's translation, leaving a pure direction to
  // measure.
  x = {x.x - o.x, x.y - o.y, x.z - o.z};
  o = {0.0, 0.0, 0.0};
  rz = KxAngle2d(o, x);
  KxMatrix unturn;
  KxMatrix::RotationZ(-rz, unturn);
  sx = KxMatrix::TransformPoint(unturn, x).x;
}

std::optional<KxXValue> KxXTransformValue(const KxXValue& value, const KxMatrix& m) {
  const DWORD code = value.Code();
  if (!FollowsTransformations(code)) return std::nullopt;
  const int kind = KxMatrix::Classify(m);
  if (kind == kIdentity) return std::nullopt;
  KxXValueRecord record;
  if (!value.ToRecord(record)) return std::nullopt;

  double rz = 0.0, sx = 1.0;
  KxXDecomposeRotationScale(m, rz, sx);
  switch (code) {
    case XD_WORLDDISP:
      if (kind == kPureTranslation) return std::nullopt;
      [[fallthrough]];
    case XD_WORLDPOS:
      record.SetPoint(KxMatrix::TransformPoint(m, record.Point()));
      break;
    case XD_WORLDDIR:
      if (KxIsEqual(rz, 0.0, kRotationTol)) return std::nullopt;
      record.SetPoint(KxMatrix::TransformPoint(m, record.Point()));
      break;
    default:  // XD_DIST, XD_SCALE
      record.SetReal(record.Real() * sx);
      break;
  }
  return KxXValue::FromRecord(record);
}

KxMatrix KxXMoveMatrix(const KxPoint3d& from, const KxPoint3d& to) {
  KxMatrix m;
  KxMatrix::Translation(to.x - from.x, to.y - from.y, to.z - from.z, m);
  return m;
}

// Works about base by moving it to the origin and back. For base (1, 0, 0) and a quarter turn, (2,
// 0, 0) goes to (1, 0, 0), (0, 1, 0) and finally (1, 1, 0).
KxMatrix KxXRotateMatrix(const KxPoint3d& base, double angle) {
  KxMatrix m, step;
  KxMatrix::Translation(-base.x, -base.y, -base.z, m);
  KxMatrix::RotationZ(angle, step);
  Then(m, step);
  KxMatrix::Translation(base.x, base.y, base.z, step);
  Then(m, step);
  return m;
}

std::optional<KxMatrix> KxXScaleMatrix(const KxPoint3d& base, double sx, double sy, double sz, double angle) {
  if (sx == 0.0 || sy == 0.0) return std::nullopt;
  KxMatrix m, step;
  KxMatrix::Translation(-base.x, -base.y, -base.z, m);
  // Turning by angle before scaling and by -angle after it makes sx and sy act along tilted axes;
  // the two turns must stay paired.
  if (angle != 0.0) {
    KxMatrix::RotationZ(angle, step);
    Then(m, step);
  }
  KxMatrix::Scaling(sx, sy, sz, step);
  Then(m, step);
  if (angle != 0.0) {
    KxMatrix::RotationZ(-angle, step);
    Then(m, step);
  }
  KxMatrix::Translation(base.x, base.y, base.z, step);
  Then(m, step);
  return m;
}
