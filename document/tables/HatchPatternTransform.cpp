#include "document/tables/HatchPatternTransform.h"

#include "core/geometry/Angle.h"
#include "core/geometry/Matrix.h"
#include "core/geometry/Tolerance.h"
#include "document/tables/HatchFamily.h"

namespace {

void TransformPair(const KxMatrix& rotation, double scale, BYTE* xBytes, BYTE* yBytes) {
  KxPoint3d point{KxReadLittleEndianDouble(xBytes), KxReadLittleEndianDouble(yBytes), 0.0};
  KxMatrix::TransformPoint(rotation, point, point);
  KxWriteLittleEndianDouble(xBytes, point.x * scale);
  KxWriteLittleEndianDouble(yBytes, point.y * scale);
}

}  // namespace

void RotateScaleHatchPattern(double angle, double scale, std::span<BYTE> data, int lineCount) {
  if (scale == 0.0) scale = 1.0;
  if (KxIsEqual(angle, 0.0, 1e-6) && KxIsEqual(scale, 1.0, 1e-6)) return;
  if (data.empty() || lineCount <= 0) return;

  KxMatrix rotation;
  KxMatrix::RotationZ(angle, rotation);
  std::size_t at = 0;
  for (int line = 0; line < lineCount; ++line) {
    if (data.size() - at < kKxHatchFamilyHeaderBytes) return;
    BYTE* family = data.data() + at;
    const std::size_t dashCount = static_cast<std::size_t>(family[40]) | (static_cast<std::size_t>(family[41]) << 8);
    if (data.size() - at < KxHatchFamilyBytes(dashCount)) return;

    double familyAngle = KxReadLittleEndianDouble(family) + angle;
    KxNormalizeAngle(familyAngle);
    KxWriteLittleEndianDouble(family, familyAngle);
    TransformPair(rotation, scale, family + 8, family + 16);
    TransformPair(rotation, scale, family + 24, family + 32);
    for (std::size_t i = 0; i < dashCount; ++i) {
      BYTE* dash = family + kKxHatchFamilyHeaderBytes + 8 * i;
      KxWriteLittleEndianDouble(dash, KxReadLittleEndianDouble(dash) * scale);
    }
    at += KxHatchFamilyBytes(dashCount);
  }
}
