/*
 * Holds the zero-sweep switch and the curve resolution as module state behind accessors, with a
 * guard that puts both back when its scope ends.
 */
#include "core/geometry/GeometrySettings.h"

#include <cstdlib>

namespace {
bool gZeroSweepIsFullCircle = false;
LONG gCurveResolution = KX_DEFAULT_CURVE_RESOLUTION;
}  // namespace

bool KxZeroSweepIsFullCircle() { return gZeroSweepIsFullCircle; }

void KxSetZeroSweepIsFullCircle(bool on) { gZeroSweepIsFullCircle = on; }

void KxSetZeroSweepFromActionFlags(DWORD flags) {
  // A clear bit turns the switch off; it does not leave it as it was.
  gZeroSweepIsFullCircle = (flags & KX_ACTION_ZERO_SWEEP_FULL_CIRCLE) != 0;
}

LONG KxClampCurveResolution(LONG n) {
  // Work in 64 bits: the magnitude of the most negative LONG does not fit.
  long long magnitude = std::llabs(static_cast<long long>(n));
  // So 0 becomes 1, -300 becomes 300 and 50000 becomes 20000.
  if (magnitude < 1) magnitude = 1;
  if (magnitude > KX_MAX_CURVE_RESOLUTION) magnitude = KX_MAX_CURVE_RESOLUTION;
  return static_cast<LONG>(magnitude);
}

LONG KxCurveResolution() { return gCurveResolution; }

LONG KxSetCurveResolution(LONG n) {
  gCurveResolution = KxClampCurveResolution(n);
  return gCurveResolution;
}

KxGeometrySettingsGuard::KxGeometrySettingsGuard()
    : savedZeroSweep_(gZeroSweepIsFullCircle), savedResolution_(gCurveResolution) {}

// The delegated constructor saves both values before the switch is overwritten, so the destructor
// restores the earlier state.
KxGeometrySettingsGuard::KxGeometrySettingsGuard(bool zeroSweepIsFullCircle) : KxGeometrySettingsGuard() {
  gZeroSweepIsFullCircle = zeroSweepIsFullCircle;
}

KxGeometrySettingsGuard::~KxGeometrySettingsGuard() {
  gZeroSweepIsFullCircle = savedZeroSweep_;
  gCurveResolution = savedResolution_;
}
