#pragma once

#include "platform/win32/Types.h"

// Module-wide switches of the geometry routines. They are process state, set by
// the control and the actions object and read by the curve code; like every
// module-wide value they belong to the one UI thread.

// Bit of the actions flags word that mirrors the full-circle switch.
inline constexpr DWORD KX_ACTION_ZERO_SWEEP_FULL_CIRCLE = DWORD{1} << 25;

// Curve resolution of a new control, and the range the render object keeps.
inline constexpr LONG KX_DEFAULT_CURVE_RESOLUTION = 500;
inline constexpr LONG KX_MAX_CURVE_RESOLUTION = 20000;

// While set, an arc whose start and end angles coincide is a full circle.
// False at module start.
bool KxZeroSweepIsFullCircle();
void KxSetZeroSweepIsFullCircle(bool on);
// Copies bit 25 of an actions flags word into the full-circle switch.
void KxSetZeroSweepFromActionFlags(DWORD flags);

// Curve resolution used where no render object supplies one. The stored value
// is |n| clamped to 1..20000; the stored value is returned.
LONG KxCurveResolution();
LONG KxSetCurveResolution(LONG n);
LONG KxClampCurveResolution(LONG n);

// Saves every geometry switch on construction and restores them on destruction,
// so a test or a single operation can change them without leaking the change.
class KxGeometrySettingsGuard {
 public:
  KxGeometrySettingsGuard();
  explicit KxGeometrySettingsGuard(bool zeroSweepIsFullCircle);
  ~KxGeometrySettingsGuard();
  KxGeometrySettingsGuard(const KxGeometrySettingsGuard&) = delete;
  KxGeometrySettingsGuard& operator=(const KxGeometrySettingsGuard&) = delete;

 private:
  bool savedZeroSweep_;
  LONG savedResolution_;
};
