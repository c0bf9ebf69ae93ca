#include "core/convert/HatchBlockRules.h"

#include "core/geometry/Tolerance.h"
#include "core/object/ObjectFactory.h"

CString KxHatchBlockPrefix(const CString& prefix) { return prefix.IsEmpty() ? CString(kKxHatchBlockPrefix) : prefix; }

bool KxHatchBlockRefused(int mode, DWORD typeCode, int fillMode, int vertexCount) {
  return mode == 1 && typeCode == kxTypePolyLine && (fillMode == 0 || vertexCount == 4);
}

bool KxHatchBlockTakesOverFill(DWORD typeCode) {
  switch (typeCode) {
    case kxTypeArc:
    case kxTypeCircle:
    case kxTypePolyLine:
    case kxTypeEllipse:
    case kxTypeRect:
    case kxTypePolyHatch:
      return true;
    default:
      return false;
  }
}

double KxHatchPixelSize(double viewPixelSize) { return KxIsEqual(viewPixelSize, 0.0, 1e-8) ? 0.0 : viewPixelSize; }
