#include "render/text/TrueTypeDrawing.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "annotation/textlayout/TextLayout.h"
#include "annotation/textlayout/TrueTypeFont.h"
#include "annotation/textstyles/TextStyle.h"
#include "core/geometry/Angle.h"
#include "core/geometry/Tolerance.h"
#include "platform/gdi/Gdi.h"
#include "platform/gdi/GdiScopes.h"
#include "render/core/Render.h"
#include "render/core/RenderVectors.h"
#include "render/draw/DrawHelpers.h"

namespace {

constexpr double kMinFontPixels = 3.0;
// Past this the device's glyph bitmaps grow without bound (a text zoomed
// far in): the outline road fills such a text instead.
constexpr double kMaxDirectFontPixels = 2048.0;
// A little room, so rounding the pixel height never makes the text smaller
// than its box.
constexpr double kFontPixelAllowance = 1.015;
constexpr double kFlatExtrusion = 0.000001;
constexpr LONG kDotPenStyle = 2;

// Whether the matrix only turns and scales evenly in the plane. A block
// matrix that mirrors, stretches or slants keeps the view along z, but
// device text can do none of these: mirrored it would come out turned half a
// turn, stretched at the wrong size.
bool IsTurnAndScale(const KxMatrix& m) {
  const double size = std::fabs(m(0, 0)) + std::fabs(m(0, 1)) + std::fabs(m(1, 0)) + std::fabs(m(1, 1));
  const double tolerance = 1e-9 * size;
  return size > 0.0 && std::fabs(m(0, 0) - m(1, 1)) <= tolerance && std::fabs(m(0, 1) + m(1, 0)) <= tolerance;
}

// The device colour the text is drawn in: the render's pen colour resolved.
COLORREF TextColour(const KxgeoRender& render) {
  const COLORREF colour = render.ColorRefOf(render.ResolveDrawColor(render.penColor));
  if (render.GetRop() == KxgeoRender::kRopXor || render.GetRop() == KxgeoRender::kRopNotXor) {
    return render.palette ? render.palette->ContrastColor(colour, false) : colour;
  }
  return colour;
}

COLORREF Background(const KxgeoRender& render) { return render.palette ? render.palette->GetColor(0) : 0; }

// A brush selected into the DC for the call's lifetime, deleted after.
class SelectedBrush {
 public:
  SelectedBrush(HDC dc, HBRUSH brush) : dc_(dc), brush_(brush) {
    if (brush != nullptr) previous_ = SelectObject(dc, brush);
  }
  ~SelectedBrush() {
    if (previous_ != nullptr) SelectObject(dc_, previous_);
  }

