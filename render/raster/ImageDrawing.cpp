// The roads of a picture onto the render's device.

#include "render/raster/ImageDrawing.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>
#include <optional>

#include "core/geometry/Matrix.h"
#include "core/util/Versions.h"
#include "platform/gdi/Gdi.h"
#include "platform/gdi/GdiScopes.h"
#include "render/core/Render.h"
#include "render/draw/DrawHelpers.h"
#include "render/raster/DibConversions.h"
#include "render/raster/DibView.h"
#include "render/raster/PaintDib.h"
#include "render/raster/ShrinkDib.h"

namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;
constexpr double kFacingTolerance = 1e-8;
constexpr double kDecomposeTolerance = 1e-7;
constexpr double kUprightTolerance = 0.001;
// One blit of the world-transform road stays under this many device bytes.
constexpr double kMaxBlitBytes = 67108864.0;

// A global block freed when the guard goes.
class OwnedBlock {
 public:
  OwnedBlock() = default;
  explicit OwnedBlock(HGLOBAL block) : m_block(block) {}
  OwnedBlock(const OwnedBlock&) = delete;
  OwnedBlock& operator=(const OwnedBlock&) = delete;
  ~OwnedBlock() { Reset(nullptr); }
  void Reset(HGLOBAL block) {
    if (m_block != nullptr) GlobalFree(m_block);
    m_block = block;
  }
  HGLOBAL Get() const { return m_block; }

 private:
  HGLOBAL m_block = nullptr;
};

struct PictureSize {
  LONG width = 0;
  LONG height = 0;
  WORD bitCount = 0;
};

std::optional<PictureSize> SizeOf(HGLOBAL dib) {
  const KxLockedDib locked(dib);
  const auto view = locked.View();
  if (!view || view->layout.width <= 0 || view->layout.height <= 0) return std::nullopt;
  return PictureSize{view->layout.width, view->layout.height, view->layout.bitCount};
}

// The angle of a to b in [0, 2pi).
double AngleOf(const KxPoint3d& a, const KxPoint3d& b) {
  const double angle = std::atan2(b.y - a.y, b.x - a.x);
  return angle < 0.0 ? angle + kTwoPi : angle;
}

bool Faces(const KxVector& extrusion, const KxVector& view) {
  return std::fabs(extrusion.x - view.x) <= kFacingTolerance && std::fabs(extrusion.y - view.y) <= kFacingTolerance &&
         std::fabs(extrusion.z - view.z) <= kFacingTolerance;
}

// The memory DC holding a picture's device bitmap, with its old bitmap put
// back and the bitmap deleted when it goes.
class PictureBlitter {
 public:
  PictureBlitter(HDC target, HBITMAP bitmap) : m_bitmap(bitmap) {
    if (bitmap == nullptr) return;
    m_memory = CreateCompatibleDC(target);
    if (m_memory != nullptr) m_old = SelectObject(m_memory, bitmap);
  }
  ~PictureBlitter() {
    if (m_memory != nullptr) {
      SelectObject(m_memory, m_old);
      DeleteDC(m_memory);
    }
  }
  HDC Memory() const { return m_memory; }

 private:
  KxOwnedGdiObject m_bitmap;
  HDC m_memory = nullptr;
  HGDIOBJ m_old = nullptr;
};

// Runs of pixels other than the key in each row, one blit per run: the cost
// follows the picture's size, not one call per pixel.
void BlitAroundKey(HDC target, HDC picture, LONG width, LONG height, COLORREF key) {
  for (LONG y = 0; y < height; ++y) {
    LONG x = 0;
    while (x < width) {
      while (x < width && GetPixel(picture, x, y) == key) ++x;
      const LONG start = x;
      while (x < width && GetPixel(picture, x, y) != key) ++x;
      if (x > start) BitBlt(target, start, y - height, x - start, 1, picture, start, y, SRCCOPY);
    }
  }
}

bool BlitInBands(HDC target, HDC picture, LONG width, LONG height, int bands) {
  const LONG bandWidth = width / bands;
  const LONG bandHeight = height / bands;
  if (bandWidth <= 0 || bandHeight <= 0) return false;
  for (LONG y = 0; y < height; y += bandHeight) {
    for (LONG x = 0; x < width; x += bandWidth) {
      const LONG w = std::min(bandWidth, width - x);
      const LONG h = std::min(bandHeight, height - y);
      BitBlt(target, x, y - height, w, h, picture, x, y, SRCCOPY);
    }
  }
  return true;
}

