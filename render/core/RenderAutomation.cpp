// kxRender slots 7-54: the render as draw-event handlers call it. Every slot
// answers S_OK; outputs are written only through the pointers given. Slots of
// features not built yet (text, fills) do nothing
// and give neutral outputs.

#include <algorithm>
#include <cstdint>

#include "core/figure/Figure.h"
#include "core/figure/automation/FromDispatch.h"
#include "core/values/MatrixValue.h"
#include "core/values/PointValue.h"
#include "platform/com/ComRef.h"
#include "platform/com/Picture.h"
#include "render/core/Render.h"
#include "render/draw/DrawFigure.h"
#include "render/raster/DibConversions.h"
#include "render/raster/ImageDrawing.h"

namespace {

// Writes value where out points, if anywhere; a slot's answer either way.
template <class T>
HRESULT Put(T* out, T value) {
  if (out != nullptr) *out = value;
  // Null means the caller does not want the value, so it still counts as success.
  return S_OK;
}

constexpr KxVector kZAxis{0.0, 0.0, 1.0};

}  // namespace

HRESULT KxgeoRender::GetPrintMode(LONG* mode) { return Put(mode, printMode); }

// LineTo puts pixels on the device only for values above 1; at 1 or below it records a pick hit or
// a region outcode instead.
HRESULT KxgeoRender::GetRenderMode(LONG* mode) { return Put(mode, renderMode); }

HRESULT KxgeoRender::GetDC(LONG* dc) {
  // The handle as the 32-bit value the slot has always handed out.
  return Put(dc, static_cast<LONG>(reinterpret_cast<std::intptr_t>(hdc)));
}

HRESULT KxgeoRender::GetPixelSize(double* size) { return Put(size, GetPixelSize()); }

HRESULT KxgeoRender::GetOffsetX(LONG* x) { return Put(x, pixelOffsetX); }

HRESULT KxgeoRender::GetOffsetY(LONG* y) { return Put(y, pixelOffsetY); }

// CreateBackBuffer stores the width it was asked for, not the padded row: an 801 pixel buffer has
// 804 pixel rows, yet 801 is reported.
HRESULT KxgeoRender::GetWidth(LONG* width) { return Put(width, pixelWidth); }

HRESULT KxgeoRender::GetHeight(LONG* height) { return Put(height, pixelHeight); }

HRESULT KxgeoRender::MoveTo(double x, double y, double z) {
  MoveTo(KxPoint3d{x, y, z});
  return S_OK;
}

HRESULT KxgeoRender::LineTo(double x, double y, double z) {
  // The bool of the inner LineTo, false for a segment clipped away entirely, is dropped here; the
  // current position moves to the new point either way.
  LineTo(KxPoint3d{x, y, z});
  return S_OK;
}

// Any mode other than kRopCopy selects XOR, and the old mode is reported in the same two values,
// so a handler can pass it back later to restore the state.
HRESULT KxgeoRender::SetRopMode(LONG mode, LONG* previous) {
  const LONG old = SetRop(mode == kRopCopy ? kRopCopy : kRopXor);
  return Put(previous, old == kRopCopy ? kRopCopy : kRopXor);
}

HRESULT KxgeoRender::DrawLine(double x1, double y1, double z1, double x2, double y2, double z2, double thickness) {
  // With the z axis as normal the ends need no object transform. A thickness of 0 draws one
  // segment; any other also draws the lifted copy and the two risers, unless the view looks
  // straight along z.
  DrawExtrudedLine(x1, y1, z1, x2, y2, z2, kZAxis, thickness);
  return S_OK;
}

// Slots 24-26 (the polyline and the texts) are render/text/RenderTextSlots.cpp.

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
  // The three pointers are both input and output, so one missing pointer leaves the other two
  // untouched, unlike GetViewCentre, where each is optional on its own.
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

HRESULT KxgeoRender::GetCurveResolution(LONG* resolution) { return Put(resolution, curveResolution); }

HRESULT KxgeoRender::StoreCurveResolution(LONG resolution) {
  // A larger request is cut to the maximum without an error; GetCurveResolution tells the caller
  // what was kept.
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
  // Turned away before Create, so no object is made that nobody could release.
  if (matrix == nullptr) return S_OK;
  *matrix = Ckxmatrix::Create(CurrentMatrix());
  return S_OK;
}

HRESULT KxgeoRender::SetMatrix(kxmatrix* matrix) {
  // An object that is not a Ckxmatrix leaves the current matrix as it was.
  if (const Ckxmatrix* value = Ckxmatrix::FromUnknown(matrix)) SetCurrentMatrix(value->Matrix());
  return S_OK;
}

