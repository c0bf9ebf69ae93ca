// The document drawing itself into devices: a device of the caller, a
// memory bitmap for pictures, or a bitmap cut to a size limit for printing,
// export and thumbnails. Every pass runs through a render object the control
// makes for it.

#include <algorithm>
#include <cstdlib>
#include <memory>

#include "core/figure/LayerLookupScope.h"
#include "document/DataBase.h"
#include "document/DataBaseControl.h"
#include "document/draw/DrawWindow.h"
#include "document/draw/DrawingPass.h"
#include "document/layouts/LayOut.h"
#include "document/roads/ControlGuards.h"
#include "platform/gdi/Gdi.h"
#include "platform/gdi/GdiScopes.h"

namespace {

// Render modes of the pass (the layout's draw modes below 2 draw as 2).
constexpr LONG kOwnListRenderMode = 4;
constexpr LONG kLowestDrawingMode = 2;

// A memory DC holding a 24-bit bottom-up DIB section of width (rounded up
// to 4) x height; the section outlives the DC for whoever takes it.
class DibTarget {
 public:
  DibTarget(HDC reference, LONG width, LONG height) : m_width((width + 3) / 4 * 4) {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = m_width;
    info.bmiHeader.biHeight = height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 24;
    info.bmiHeader.biSizeImage = static_cast<DWORD>(m_width) * static_cast<DWORD>(height) * 3;
    m_dc = CreateCompatibleDC(reference);
    if (m_dc == nullptr) return;
    m_bitmap = CreateDIBSection(m_dc, &info, DIB_RGB_COLORS, &m_bits, nullptr, 0);
    if (m_bitmap != nullptr) m_old = SelectObject(m_dc, m_bitmap);
  }
  ~DibTarget() {
    if (m_dc == nullptr) return;
    if (m_old != nullptr) SelectObject(m_dc, m_old);
    // Whatever the pass left selected (its pen, its palette) goes with the DC.
    DeleteDC(m_dc);
    GdiFlush();
    if (m_bitmap != nullptr) DeleteObject(m_bitmap);
  }
  DibTarget(const DibTarget&) = delete;
  DibTarget& operator=(const DibTarget&) = delete;

  bool IsMade() const { return m_bitmap != nullptr; }
  HDC dc() const { return m_dc; }
  LONG width() const { return m_width; }
  void* bits() const { return m_bits; }
  // The section, handed to the caller.
  HBITMAP Take() {
    HBITMAP bitmap = m_bitmap;
    m_bitmap = nullptr;
    return bitmap;
  }

 private:
  LONG m_width;
  HDC m_dc = nullptr;
  HBITMAP m_bitmap = nullptr;
  HGDIOBJ m_old = nullptr;
  void* m_bits = nullptr;
};

// Cuts a memory DC's clip to the view's rectangle. A clip that then leaves
// one rectangle holding the whole bitmap cuts nothing, and is dropped when
// there was none before: the surface tests every pixel of every line
// against a clip it holds.
void ClipToView(HDC dc, const RECT& view, bool hadClip) {
  IntersectClipRect(dc, view.left, view.top, view.right, view.bottom);
  if (hadClip || GetObjectType(dc) != OBJ_MEMDC) return;
  BITMAP bitmap{};
  HGDIOBJ selected = GetCurrentObject(dc, OBJ_BITMAP);
  if (selected == nullptr || GetObject(selected, sizeof bitmap, &bitmap) == 0) return;
  HRGN region = CreateRectRgn(0, 0, 0, 0);
  if (region == nullptr) return;
  RECT box{};
  const bool whole = GetClipRgn(dc, region) == 1 && GetRgnBox(region, &box) == SIMPLEREGION && box.left <= 0 &&
                     box.top <= 0 && box.right >= bitmap.bmWidth && box.bottom >= std::abs(bitmap.bmHeight);
  DeleteObject(region);
  if (whole) SelectClipRgn(dc, nullptr);
}

}  // namespace

