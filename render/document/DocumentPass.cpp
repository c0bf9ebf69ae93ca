/*
 * Draws a document's list into a device context the caller supplies, using a render object of its
 * own and no window. Each override writes one part of the set-up into that object, and later steps
 * build on what earlier ones stored, so the order of calls matters: settings, device and view come
 * before the background and the list. The maker gives each pass a reference to its palette, and
 * the pass copies the entries when it takes its settings.
 */
#include "render/document/DocumentPass.h"

#include <algorithm>

#include "core/color/EntityColor.h"
#include "document/layouts/LayOut.h"
#include "document/tables/DrawingTables.h"
#include "platform/gdi/Gdi.h"
#include "render/core/Render.h"
#include "render/draw/DrawList.h"

namespace {

// The pen-caps value a control hands to the render objects of its view.
constexpr WORD kControlPenCaps = 1;
constexpr int kBackgroundIndex = 0;
constexpr int kForegroundIndex = 7;

class RenderPass final : public KxDrawingPass {
 public:
  // Both are kept by reference, so the document and the palette must outlive the pass.
  RenderPass(KxDocumentInterface& document, const KxPalette& palette) : m_document(document), m_palette(palette) {}

  void TakeViewSettings(bool ownList) override {
    // Only a pass over its own list starts from a reset and stops after the line types. The other
    // kind goes on to take the drawn layout and its view matrix.
    if (ownList) m_render.ResetState();
    KxPaletteEntries entries;
    std::copy_n(m_palette.GetEntries(), kKxPaletteSize, entries.begin());
    m_render.palette->SetEntries(entries);
    m_render.penCaps = kControlPenCaps;
    m_render.document = &m_document;
    // Only a drawing makes passes, so its tables are there.
    KxDrawingTables* tables = KxDrawingTables::Of(&m_document);
    if (tables == nullptr) return;
    m_render.lineTypeTable = &tables->GetLineTypes();
    if (ownList) return;
    // The drawn layout, seen through its view frame as its view shows it.
    CKxLayOut& layout = tables->GetDrawnLayout();
    m_render.drawLayout = &layout;
    KxMatrix worldToView;
    KxMatrix viewToWorld;
    layout.GetViewFrame(worldToView, viewToWorld);
    m_render.SetCurrentMatrix(worldToView);
  }
  void SetDrawFlags(DWORD flags) override { m_render.SetDrawFlags(flags); }
  void AttachDevice(HDC dc, HDC attributeDc, bool memoryDevice) override {
    m_render.referenceDc = attributeDc;
    m_render.AttachDC(dc, memoryDevice, nullptr);
  }
  bool SetView(const KxDrawingPassView& view) override {
    return m_render.SetView(view.width, view.pixelHeight, view.left, view.top, view.viewHeight, view.centre.x,
                            view.centre.y, view.centre.z, nullptr);
  }
  // Needs the view in place: the restriction is worked out from the stored pixel size, offset and
  // world window.
  void SetClip(const RECT& clip) override { m_render.RestrictViewToRect(&clip); }
  void SetPrintMode(LONG mode) override { m_render.printMode = mode; }
  void BeginPrintPass(const std::array<double, 256>& penWidths, LONG blackWhite) override {
    // Paper is white and the foreground black, whatever the screen shows.
    KxPaletteEntries entries;
    // The entries changed are those of the render's own copy, so the control's palette keeps its
    // screen colours. TakeViewSettings copies them anew and would undo this if called afterwards.
    std::copy_n(m_render.palette->GetEntries(), kKxPaletteSize, entries.begin());
    entries[kForegroundIndex] = RGB(0, 0, 0);
    entries[kBackgroundIndex] = RGB(255, 255, 255);
    m_render.palette->SetEntries(entries);
    m_render.penWidthByColor = penWidths;
    m_render.blackWhite = static_cast<DWORD>(blackWhite);
  }
  void SetExtents(const C_extents& box) override { m_render.sceneExtents = box; }
  void SetRenderMode(LONG mode) override { m_render.SetRenderMode(mode); }
  void SetTargetRect(const RECT& target) override {
    m_render.RealizePalette();
    m_render.outputRect = target;
  }
  void FillBackground(const kxCmEntityColor* colour) override {
    if (m_render.hdc == nullptr) return;
    // Without a colour the palette's background entry is used, which is white once BeginPrintPass
    // has run.
    const COLORREF rgb =
        colour != nullptr ? m_render.ColorRefOf(*colour) : m_render.palette->GetColor(kBackgroundIndex);
    HBRUSH brush = CreateSolidBrush(rgb);
    if (brush == nullptr) return;
    // FillRect leaves out the right and bottom edges, so an offset of 10 and a width of 200 fill
    // columns 10 to 209. After SetClip these fields describe the narrowed view, so only that part
    // is filled.
    const RECT view{m_render.pixelOffsetX, m_render.pixelOffsetY, m_render.pixelOffsetX + m_render.pixelWidth,
                    m_render.pixelOffsetY + m_render.pixelHeight};
    FillRect(m_render.hdc, &view, brush);
    DeleteObject(brush);
  }
  int DrawList(CKxObList& list) override {
    int count = 0;
    // No window, so no input the draw could give way to: it is not
    // interruptible, and it has no window to copy partial pictures to.
    return KxDraw::DrawFigureList(&m_render, &list, &count, nullptr, 0, true, false, nullptr, nullptr,
                                  KxDraw::kRedrawOrdinary);
  }
  void ReleaseDevice() override { m_render.ReleaseDevice(); }

 private:
  KxDocumentInterface& m_document;
  const KxPalette& m_palette;
  KxgeoRender m_render;
};

}  // namespace

// The flag isn't needed here, because the pass receives it again in TakeViewSettings.
std::unique_ptr<KxDrawingPass> KxRenderPassMaker::MakePass(KxDocumentInterface& document, bool /*ownList*/) {
  return std::make_unique<RenderPass>(document, m_palette);
}