HRESULT KxgeoRender::DrawImage(IDispatch* picture, kxxyz* point, double height, SHORT flags) {
  const Ckxxyz* at = Ckxxyz::FromUnknown(point);
  // Only flags 0 needs the point. With flags 1 the picture is fitted to the view and centred,
  // whatever the point; other values without a point start at the world origin.
  if (picture == nullptr || (at == nullptr && flags == 0)) return S_OK;
  void* asked = nullptr;
  if (FAILED(picture->QueryInterface(IID_IPicture, &asked)) || asked == nullptr) return S_OK;
  const auto ole = KxComRef<IPicture>::Attach(static_cast<IPicture*>(asked));
  // The getters' results are not tested, so these start at 0: a bitmap or size still 0 ends the
  // call below, while a palette of 0 goes on as a null handle.
  OLE_HANDLE bitmap = 0, palette = 0;
  OLE_XSIZE_HIMETRIC wm = 0;
  OLE_YSIZE_HIMETRIC hm = 0;
  ole->get_Handle(&bitmap);
  ole->get_hPal(&palette);
  ole->get_Width(&wm);
  ole->get_Height(&hm);
  // A picture without a size has no aspect: drawn as nothing.
  if (bitmap == 0 || wm <= 0 || hm <= 0) return S_OK;
  HGLOBAL dib = BitmapToDIB(reinterpret_cast<HBITMAP>(bitmap), reinterpret_cast<HPALETTE>(palette), 100, BI_RGB);
  if (dib == nullptr) return S_OK;
  // Height over width, so width is height divided by it: a picture 4000 wide and 2000 high gives
  // 0.5, and a height of 10 is drawn 20 wide.
  const double aspect = static_cast<double>(hm) / wm;
  double drawnHeight = height;
  double drawnWidth = height / aspect;
  KxPoint3d origin = at != nullptr ? KxPoint3d{at->Point().x, at->Point().y, 0.0} : KxPoint3d{};
  if (flags == 1) {
    const double pixel = std::max(kMinPixelSize, viewHeight / pixelHeight);
    // The side with fewer pixels per picture unit limits the fit. For 4000 by 2000 in an 800 by
    // 600 view, 0.2 is below 0.3, so the width fills all 800 pixels and the height takes 400.
    if (static_cast<double>(pixelWidth) / wm < static_cast<double>(pixelHeight) / hm) {
      drawnWidth = pixelWidth * pixel;
      drawnHeight = drawnWidth * aspect;
    } else {
      drawnHeight = viewHeight;
      drawnWidth = drawnHeight / aspect;
    }
    origin = KxPoint3d{viewCentre.x - drawnWidth / 2, viewCentre.y - drawnHeight / 2, 0.0};
  }
  KxImagePlacement placement;
  placement.corners = {origin, KxPoint3d{origin.x + drawnWidth, origin.y, 0.0},
                       KxPoint3d{origin.x + drawnWidth, origin.y + drawnHeight, 0.0},
                       KxPoint3d{origin.x, origin.y + drawnHeight, 0.0}};
  placement.width = drawnWidth;
  placement.height = drawnHeight;
  DrawImageDIB(*this, placement, 0, dib, nullptr, static_cast<WORD>(flags));
  // The DIB was made for this call alone, so it is freed once the drawing has returned.
  GlobalFree(dib);
  return S_OK;
}

HRESULT KxgeoRender::DrawEntity(kxFigure* figure) {
  CKxFigure* object = FromDispatchAs<CKxFigure>(figure, IID_IDispatch);
  if (object == nullptr) return S_OK;
  // A figure without a document takes the render's before drawing and keeps it afterwards.
  if (object->GetDocument() == nullptr && document != nullptr) object->SetDocument(document);
  KxDraw::DrawFigure(this, object, nullptr, nullptr, 0, false, false, nullptr, nullptr, 0);
  return S_OK;
}

HRESULT KxgeoRender::SetOverrideByIndex(LONG penIndex, LONG fillIndex, LONG fillBackgroundIndex, LONG style,
                                        double width) {
  overrideActive = 1;
  // -1 is refused by the colour, which keeps its value.
  overridePenColor.SetColorIndex(std::clamp<LONG>(penIndex, -1, 255));
  // An index of 300 becomes 255 and -7 becomes -1, so any negative index leaves that colour
  // unchanged.
  overrideFillColor.SetColorIndex(std::clamp<LONG>(fillIndex, -1, 255));
  overrideFillBkColor.SetColorIndex(std::clamp<LONG>(fillBackgroundIndex, -1, 255));
  overridePenStyle = style;
  overridePenWidth = width;
  return S_OK;
}

HRESULT KxgeoRender::SetOverrideByColor(IDispatch* pen, IDispatch* fill, IDispatch* fillBackground, LONG style,
                                        double width) {
  overrideActive = 1;
  // A null or foreign object keeps the colour already stored, which may come from an earlier
  // override; style and width are replaced every time.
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
  // Only the flag drops. Colours, style and width stay stored, and a later override that leaves a
  // colour out picks up the old one.
  overrideActive = 0;
  return S_OK;
}

HRESULT KxgeoRender::GetPalette(kxPalette** result) {
  if (result == nullptr) return S_OK;
  *result = palette.get();
  // The caller gets a reference of its own to release; a render without a palette answers null.
  if (*result != nullptr) (*result)->AddRef();
  return S_OK;
}

HRESULT KxgeoRender::EndFill() { return S_OK; }
