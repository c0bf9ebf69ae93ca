// kxRender slots 7-54: the render as draw-event handlers call it. Every slot
// answers S_OK; outputs are written only through the pointers given. Slots of
// features not built yet (text, fills, pictures) do nothing
// and give neutral outputs.

#include <algorithm>
#include <cstdint>

#include "core/figure/Figure.h"
#include "core/figure/automation/FromDispatch.h"
#include "core/values/MatrixValue.h"
#include "document/DataBase.h"
#include "render/core/Render.h"
#include "render/draw/DrawFigure.h"

namespace {

template <class T>
void Put(T* out, T value) {
  if (out != nullptr) *out = value;
}

constexpr KxVector kZAxis{0.0, 0.0, 1.0};

}  // namespace

HRESULT KxgeoRender::GetPrintMode(LONG* mode) {
  Put(mode, printMode);
  return S_OK;
}

HRESULT KxgeoRender::GetRenderMode(LONG* mode) {
  Put(mode, renderMode);
  return S_OK;
}

HRESULT KxgeoRender::GetDC(LONG* dc) {
  // The handle as the 32-bit value the slot has always handed out.
  Put(dc, static_cast<LONG>(reinterpret_cast<std::intptr_t>(hdc)));
  return S_OK;
}

HRESULT KxgeoRender::GetPixelSize(double* size) {
  Put(size, GetPixelSize());
  return S_OK;
}

HRESULT KxgeoRender::GetOffsetX(LONG* x) {
  Put(x, pixelOffsetX);
  return S_OK;
}

HRESULT KxgeoRender::GetOffsetY(LONG* y) {
  Put(y, pixelOffsetY);
  return S_OK;
}

HRESULT KxgeoRender::GetWidth(LONG* width) {
  Put(width, pixelWidth);
  return S_OK;
}

HRESULT KxgeoRender::GetHeight(LONG* height) {
  Put(height, pixelHeight);
  return S_OK;
}

HRESULT KxgeoRender::MoveTo(double x, double y, double z) {
  MoveTo(KxPoint3d{x, y, z});
  return S_OK;
}

HRESULT KxgeoRender::LineTo(double x, double y, double z) {
  LineTo(KxPoint3d{x, y, z});
  return S_OK;
}

HRESULT KxgeoRender::SetRopMode(LONG mode, LONG* previous) {
  const LONG old = SetRop(mode == kRopCopy ? kRopCopy : kRopXor);
  Put(previous, old == kRopCopy ? kRopCopy : kRopXor);
  return S_OK;
}

HRESULT KxgeoRender::DrawLine(double x1, double y1, double z1, double x2, double y2, double z2, double thickness) {
  DrawExtrudedLine(x1, y1, z1, x2, y2, z2, kZAxis, thickness);
  return S_OK;
}

HRESULT KxgeoRender::DrawPolylineXyz(kxxyzlist* /*points*/, double /*width*/) { return S_OK; }

HRESULT KxgeoRender::DrawTextAt(BSTR /*text*/, double /*x*/, double /*y*/, double /*z*/, IDispatch* /*textStyle*/,
                                double /*height*/, double /*rotation*/, LONG /*horizontalJustification*/,
                                LONG /*verticalJustification*/) {
  return S_OK;
}

HRESULT KxgeoRender::GetTextExtent(BSTR /*text*/, IDispatch* /*textStyle*/, double /*height*/, double* width,
                                   double* textHeight, SHORT* done) {
  Put(width, 0.0);
  Put(textHeight, 0.0);
  Put(done, SHORT{0});
  return S_OK;
}

HRESULT KxgeoRender::ClearByIndex(LONG /*colorIndex*/) { return S_OK; }

HRESULT KxgeoRender::ClearByColor(IDispatch* /*color*/) { return S_OK; }

HRESULT KxgeoRender::GetOutputRect(LONG* left, LONG* top, LONG* right, LONG* bottom) {
  Put(left, outputRect.left);
  Put(top, outputRect.top);
  Put(right, outputRect.right);
  Put(bottom, outputRect.bottom);
  return S_OK;
}

HRESULT KxgeoRender::SetIdentity() {
  SetCurrentMatrix(KxMatrix{});
  return S_OK;
}

HRESULT KxgeoRender::TransformPoint(double* x, double* y, double* z) {
  if (x == nullptr || y == nullptr || z == nullptr) return S_OK;
  KxPoint3d p{*x, *y, *z};
  TransformPoint(CurrentMatrix(), p, p);
  *x = p.x;
  *y = p.y;
  *z = p.z;
  return S_OK;
}