bool UsesKey(const KxgeoRender& render, WORD displayFlags) {
  return (displayFlags & kKxDisplayTransparent) != 0 && render.imageKeyColor >= 0;
}

// The plain road: the picture turned in memory when it is not upright and
// stretched onto its pixel rectangle clipped to the view.
bool DrawPlain(KxgeoRender& render, const KxImagePlacement& placement, HGLOBAL dib, WORD displayFlags) {
  KxMatrix object;
  KxgeoRender::ExtrusionToOcsMatrix(placement.extrusion, object);
  KxMatrix toPlane;
  if (!KxMatrix::Invert(object, toPlane)) return false;
  std::array<KxPoint3d, 4> corners{};
  for (size_t i = 0; i < corners.size(); ++i) corners[i] = KxMatrix::TransformPoint(toPlane, placement.corners[i]);
  double angle = AngleOf(corners[0], corners[1]);

  render.PushObjectMatrix(object);
  struct PopOnExit {
    KxgeoRender& render;
    ~PopOnExit() { render.PopMatrix(); }
  } pop{render};
  const KxMatrix& current = render.CurrentMatrix();
  for (auto& corner : corners) corner = KxMatrix::TransformPoint(current, corner);
  if (!KxMatrix::IsZAxisUp(current)) angle = AngleOf(corners[0], corners[1]);

  constexpr LONG kFar = std::numeric_limits<LONG>::max();
  RECT bounds{kFar, kFar, -kFar, -kFar};
  for (const auto& corner : corners) {
    LONG x = 0, y = 0;
    render.WorldToPixel(corner.x, corner.y, &x, &y);
    bounds.left = std::min(bounds.left, x);
    bounds.top = std::min(bounds.top, y);
    bounds.right = std::max(bounds.right, x);
    bounds.bottom = std::max(bounds.bottom, y);
  }
  const RECT viewRect{render.pixelOffsetX, render.pixelOffsetY, render.pixelOffsetX + render.pixelWidth,
                      render.pixelOffsetY + render.pixelHeight};
  RECT clip{std::max(bounds.left, viewRect.left), std::max(bounds.top, viewRect.top),
            std::min(bounds.right, viewRect.right), std::min(bounds.bottom, viewRect.bottom)};
  // A degenerate rectangle (a picture seen edge-on or shrunk below a pixel)
  // has no ratio of pixels to device: nothing to draw.
  if (clip.left >= clip.right || clip.top >= clip.bottom || bounds.right <= bounds.left || bounds.bottom <= bounds.top)
    return true;

  OwnedBlock plain;
  OwnedBlock rotated;
  HGLOBAL picture = dib;
  if (std::fabs(angle) > kUprightTolerance && std::fabs(angle - kTwoPi) > kUprightTolerance) {
    plain.Reset(ConvertDIB(dib, 100, BI_RGB));
    rotated.Reset(KxDraw::RotateDIB(plain.Get() != nullptr ? plain.Get() : dib, static_cast<float>(angle),
                                    render.palette->GetColor(0)));
    // A picture that cannot be turned is drawn upright.
    if (rotated.Get() != nullptr) picture = rotated.Get();
  }
  const auto size = SizeOf(picture);
  if (!size) return true;
  // Each axis at its own ratio, so a picture scaled unevenly on paper keeps
  // all its rows.
  const double sx = static_cast<double>(size->width) / (bounds.right - bounds.left);
  const double sy = static_cast<double>(size->height) / (bounds.bottom - bounds.top);
  RECT source{std::max<LONG>(0, static_cast<LONG>((clip.left - bounds.left) * sx)),
              std::max<LONG>(0, static_cast<LONG>((clip.top - bounds.top) * sy)),
              std::min(size->width, static_cast<LONG>((clip.right - bounds.left) * sx)),
              std::min(size->height, static_cast<LONG>((clip.bottom - bounds.top) * sy))};
  if (source.left < source.right && source.top < source.bottom)
    PaintDIB(render.printMode, render.hdc, &clip, nullptr, picture, &source, SRCCOPY, COLORONCOLOR, displayFlags,
             UsesKey(render, displayFlags) ? render.imageKeyColor : -1);
  return true;
}

}  // namespace

