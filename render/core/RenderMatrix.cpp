// The matrix stack and the GDI world transforms of picture drawing.

#include <cmath>

#include "platform/gdi/Gdi.h"
#include "render/core/Render.h"

// The identity flag is recomputed at each store so that it keeps matching the matrix in the same
// slot.
void KxgeoRender::SetCurrentMatrix(const KxMatrix& m) {
  matrixStack[stackDepth % kStackSize] = m;
  matrixIsIdentity[stackDepth % kStackSize] = !KxMatrix::NotEqual(m, KxMatrix{});
}

// The source slot is read before the push, because the push moves the depth. At the top level the
// depth stays put, so the entry is copied onto itself.
void KxgeoRender::PushCurrentMatrix() {
  const int from = stackDepth % kStackSize;
  PushMatrix();
  const int to = stackDepth % kStackSize;
  matrixStack[to] = matrixStack[from];
  matrixIsIdentity[to] = matrixIsIdentity[from];
}

HRESULT KxgeoRender::PushMatrix() {
  if (stackDepth < kStackSize - 1) ++stackDepth;
  return S_OK;
}

HRESULT KxgeoRender::PopMatrix() {
  // A pop at depth 0 wraps to the top entry, as it always has.
  stackDepth = stackDepth == 0 ? kStackSize - 1 : static_cast<BYTE>(stackDepth - 1);
  return S_OK;
}

void KxgeoRender::PushObjectMatrix(const KxMatrix& object) {
  KxMatrix product;
  // The product is taken before the push: afterwards CurrentMatrix() would read the new slot,
  // which still holds whatever was last stored there. The object matrix stands on the left, so it
  // applies first.
  KxMatrix::Multiply(object, CurrentMatrix(), product);
  PushMatrix();
  SetCurrentMatrix(product);
}

void KxgeoRender::ResetWorldTransform(HDC dc) { ModifyWorldTransform(dc, nullptr, MWT_IDENTITY); }

void KxgeoRender::SetImageWorldTransform(double sx, double sy, double angle, double tx, double ty, HDC dc) {
  if (std::fabs(angle) < 1e-7) angle = 5e-5;
  XFORM scale{static_cast<float>(sx), 0.0f, 0.0f, static_cast<float>(sy), 0.0f, 0.0f};
  ModifyWorldTransform(dc, &scale, MWT_RIGHTMULTIPLY);
  // World y points up and device y down, hence the negated sines: at 90 degrees the point (1, 0)
  // goes to (0, -1), a counterclockwise turn on the screen.
  XFORM rotation{static_cast<float>(std::cos(-angle)),
                 static_cast<float>(std::sin(-angle)),
                 static_cast<float>(-std::sin(-angle)),
                 static_cast<float>(std::cos(angle)),
                 0.0f,
                 0.0f};
  ModifyWorldTransform(dc, &rotation, MWT_RIGHTMULTIPLY);
  XFORM translation{1.0f, 0.0f, 0.0f, 1.0f, static_cast<float>(tx), static_cast<float>(-ty)};
  ModifyWorldTransform(dc, &translation, MWT_RIGHTMULTIPLY);
}

void KxgeoRender::SetViewWorldTransform(HDC dc, double cx, double cy, double s, LONG width, LONG height, LONG offsetX,
                                        LONG offsetY) {
  // Pictures are placed with y already negated, so the centre's y is added, not subtracted.
  XFORM toCentre{1.0f, 0.0f, 0.0f, 1.0f, static_cast<float>(-cx), static_cast<float>(cy)};
  ModifyWorldTransform(dc, &toCentre, MWT_RIGHTMULTIPLY);
  // s is world units per pixel: at 0.5, a length of 10 units becomes 20 pixels.
  const float inverse = static_cast<float>(1.0 / s);
  XFORM scale{inverse, 0.0f, 0.0f, inverse, 0.0f, 0.0f};
  ModifyWorldTransform(dc, &scale, MWT_RIGHTMULTIPLY);
  XFORM toPixels{
      1.0f, 0.0f, 0.0f, 1.0f, static_cast<float>(width * 0.5 + offsetX), static_cast<float>(height * 0.5 + offsetY)};
  ModifyWorldTransform(dc, &toPixels, MWT_RIGHTMULTIPLY);
}
