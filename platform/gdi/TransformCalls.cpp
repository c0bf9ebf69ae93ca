/*
 * Keeps a DC's world transform and maps points through it. A new matrix is stored only in
 * GM_ADVANCED and only if Usable accepts it, so what the setters store is finite and invertible.
 * SetGraphicsMode refuses GM_COMPATIBLE while another transform is in place, so a caller must
 * reset the transform before the mode.
 */
#include "platform/gdi/TransformCalls.h"

#include <cmath>

namespace {

bool Usable(const XFORM& t) {
  const double det = static_cast<double>(t.eM11) * t.eM22 - static_cast<double>(t.eM12) * t.eM21;
  for (float v : {t.eM11, t.eM12, t.eM21, t.eM22, t.eDx, t.eDy})
    if (!std::isfinite(v)) return false;
  // A zero determinant flattens the plane: the rows (2, 4) and (1, 2) give 2 * 2 - 4 * 1 = 0.
  return det != 0.0 && std::isfinite(det);
}

}  // namespace

bool KxIsIdentity(const XFORM& t) {
  return t.eM11 == 1.0f && t.eM12 == 0.0f && t.eM21 == 0.0f && t.eM22 == 1.0f && t.eDx == 0.0f && t.eDy == 0.0f;
}

XFORM KxCombineTransforms(const XFORM& a, const XFORM& b) {
  // Points are row vectors, so a acts first. If a doubles and b shifts by 5, x = 3 becomes 11; the
  // other order would give 16.
  return XFORM{a.eM11 * b.eM11 + a.eM12 * b.eM21,       a.eM11 * b.eM12 + a.eM12 * b.eM22,
               a.eM21 * b.eM11 + a.eM22 * b.eM21,       a.eM21 * b.eM12 + a.eM22 * b.eM22,
               a.eDx * b.eM11 + a.eDy * b.eM21 + b.eDx, a.eDx * b.eM12 + a.eDy * b.eM22 + b.eDy};
}

KxPointF KxToDeviceF(const XFORM& w, double x, double y) {
  return KxPointF{x * w.eM11 + y * w.eM21 + w.eDx, x * w.eM12 + y * w.eM22 + w.eDy};
}

POINT KxToDevice(const XFORM& world, POINT p) {
  const KxPointF d = KxToDeviceF(world, p.x, p.y);
  // Both 2.5 and -2.5 round upwards, to 3 and -2, where a plain cast would truncate towards zero.
  return POINT{static_cast<LONG>(std::floor(d.x + 0.5)), static_cast<LONG>(std::floor(d.y + 0.5))};
}

int SetGraphicsMode(HDC dc, int mode) {
  KxDeviceContext* context = KxFindDc(dc);
  if (context == nullptr || (mode != GM_COMPATIBLE && mode != GM_ADVANCED)) return 0;
  if (mode == GM_COMPATIBLE && !KxIsIdentity(context->state.world)) return 0;
  const int old = context->state.graphicsMode;
  context->state.graphicsMode = mode;
  return old;
}

int GetGraphicsMode(HDC dc) {
  const KxDeviceContext* context = KxFindDc(dc);
  return context == nullptr ? 0 : context->state.graphicsMode;
}

BOOL SetWorldTransform(HDC dc, const XFORM* transform) {
  KxDeviceContext* context = KxFindDc(dc);
  if (context == nullptr || transform == nullptr || context->state.graphicsMode != GM_ADVANCED || !Usable(*transform))
    return FALSE;
  context->state.world = *transform;
  return TRUE;
}

BOOL ModifyWorldTransform(HDC dc, const XFORM* transform, DWORD mode) {
  KxDeviceContext* context = KxFindDc(dc);
  if (context == nullptr || context->state.graphicsMode != GM_ADVANCED) return FALSE;
  XFORM result;
  switch (mode) {
    case MWT_IDENTITY:
      // This mode never looks at transform, which may be null.
      context->state.world = kKxIdentityTransform;
      return TRUE;
    case MWT_LEFTMULTIPLY:
      if (transform == nullptr) return FALSE;
      // The new transform acts before the current one here, and after it in the next case.
      result = KxCombineTransforms(*transform, context->state.world);
      break;
    case MWT_RIGHTMULTIPLY:
      if (transform == nullptr) return FALSE;
      result = KxCombineTransforms(context->state.world, *transform);
      break;
    default:
      return FALSE;
  }
  // Two usable matrices can still multiply to an overflow or a zero determinant, so the product is
  // checked before the DC changes.
  if (!Usable(result)) return FALSE;
  context->state.world = result;
  return TRUE;
}

BOOL GetWorldTransform(HDC dc, XFORM* transform) { return KxGetDcSetting(dc, &KxDcState::world, transform); }
