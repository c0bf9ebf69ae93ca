/*
 * Stateless decisions consulted while a figure's hatch is turned into a block.
 */
#include "core/convert/HatchBlockRules.h"

#include "core/convert/FillGroupKinds.h"
#include "core/geometry/Tolerance.h"
#include "core/object/ObjectFactory.h"

CString KxHatchBlockPrefix(const CString& prefix) { return prefix.IsEmpty() ? CString(kKxHatchBlockPrefix) : prefix; }

bool KxHatchBlockRefused(int mode, DWORD typeCode, int fillMode, int vertexCount) {
  // Four vertices refuse a polyline even when it is filled.
  return mode == 1 && typeCode == kxTypePolyLine && (fillMode == 0 || vertexCount == 4);
}

bool KxHatchBlockTakesOverFill(DWORD typeCode) { return KxHoldsFillGroup(typeCode); }

// A size of 1e-9 becomes exactly 0, while 0.01 is returned unchanged.
double KxHatchPixelSize(double viewPixelSize) { return KxIsEqual(viewPixelSize, 0.0, 1e-8) ? 0.0 : viewPixelSize; }