void CQUARNDataBase::DrawAll(const KxDrawAllRequest& request) {
  KxDocumentControl* control = GetControl();
  KxDrawingPassMaker* maker = control ? control->GetDrawingPassMaker() : nullptr;
  if (maker == nullptr || m_tables.IsReleased() || request.dc == nullptr) return;
  const std::optional<KxDrawingPassView> view = KxDrawAllView(request.lo, request.hi, request.width, request.height,
                                                              request.left, request.top, request.fit, request.scale);
  if (!view) return;
  const bool ownList = request.entities != nullptr;
  CKxObList& entities = ownList ? *request.entities : GetActiveEntities();
  CKxLayOut& layout = m_tables.GetDrawnLayout();

  const std::unique_ptr<KxDrawingPass> pass = maker->MakePass(*this, ownList);
  if (!pass) return;
  pass->TakeViewSettings(ownList);
  pass->SetDrawFlags(control->GetActionValidates());
  const DWORD kind = GetObjectType(request.dc);
  HDC attributeDc = request.attributeDc != nullptr ? request.attributeDc : (kind == OBJ_DC ? request.dc : nullptr);
  pass->AttachDevice(request.dc, attributeDc, kind == OBJ_MEMDC);
  if (!pass->SetView(*view)) {
    pass->ReleaseDevice();
    return;
  }
  if (request.clip != nullptr) pass->SetClip(*request.clip);

  pass->SetPrintMode(request.mode);
  if (request.mode > 0) {
    const KxLayoutPrintSettings& print = layout.GetPrintSettings();
    pass->BeginPrintPass(print.penWidths, print.blackAndWhite);
  }
  // The extents and the draw ask every figure for its layer: they do so
  // without leaving a cache record behind on each.
  const KxLayerLookupScope layerLookup;
  C_extents box;
  C_extents::AddList(box, entities, true);
  pass->SetExtents(box);
  pass->SetRenderMode(ownList ? kOwnListRenderMode : std::max(kLowestDrawingMode, layout.GetDrawMode()));
  pass->SetTargetRect(RECT{view->left, view->top, view->left + view->width, view->top + view->pixelHeight});
  pass->FillBackground(ownList ? nullptr : &layout.GetBackgroundColor());
  {
    // The view's timers rest while a pass draws.
    const KxViewTimersStopped timers(control);
    const KxSavedClip clip(request.dc);
    // One pixel of slack on every side, for pens that straddle the edge.
    ClipToView(request.dc,
               RECT{view->left - 1, view->top - 1, view->left + view->width + 1, view->top + view->pixelHeight + 1},
               clip.HadClip());
    pass->DrawList(entities);
  }
  pass->ReleaseDevice();
}

HBITMAP CQUARNDataBase::RenderToDIB(LONG mode, const KxPoint3d& lo, const KxPoint3d& hi, LONG width, LONG height,
                                    CKxObList* entities, bool fit) {
  if (width <= 0 || height <= 0) return nullptr;
  DibTarget target(nullptr, width, height);
  if (!target.IsMade()) return nullptr;
  DrawAll({.mode = mode,
           .dc = target.dc(),
           .lo = lo,
           .hi = hi,
           .width = width,
           .height = height,
           .entities = entities,
           .fit = fit});
  return target.Take();
}

KxBitmapResult CQUARNDataBase::DrawToBitmap(KxBitmapRequest& request) {
  KxBitmapResult result;
  const std::optional<KxBitmapWindow> window =
      KxBitmapWindowOf(request.lo, request.hi, request.width, request.height, request.scale);
  if (!window) return result;
  request.lo = window->lo;
  request.hi = window->hi;
  result.width = std::max<LONG>(1, window->view.width);
  result.height = std::max<LONG>(1, window->view.pixelHeight);

  LONG width = window->view.width;
  LONG height = window->view.pixelHeight;
  KxHalveToLimit(width, height, request.limitKiB);
  if (width <= 0 || height <= 0) return result;
  DibTarget target(request.referenceDc, width, height);
  if (!target.IsMade()) return result;
  DrawAll({.mode = request.mode,
           .dc = target.dc(),
           .lo = request.lo,
           .hi = request.hi,
           .width = target.width(),
           .height = height,
           .entities = request.entities,
           .attributeDc = request.referenceDc});
  result.bits = target.bits();
  result.bitmap = target.Take();
  return result;
}