HRESULT KxgeoRender::InverseTransformPoint(double* x, double* y, double* z) {
  if (x == nullptr || y == nullptr || z == nullptr) return S_OK;
  KxMatrix inverse;
  KxMatrix::Invert(CurrentMatrix(), inverse);
  KxMatrix::TransformXYZ(inverse, *x, *y, *z, *x, *y, *z);
  return S_OK;
}

HRESULT KxgeoRender::GetViewCentre(double* x, double* y, double* z) {
  Put(x, viewCentre.x);
  Put(y, viewCentre.y);
  Put(z, viewCentre.z);
  return S_OK;
}

HRESULT KxgeoRender::GetCurveResolution(LONG* resolution) {
  Put(resolution, curveResolution);
  return S_OK;
}

HRESULT KxgeoRender::StoreCurveResolution(LONG resolution) {
  curveResolution = std::min<LONG>(resolution, kMaxCurveResolution);
  return S_OK;
}

HRESULT KxgeoRender::BeginFillByIndex(SHORT /*colorIndex*/, LONG /*fillMode*/) { return S_OK; }

HRESULT KxgeoRender::BeginFillByColor(IDispatch* /*color*/, LONG /*fillMode*/) { return S_OK; }

HRESULT KxgeoRender::EndClipPath(SHORT /*exclude*/) { return S_OK; }

HRESULT KxgeoRender::FillPath() { return S_OK; }

HRESULT KxgeoRender::EndFillPath() {
  // Through the table, so a client's override of slot 54 is the one called.
  return static_cast<kxRender*>(this)->EndFill();
}

HRESULT KxgeoRender::GetMatrix(kxmatrix** matrix) {
  if (matrix == nullptr) return S_OK;
  *matrix = Ckxmatrix::Create(CurrentMatrix());
  return S_OK;
}

HRESULT KxgeoRender::SetMatrix(kxmatrix* matrix) {
  if (const Ckxmatrix* value = Ckxmatrix::FromUnknown(matrix)) SetCurrentMatrix(value->Matrix());
  return S_OK;
}

HRESULT KxgeoRender::DrawImage(IDispatch* /*picture*/, kxxyz* /*point*/, double /*height*/, SHORT /*flags*/) {
  return S_OK;
}

HRESULT KxgeoRender::DrawEntity(kxFigure* figure) {
  CKxFigure* object = FromDispatchAs<CKxFigure>(figure, IID_IDispatch);
  if (object == nullptr) return S_OK;
  if (object->GetDocument() == nullptr && document != nullptr) object->SetDocument(document);
  KxDraw::DrawFigure(this, object, nullptr, nullptr, 0, false, false, nullptr, nullptr, 0);
  return S_OK;
}

HRESULT KxgeoRender::SetOverrideByIndex(LONG penIndex, LONG fillIndex, LONG fillBackgroundIndex, LONG style,
                                        double width) {
  overrideActive = 1;
  // -1 is refused by the colour, which keeps its value.
  overridePenColor.SetColorIndex(std::clamp<LONG>(penIndex, -1, 255));
  overrideFillColor.SetColorIndex(std::clamp<LONG>(fillIndex, -1, 255));
  overrideFillBkColor.SetColorIndex(std::clamp<LONG>(fillBackgroundIndex, -1, 255));
  overridePenStyle = style;
  overridePenWidth = width;
  return S_OK;
}

HRESULT KxgeoRender::SetOverrideByColor(IDispatch* pen, IDispatch* fill, IDispatch* fillBackground, LONG style,
                                        double width) {
  overrideActive = 1;
  if (const kxCmEntityColor* colour = kxCmEntityColor::FromInterface(pen)) overridePenColor = *colour;
  if (const kxCmEntityColor* colour = kxCmEntityColor::FromInterface(fill)) overrideFillColor = *colour;
  if (const kxCmEntityColor* colour = kxCmEntityColor::FromInterface(fillBackground)) {
    overrideFillBkColor = *colour;
  }
  overridePenStyle = style;
  overridePenWidth = width;
  return S_OK;
}

HRESULT KxgeoRender::ClearOverride() {
  overrideActive = 0;
  return S_OK;
}

HRESULT KxgeoRender::GetPalette(kxPalette** result) {
  if (result == nullptr) return S_OK;
  *result = palette.get();
  if (*result != nullptr) (*result)->AddRef();
  return S_OK;
}

HRESULT KxgeoRender::EndFill() { return S_OK; }
