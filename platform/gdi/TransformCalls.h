#pragma once

// The world transform from logical to device coordinates. Only a DC in
// GM_ADVANCED may have one other than the identity.

#include "platform/gdi/DeviceContext.h"

inline constexpr DWORD MWT_IDENTITY = 1;
inline constexpr DWORD MWT_LEFTMULTIPLY = 2;
inline constexpr DWORD MWT_RIGHTMULTIPLY = 3;

// The old mode, 0 on failure. Back to GM_COMPATIBLE only with the identity
// transform in place, as the platform asks.
int SetGraphicsMode(HDC dc, int mode);
int GetGraphicsMode(HDC dc);

// FALSE outside GM_ADVANCED, for a singular transform or one not finite.
BOOL SetWorldTransform(HDC dc, const XFORM* transform);
BOOL ModifyWorldTransform(HDC dc, const XFORM* transform, DWORD mode);
BOOL GetWorldTransform(HDC dc, XFORM* transform);

// a then b: the transform that maps by a and then by b.
XFORM KxCombineTransforms(const XFORM& a, const XFORM& b);

struct KxPointF {
  double x;
  double y;
};

KxPointF KxToDeviceF(const XFORM& world, double x, double y);
// Rounded to the pixel grid, halves up.
POINT KxToDevice(const XFORM& world, POINT logical);
// Whether the transform leaves every point where it is.
bool KxIsIdentity(const XFORM& world);