bool DrawImageRotated(KxgeoRender& render, const KxImagePlacement& placement, HGLOBAL dib, WORD displayFlags) {
  if (render.printMode >= PRINT_PREVIEW_PAPER || !KxIsWindowsNT() || dib == nullptr) return false;
  const auto size = SizeOf(dib);
  if (!size) return false;
  const KxPoint3d& c0 = placement.corners[0];
  const double angle = AngleOf(c0, placement.corners[1]);
  // Each axis at its own ratio: a picture placed wider than its pixels'
  // aspect keeps the placement's shape when turned.
  const double scaleX = placement.width / size->width;
  const double scaleY = placement.height / size->height;

  KxMatrix m;
  KxMatrix::Identity(m);
  KxMatrix step;
  KxMatrix::Scaling(scaleX, scaleY, 1.0, step);
  KxMatrix::Multiply(m, step, m);
  KxMatrix::RotationZ(angle, step);
  KxMatrix::Multiply(m, step, m);
  KxMatrix::Translation(c0.x, c0.y, c0.z, step);
  KxMatrix::Multiply(m, step, m);
  KxMatrix::Multiply(m, render.CurrentMatrix(), m);
  double sx = 0, sy = 0, sz = 0, rz = 0, ox = 0, oy = 0, oz = 0;
  KxVector n;
  KxMatrix::Decompose(m, sx, sy, sz, rz, n, ox, oy, oz);
  if (std::fabs(n.x) > kDecomposeTolerance || std::fabs(n.y) > kDecomposeTolerance ||
      std::fabs(n.z - 1.0) > kDecomposeTolerance)
    return false;
  if (std::fabs(rz) <= kDecomposeTolerance && std::fabs(sx - sy) <= kDecomposeTolerance) return false;

  const double p = std::max(KxgeoRender::kMinPixelSize, render.viewHeight / render.pixelHeight);
  double deviceWidth = size->width * sx / p;
  double deviceHeight = size->height * sy / p;
  const double bytesPerPixel = size->bitCount / 8;
  const bool key = UsesKey(render, displayFlags);
  if (key && bytesPerPixel * deviceWidth * deviceHeight > kMaxBlitBytes) return false;

  HDC dc = render.hdc;
  const int oldMode = SetGraphicsMode(dc, GM_ADVANCED);
  if (oldMode == 0) return false;
  PictureBlitter blitter(dc, DIBToBitmap(dib, nullptr));
  bool drawn = false;
  if (blitter.Memory() != nullptr) {
    KxgeoRender::ResetWorldTransform(dc);
    KxgeoRender::SetImageWorldTransform(sx, sy, rz, ox, oy, dc);
    KxgeoRender::SetViewWorldTransform(dc, render.viewCentre.x, render.viewCentre.y, render.GetPixelSize(),
                                       render.pixelWidth, render.pixelHeight, render.pixelOffsetX, render.pixelOffsetY);
    if (key) {
      BlitAroundKey(dc, blitter.Memory(), size->width, size->height, static_cast<COLORREF>(render.imageKeyColor));
      drawn = true;
    } else {
      int bands = 1;
      while (bytesPerPixel * deviceWidth * deviceHeight > kMaxBlitBytes) {
        deviceWidth /= 2;
        deviceHeight /= 2;
        bands *= 2;
      }
      drawn = BlitInBands(dc, blitter.Memory(), size->width, size->height, bands);
    }
    KxgeoRender::ResetWorldTransform(dc);
  }
  SetGraphicsMode(dc, oldMode);
  return drawn;
}

bool DrawImageDIB(KxgeoRender& render, const KxImagePlacement& placement, LONG /*textureName*/, HGLOBAL dib,
                  const BYTE* /*rgbPixels*/, WORD displayFlags, double paperReduction) {
  if (dib == nullptr) return false;
  // The textured road of the 3D context is not built: nothing is drawn there.
  if (render.Is3DMode()) return false;
  if (render.hdc == nullptr || render.GetRop() != KxgeoRender::kRopCopy) return false;
  if (!Faces(placement.extrusion, render.ViewDirection())) return false;
  // A picture without pixels or a zero height has no scale: drawn as nothing.
  if (!SizeOf(dib) || placement.height == 0.0 || placement.width == 0.0) return false;

  OwnedBlock shrunk;
  HGLOBAL picture = dib;
  if (render.printMode == PRINT_PREVIEW_PAPER && paperReduction > 1.0) {
    const int factor = static_cast<int>(std::sqrt(paperReduction) + 0.5);
    shrunk.Reset(ShrinkDIB(render.referenceDc != nullptr ? render.referenceDc : render.hdc, dib, factor));
    if (shrunk.Get() != nullptr && SizeOf(shrunk.Get())) picture = shrunk.Get();
  }
  if (DrawImageRotated(render, placement, picture, displayFlags)) return true;
  return DrawPlain(render, placement, picture, displayFlags);
}