 private:
  HDC dc_;
  KxOwnedGdiObject brush_;
  HGDIOBJ previous_ = nullptr;
};

// The description of the direct road's font: the height of the text's box
// in pixels as the cell height, so the device text fills the box it was
// measured with, turned with the text on the device.
LOGFONTW DirectFontDescription(const KxgeoRender& render, const KxTextDrawArgs& args, const KxTextBox& box) {
  LOGFONTW font = KxTextFontDescription(args);
  KxPoint3d a;
  KxPoint3d b;
  render.TransformByCurrent(KxPoint3d{}, a);
  render.TransformByCurrent(KxPolarPoint(KxPoint3d{}, args.rotation, 1.0), b);
  const double unit = KxDistance2d(a, b);
  const double angle = KxAngle2d(a, b);
  const double h = std::max(KxDistance2d(box[0], box[3]), args.height);
  const double pixels = std::max(kMinFontPixels, h * unit * kFontPixelAllowance / render.GetPixelSize());
  font.lfHeight = static_cast<LONG>(std::min(pixels, 2.0 * kMaxDirectFontPixels));
  font.lfEscapement = static_cast<LONG>(angle * 1800.0 / std::numbers::pi);
  font.lfOrientation = font.lfEscapement;
  return font;
}

// False (nothing drawn) for a text too large for device text.
bool DrawDirect(KxgeoRender& render, const KxTextDrawArgs& args, const KxTextBox& box) {
  HDC dc = render.hdc;
  const LOGFONTW description = DirectFontDescription(render, args, box);
  if (description.lfHeight > kMaxDirectFontPixels) return false;
  const KxTextFontSetup setup(dc, description);
  if (!setup.font.ok()) return false;
  const double k = KxTrueTypeScale(args.height, setup.metrics);
  const KxTextOffsets offsets =
      KxJustificationOffsets(args.horJust, args.verJust, 0.0, setup.metrics.ascent, setup.metrics.descent);
  if (args.horJust == KxTextHorRight || args.horJust == KxTextHorCenter) {
    SetTextAlign(dc, static_cast<UINT>(args.horJust) | TA_BASELINE);
  }
  const KxTextObjectFrame frame = KxTextObjectFrameOf(args);
  KxPoint3d p = KxPolarPoint(frame.insertion, args.rotation + std::numbers::pi / 2, k * offsets.y);
  KxMatrix::TransformPoint(frame.ocs, p, p);
  render.TransformByCurrent(p, p);
  const POINT pixel = render.MapToPixel(p);

  const int savedMode = SetBkMode(dc, TRANSPARENT);
  const COLORREF savedColour = SetTextColor(dc, TextColour(render));
  const auto* text = args.text.data();
  const int length = static_cast<int>(args.text.size());
  TextOutW(dc, pixel.x, pixel.y, text, length);
  if (render.penStyle == kDotPenStyle) {
    // A dotted text is cross-hatched in the background colour.
    const SelectedBrush brush(dc, CreateHatchBrush(HS_DIAGCROSS, Background(render)));
    render.pathOpen = 1;
    BeginPath(dc);
    TextOutW(dc, pixel.x, pixel.y, text, length);
    render.pathOpen = 0;
    EndPath(dc);
    FillPath(dc);
  }
  SetTextColor(dc, savedColour);
  SetBkMode(dc, savedMode);
  return true;
}

void DrawOutline(KxgeoRender& render, const KxTextDrawArgs& args, const KxTextBox& box) {
  HDC dc = render.hdc;
  const LOGFONTW description = KxTextFontDescription(args);
  const KxTextFontSetup setup(dc, description);
  if (!setup.font.ok()) return;
  const double k = KxTrueTypeScale(args.height, setup.metrics);
  const double width = KxDistance3d(box[0], box[1]) / (k * KxWidthFactorOf(args));
  const KxTextOffsets offsets =
      KxJustificationOffsets(args.horJust, args.verJust, width, setup.metrics.ascent, setup.metrics.descent);
  const double sz = args.thickness != 0.0 ? -args.thickness : kFlatExtrusion;
  const KxMatrix placement =
      KxTextPlacement(args, offsets, KxMirroredScale(args.generation, k * KxWidthFactorOf(args), k, sz), true);
  render.PushObjectMatrix(placement);

  const KxFlatTextOutline outline = KxTextOutline(dc, args.text);
  if (!outline.points.empty()) {
    const COLORREF colour = TextColour(render);
    const SelectedBrush brush(
        dc, render.penStyle == kDotPenStyle ? CreateHatchBrush(HS_DIAGCROSS, colour) : CreateSolidBrush(colour));
    BeginPath(dc);
    for (std::size_t i = 0; i < outline.points.size(); ++i) {
      KxPoint3d p{double(outline.points[i].x), -double(outline.points[i].y), 0.0};
      render.TransformByCurrent(p, p);
      const POINT pixel = render.MapToPixel(p);
      const BYTE type = outline.types[i];
      if (type == PT_MOVETO) {
        MoveToEx(dc, pixel.x, pixel.y, nullptr);
      } else if (type == PT_LINETO || type == (PT_LINETO | PT_CLOSEFIGURE)) {
        LineTo(dc, pixel.x, pixel.y);
      }
    }
    EndPath(dc);
    FillPath(dc);
  }
  render.PopMatrix();
}

}  // namespace

bool KxTakesDirectTextRoad(const KxgeoRender& render, const KxTextDrawArgs& args) {
  return IsTurnAndScale(render.CurrentMatrix()) && args.generation == 0 && KxIsZAxis(args.extrusion) &&
         KxIsZAxis(KxDraw::GetViewDirection(render)) && render.renderMode <= 4 &&
         KxIsEqual(KxWidthFactorOf(args), 1.0, 1e-6) && (args.extra & kKxTextStyleDrawOutline) == 0;
}

bool KxDrawTrueTypeText(KxgeoRender& render, const KxTextDrawArgs& args, const KxTextBox& box) {
  if (render.hdc == nullptr) return false;
  if (!KxTakesDirectTextRoad(render, args) || !DrawDirect(render, args, box)) DrawOutline(render, args, box);
  return true;
}
