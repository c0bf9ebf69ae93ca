/*
 * Turns each clipping request into device-pixel bands and a combine mode, and changes the clip
 * only through KxCombineClip. Rectangles pass through DeviceRect on the way in and GetClipBox
 * comes back through LogicalBox, while region handles bypass the world transform. A DC without a
 * clip holds a null pointer, so the readers test it before dereferencing.
 */
#include "platform/gdi/ClipCalls.h"

#include "platform/gdi/DcClip.h"
#include "platform/gdi/RegionCalls.h"
#include "platform/gdi/TransformCalls.h"
#include "platform/gdi/path/PathRecord.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace {

// The pixels of a logical rectangle: its mapped corners, as a rectangle when
// the transform keeps the axes, else as the quadrilateral they make.
std::optional<KxRegionBands> DeviceRect(const KxDeviceContext& dc, const RECT& r) {
  const XFORM& w = dc.state.world;
  const POINT corners[] = {KxToDevice(w, {r.left, r.top}), KxToDevice(w, {r.right, r.top}),
                           KxToDevice(w, {r.right, r.bottom}), KxToDevice(w, {r.left, r.bottom})};
  // Without the off-diagonal terms two opposite corners fix the whole rectangle. A quarter turn
  // has them non-zero, so it takes the polygon path although its image is upright too.
  if (w.eM12 == 0.0f && w.eM21 == 0.0f) {
    return KxRegionBands::FromRect({corners[0].x, corners[0].y, corners[2].x, corners[2].y});
  }
  const INT counts[] = {4};
  return KxRegionBands::FromPolygons(corners, counts, ALTERNATE);
}

int CombineRect(HDC dc, int left, int top, int right, int bottom, int mode) {
  KxDeviceContext* context = KxFindDc(dc);
  if (context == nullptr) return ERROR;
  const auto pixels = DeviceRect(*context, {left, top, right, bottom});
  return pixels ? KxCombineClip(*context, &*pixels, mode) : ERROR;
}

// Casting a double outside LONG's range is undefined, and a nearly singular transform can map a
// box very far out, so values stop at the limits: 3e9 becomes 2147483647.
LONG Clamped(double v) {
  constexpr double kLow = std::numeric_limits<LONG>::min();
  constexpr double kHigh = std::numeric_limits<LONG>::max();
  return static_cast<LONG>(std::clamp(v, kLow, kHigh));
}

// The logical rectangle whose image covers the device box.
RECT LogicalBox(const XFORM& w, const RECT& box) {
  const double det = static_cast<double>(w.eM11) * w.eM22 - static_cast<double>(w.eM12) * w.eM21;
  // A singular transform has no inverse, so the device box comes back unmapped.
  if (det == 0.0) return box;
  double left = std::numeric_limits<double>::infinity(), top = left;
  double right = -left, bottom = -left;
  for (const auto& [x, y] : {std::pair<double, double>{box.left, box.top},
                             {box.right, box.top},
                             {box.right, box.bottom},
                             {box.left, box.bottom}}) {
    const double dx = x - w.eDx;
    const double dy = y - w.eDy;
    // Solves x' = x*eM11 + y*eM21 + eDx and y' = x*eM12 + y*eM22 + eDy for x and y. Each corner is
    // tried because rotation or mirroring can make any of them the extreme one.
    const double lx = (dx * w.eM22 - dy * w.eM21) / det;
    const double ly = (dy * w.eM11 - dx * w.eM12) / det;
    left = std::min(left, lx);
    right = std::max(right, lx);
    top = std::min(top, ly);
    bottom = std::max(bottom, ly);
  }
  // Round inwards only by what float noise can add, so an exact box stays exact.
  constexpr double kSlack = 1e-6;
  // At scale 2 a device span of 3 to 7 maps to 1.5 to 3.5 and widens to 1 to 4, while a right edge
  // computed as 50.0000001 stays 50 instead of becoming 51.
  return {Clamped(std::floor(left + kSlack)), Clamped(std::floor(top + kSlack)), Clamped(std::ceil(right - kSlack)),
          Clamped(std::ceil(bottom - kSlack))};
}

}  // namespace

int SelectClipRgn(HDC dc, HRGN region) { return ExtSelectClipRgn(dc, region, RGN_COPY); }

int ExtSelectClipRgn(HDC dc, HRGN region, int mode) {
  KxDeviceContext* context = KxFindDc(dc);
  if (context == nullptr) return ERROR;
  // Only a null handle can remove the clip; a non-null handle that is no region gives ERROR below.
  if (region == nullptr) return KxCombineClip(*context, nullptr, mode);
  const KxGdiRegion* r = KxFindRegion(region);
  return r == nullptr ? ERROR : KxCombineClip(*context, &r->bands, mode);
}

int GetClipRgn(HDC dc, HRGN region) {
  const KxDeviceContext* context = KxFindDc(dc);
  KxGdiRegion* r = KxFindRegion(region);
  if (context == nullptr || r == nullptr) return -1;
  if (!context->state.clip) return 0;
  r->bands = *context->state.clip;
  return 1;
}

int GetClipBox(HDC dc, LPRECT rect) {
  const KxDeviceContext* context = KxFindDc(dc);
  if (context == nullptr || rect == nullptr) return ERROR;
  const RECT surface = KxSurfaceRect(*context);
  if (!context->state.clip) {
    *rect = LogicalBox(context->state.world, surface);
    return SIMPLEREGION;
  }
  // RGN_COPY stores a region uncut, so the clip can reach past the surface and is trimmed here. An
  // empty result skips LogicalBox, which would turn an empty box into a shifted one under a
  // translation.
  const KxRegionBands visible = KxRegionBands::Combine(*context->state.clip, KxRegionBands::FromRect(surface), RGN_AND);
  *rect = visible.IsEmpty() ? RECT{0, 0, 0, 0} : LogicalBox(context->state.world, visible.Box());
  return visible.Complexity();
}

int IntersectClipRect(HDC dc, int left, int top, int right, int bottom) {
  return CombineRect(dc, left, top, right, bottom, RGN_AND);
}

int ExcludeClipRect(HDC dc, int left, int top, int right, int bottom) {
  return CombineRect(dc, left, top, right, bottom, RGN_DIFF);
}

std::optional<KxRegionBands> KxRegionOfPath(const KxDeviceContext& dc) {
  if (dc.pathState != KxPathState::kClosed || dc.path == nullptr) return std::nullopt;
  std::vector<POINT> points;
  std::vector<INT> counts;
  dc.path->ToPolygons(points, counts);
  return KxRegionBands::FromPolygons(points, counts, dc.state.polyFillMode);
}

BOOL SelectClipPath(HDC dc, int mode) {
  KxDeviceContext* context = KxFindDc(dc);
  if (context == nullptr || !KxRegionBands::IsCombineMode(mode)) return FALSE;
  const auto pixels = KxRegionOfPath(*context);
  if (!pixels) return FALSE;
  // The path goes before the combine, so it is used up even if that returns ERROR; an unknown mode
  // or a failed region has already returned with the path kept.
  context->path.reset();
  context->pathState = KxPathState::kNone;
  return KxCombineClip(*context, &*pixels, mode) != ERROR ? TRUE : FALSE;
}
