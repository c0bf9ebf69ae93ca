// Pen selection and colour resolution of the render object: a requested pen
// (style, colour, width in drawing units) becomes the device pen, with the
// width scaled by the current matrix, printing's per-colour widths, the
// black-and-white rule and the XOR contrast rule. A request equal to the
// current pen makes nothing: the drawing unit asks for a pen per figure.

#include <cmath>
#include <limits>

#include "document/tables/LineTypeTable.h"
#include "platform/gdi/Gdi.h"
#include "render/core/Render.h"

namespace {

constexpr LONG kInvisibleStyle = 5;
constexpr LONG kDottedStyle = 2;
constexpr LONG kFirstLineTypeStyle = 100;
// Styles read unsigned below this replace the request while the override is on.
constexpr DWORD kOverrideStyleLimit = 1000;
// A hair line on a device with no pen width of its own: 0.003 inch.
constexpr double kHairLineInches = 0.003;
constexpr DWORD kWideLineWeightPen = PS_GEOMETRIC | PS_ENDCAP_ROUND | PS_JOIN_ROUND;
constexpr DWORD kWidePen = PS_GEOMETRIC | PS_ENDCAP_FLAT | PS_JOIN_MITER;
// Pens wider than this are not pens any device draws; it keeps the pixel
// width of an absurd request (or one over a tiny pixel size) an integer.
constexpr double kMaxPenPixels = 1 << 20;

constexpr COLORREF kBlack = 0x000000;
constexpr COLORREF kWhite = 0xFFFFFF;

// The colour's value alone: its palette and owner stay with the caller.
kxCmEntityColor ValueOf(const kxCmEntityColor& color) {
  kxCmEntityColor value;
  value.SetColorValue(color.GetColorValue());
  return value;
}

// trunc(exact), kept within what a device pen can be; a width that is not a
// number draws as a hair line.
LONG PixelWidthOf(double exact) {
  if (!(exact > 0.0)) return 0;
  return static_cast<LONG>(std::trunc(std::min(exact, kMaxPenPixels)));
}

double Distance(const KxPoint3d& a, const KxPoint3d& b) {
  return std::sqrt((a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y) + (a.z - b.z) * (a.z - b.z));
}

}  // namespace

void KxgeoRender::SelectPen(int style, const kxCmEntityColor& color, double width, int scaleByTransform) {
  // Only the colour's value is taken (its palette stays with the caller).
  SelectPenValue(style, color.GetColorValue(), width, scaleByTransform);
}

