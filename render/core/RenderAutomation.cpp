// kxRender slots 7-54: the render as draw-event handlers call it. Every slot
// answers S_OK; slots of features not built yet do nothing.

#include "render/core/Render.h"

HRESULT KxgeoRender::GetPrintMode(LONG* mode) { return S_OK; }
HRESULT KxgeoRender::GetRenderMode(LONG* mode) { return S_OK; }
HRESULT KxgeoRender::GetDC(LONG* dc) { return S_OK; }
HRESULT KxgeoRender::GetPixelSize(double* size) { return S_OK; }
HRESULT KxgeoRender::GetOffsetX(LONG* x) { return S_OK; }
HRESULT KxgeoRender::GetOffsetY(LONG* y) { return S_OK; }
HRESULT KxgeoRender::GetWidth(LONG* width) { return S_OK; }
HRESULT KxgeoRender::GetHeight(LONG* height) { return S_OK; }
HRESULT KxgeoRender::MoveTo(double x, double y, double z) { return S_OK; }
HRESULT KxgeoRender::LineTo(double x, double y, double z) { return S_OK; }
HRESULT KxgeoRender::SetRopMode(LONG rop, LONG* previous) { return S_OK; }
HRESULT KxgeoRender::DrawLine(double x1, double y1, double z1, double x2, double y2, double z2, double thickness) {
  return S_OK;
}
HRESULT KxgeoRender::DrawPolylineXyz(kxxyzlist* points, double width) { return S_OK; }
HRESULT KxgeoRender::DrawTextAt(BSTR text, double x, double y, double z, IDispatch* textStyle, double height,
                                double rotation, LONG horizontalJustification, LONG verticalJustification) {
  return S_OK;
}
HRESULT KxgeoRender::GetTextExtent(BSTR text, IDispatch* textStyle, double height, double* width, double* textHeight,
                                   SHORT* done) {
  return S_OK;
}
HRESULT KxgeoRender::ClearByIndex(LONG colorIndex) { return S_OK; }
HRESULT KxgeoRender::ClearByColor(IDispatch* color) { return S_OK; }
HRESULT KxgeoRender::GetOutputRect(LONG* left, LONG* top, LONG* right, LONG* bottom) { return S_OK; }
HRESULT KxgeoRender::SetIdentity() { return S_OK; }
HRESULT KxgeoRender::TransformPoint(double* x, double* y, double* z) { return S_OK; }
HRESULT KxgeoRender::InverseTransformPoint(double* x, double* y, double* z) { return S_OK; }
HRESULT KxgeoRender::GetViewCentre(double* x, double* y, double* z) { return S_OK; }
HRESULT KxgeoRender::GetCurveResolution(LONG* resolution) { return S_OK; }
HRESULT KxgeoRender::StoreCurveResolution(LONG resolution) { return S_OK; }
HRESULT KxgeoRender::BeginFillByIndex(SHORT colorIndex, LONG fillMode) { return S_OK; }
HRESULT KxgeoRender::BeginFillByColor(IDispatch* color, LONG fillMode) { return S_OK; }
HRESULT KxgeoRender::EndClipPath(SHORT exclude) { return S_OK; }
HRESULT KxgeoRender::FillPath() { return S_OK; }
HRESULT KxgeoRender::EndFillPath() { return S_OK; }
HRESULT KxgeoRender::GetMatrix(kxmatrix** matrix) { return S_OK; }
HRESULT KxgeoRender::SetMatrix(kxmatrix* matrix) { return S_OK; }
HRESULT KxgeoRender::DrawImage(IDispatch* picture, kxxyz* point, double height, SHORT flags) { return S_OK; }
HRESULT KxgeoRender::DrawEntity(kxFigure* figure) { return S_OK; }
HRESULT KxgeoRender::SetOverrideByIndex(LONG penColor, LONG fillColor, LONG fillBackgroundColor, LONG penStyle,
                                        double penWidth) {
  return S_OK;
}
HRESULT KxgeoRender::SetOverrideByColor(IDispatch* penColor, IDispatch* fillColor, IDispatch* fillBackgroundColor,
                                        LONG penStyle, double penWidth) {
  return S_OK;
}
HRESULT KxgeoRender::ClearOverride() { return S_OK; }
HRESULT KxgeoRender::GetPalette(kxPalette** result) { return S_OK; }
HRESULT KxgeoRender::EndFill() { return S_OK; }