void KxgeoRender::SelectChangedPen(int style, DWORD colorValue, double width, int scaleByTransform) {
  // Values are compared as they are, so the cached path makes no colour.
  DWORD requested = colorValue;
  LONG requestedStyle = style;
  if (scaleByTransform != 0 && width > 0.0 && lineWeightWidth == 0) {
    // Widths of blocks scaled by their inserts grow with the insert.
    KxPoint3d origin;
    KxPoint3d unit;
    TransformByCurrent(KxPoint3d{0.0, 0.0, 0.0}, origin);
    TransformByCurrent(KxPoint3d{1.0, 0.0, 0.0}, unit);
    width *= Distance(origin, unit);
  }
  if (overrideActive != 0) {
    requested = overridePenColor.GetColorValue();
    if (static_cast<DWORD>(overridePenStyle) < kOverrideStyleLimit) requestedStyle = overridePenStyle;
    if (overridePenWidth >= 0.0) width = overridePenWidth;
  }
  const double exactPixels = width / GetPixelSize();
  const LONG pixels = PixelWidthOf(exactPixels);
  if (Is3DMode()) {
    penStyle = requestedStyle;
    penWidthPixels = pixels;
    penColor.SetColorValue(requested);
    SelectPen3D();
    return;
  }
  if (penStyle == requestedStyle && penWidthPixels == pixels && penColor.GetColorValue() == requested) return;

  // A line type past the document's last draws without one.
  const LONG lineTypes = lineTypeTable != nullptr ? lineTypeTable->GetCount() : 0;
  if (requestedStyle >= kFirstLineTypeStyle + lineTypes) requestedStyle = kFirstLineTypeStyle + lineTypes;
  penStyle = requestedStyle;
  penWidthPixels = pixels;
  penColor.SetColorValue(requested);
  const SHORT index = GetPenColor();
  if (renderMode <= 1 || hdc == nullptr) return;

  if (printMode != SCREEN && penWidthPixels == 0) penWidthPixels = PrintPenWidthPixels(index);
  COLORREF colour = ColorRefOf(ResolveDrawColor(penColor));
  LONG deviceStyle = penStyle;
  if (rop == kRopXor || rop == kRopNotXor) colour = XorContrastColor(colour, deviceStyle);

  HPEN pen = nullptr;
  if (exactPixels > 1.0 && penCaps != 0) {
    // Dash styles and line types are not expressed by a wide pen (line types
    // are dashed before they reach it); dots show through a hatched brush.
    const LOGBRUSH brush{deviceStyle == kDottedStyle ? static_cast<UINT>(BS_HATCHED) : static_cast<UINT>(BS_SOLID),
                         colour, deviceStyle == kDottedStyle ? static_cast<ULONG_PTR>(HS_DIAGCROSS) : 0};
    const DWORD kind = (lineWeightWidth == 1 ? kWideLineWeightPen : kWidePen) |
                       (deviceStyle == kInvisibleStyle ? static_cast<DWORD>(PS_NULL) : 0);
    pen = ExtCreatePen(kind, static_cast<DWORD>(penWidthPixels), &brush, 0, nullptr);
  } else {
    LONG w = penWidthPixels;
    if (w == 0) w = static_cast<LONG>(std::trunc(GetDpi() * kHairLineInches));
    // By-layer and by-block markers (negative) have no device style: solid.
    if (deviceStyle >= kFirstLineTypeStyle || deviceStyle < 0) deviceStyle = PS_SOLID;
    pen = CreatePen(static_cast<int>(deviceStyle), static_cast<int>(w), colour);
  }
  if (pen == nullptr) return;
  SelectObject(hdc, pen);
  if (currentPen != nullptr) DeleteObject(currentPen);
  currentPen = pen;
}

kxCmEntityColor KxgeoRender::ResolveDrawColor(const kxCmEntityColor& color) const {
  kxCmEntityColor resolved = ValueOf(color);
  if (blackWhite == 0) return resolved;
  const COLORREF rgb = ColorRefOf(resolved);
  if (rgb == kBlack || rgb == kWhite) return resolved;
  // Every other colour draws in the foreground, as a true colour.
  resolved.SetRGB(palette ? palette->GetColor(7) : kWhite);
  return resolved;
}

SHORT KxgeoRender::GetPenColor() const {
  if (!palette) return penColor.ColorIndex();
  return kxCmEntityColor::ColorIndexOf(penColor.GetColorValue(), nullptr, *palette);
}

LONG KxgeoRender::PrintPenWidthPixels(int index) const {
  // By-block (256) and by-layer markers have no entry of their own: no width.
  if (hdc == nullptr || index < 0 || index >= kKxPaletteSize) return 0;
  const int millimetres = GetDeviceCaps(hdc, HORZSIZE);
  if (millimetres <= 0) return 0;
  return PixelWidthOf(GetDeviceCaps(hdc, HORZRES) * penWidthByColor[static_cast<size_t>(index)] / millimetres);
}

COLORREF KxgeoRender::XorContrastColor(COLORREF rgb, LONG& style) const {
  if (!palette) return rgb;
  // A pen in the background colour would show where it crosses other lines.
  if (rgb == palette->GetColor(0)) style = kInvisibleStyle;
  return palette->ContrastColor(rgb, false);
}

void KxgeoRender::SelectPen3D() {}

namespace {

// The automation markers of by-layer and by-block pens, as the render keeps them.
SHORT RenderStyleOf(SHORT style) {
  if (style == 999) return -1;
  if (style == 998) return -2;
  return style;
}

}  // namespace

HRESULT KxgeoRender::SelectPenByIndex(SHORT style, SHORT colorIndex, double width) {
  kxCmEntityColor color;
  color.SetColorIndex(colorIndex);
  SelectPen(RenderStyleOf(style), color, width, 1);
  return S_OK;
}

HRESULT KxgeoRender::SelectPenByColor(SHORT style, IDispatch* color, double width) {
  const kxCmEntityColor* colour = color != nullptr ? kxCmEntityColor::FromInterface(color) : nullptr;
  if (colour == nullptr) return S_OK;
  SelectPen(RenderStyleOf(style), *colour, width, 1);
  return S_OK;
}
