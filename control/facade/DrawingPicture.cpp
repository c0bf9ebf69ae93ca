/*
 * Draws one layout of a drawing into a bitmap and writes it as a PNG. The layout is found, its
 * view taken from the request or computed from its extents, and the layout made active while the
 * document renders. The name, size and view checks come before the palette or active layout is
 * changed. Each failure returns its own sentence.
 */
#include "control/facade/DrawingPicture.h"

#include <cmath>
#include <vector>

#include "control/headless/HeadlessControl.h"
#include "document/layouts/LayOut.h"
#include "document/tables/DrawingTables.h"
#include "platform/gdi/Gdi.h"
#include "platform/gdi/dib/PngWriter.h"

namespace {

constexpr double kFlat = 1e-8;
// A view of no height would divide by zero: zoom-extents shows this much.
constexpr double kLeastExtentsHeight = 0.0001;

// Null when no layout has the name. The Model is tried first, ignoring case, so it wins over a
// listed layout of the same name.
CKxLayOut* FindLayout(CQUARNDataBase& document, const std::string& name) {
  if (name.empty()) return &KxDrawingTables::Of(document).GetModelLayout();
  const CString wanted = CString::FromUtf8(name);
  CKxLayOut& model = KxDrawingTables::Of(document).GetModelLayout();
  if (model.GetName().CompareNoCase(wanted) == 0) return &model;
  return KxDrawingTables::Of(document).GetLayouts().FindName(wanted);
}

// The zoom-extents view: the layout's extents in its view frame, centred,
// high enough that the box fits the picture both ways.
KxViewWindow ExtentsView(CKxLayOut& layout, long width, long height) {
  C_extents world;
  layout.GetExtents(world, TRUE);
  C_extents box;
  layout.TransformExtents(world, box);
  double h = box.maxY - box.minY;
  if (std::fabs(h) <= kFlat) h = kLeastExtentsHeight;
  // Above 1 the width decides: a box 200 x 50 at 1024 x 768 gives r = 3, so the view is 150 high
  // and 200 wide.
  const double r = static_cast<double>(height) * (box.maxX - box.minX) / (static_cast<double>(width) * h);
  return KxViewWindow{(box.minX + box.maxX) / 2.0, (box.minY + box.maxY) / 2.0, r > 1.0 ? r * h : h};
}

// The drawing's layout stays active only while its picture is drawn.
class ActiveLayout {
 public:
  ActiveLayout(CQUARNDataBase& document, CKxLayOut& layout)
      : m_document(document), m_previous(document.GetActiveLayOut()) {
    // The Model is made active by passing null, not its own address.
    m_document.SetActiveLayOut(&layout == &KxDrawingTables::Of(document).GetModelLayout() ? nullptr : &layout);
  }
  ~ActiveLayout() { m_document.SetActiveLayOut(m_previous); }
  ActiveLayout(const ActiveLayout&) = delete;
  ActiveLayout& operator=(const ActiveLayout&) = delete;

 private:
  CQUARNDataBase& m_document;
  CKxLayOut* m_previous;
};

// The picture's pixels, top row first, from a bottom-up 24-bit section.
std::vector<COLORREF> PixelsOf(HBITMAP bitmap, long width, long height) {
  DIBSECTION section{};
  // A bitmap that is no DIB section fills only the shorter BITMAP part and is turned away here.
  if (GetObject(bitmap, sizeof(section), &section) != static_cast<int>(sizeof(section))) return {};
  const auto* bits = static_cast<const BYTE*>(section.dsBm.bmBits);
  // Rows are padded to four bytes: 1023 pixels take 3069 bytes but a stride of 3072.
  const size_t stride = static_cast<size_t>(section.dsBm.bmWidthBytes);
  if (bits == nullptr || section.dsBm.bmWidth < width || section.dsBm.bmHeight < height) return {};
  std::vector<COLORREF> pixels;
  pixels.reserve(static_cast<size_t>(width) * static_cast<size_t>(height));
  for (long y = 0; y < height; ++y) {
    const BYTE* row = bits + static_cast<size_t>(height - 1 - y) * stride;
    for (long x = 0; x < width; ++x) {
      const BYTE* pixel = row + static_cast<size_t>(x) * 3;
      // The section stores blue, green, red.
      pixels.push_back(RGB(pixel[2], pixel[1], pixel[0]));
    }
  }
  return pixels;
}

}  // namespace

std::string KxWriteDrawingPicture(KxHeadlessControl& control, const std::string& path,
                                  const KxPictureRequest& request) {
  CQUARNDataBase& document = control.GetDocument();
  CKxLayOut* layout = FindLayout(document, request.layout);
  if (layout == nullptr) return "the drawing has no layout named '" + request.layout + "'";
  // Must precede ExtentsView, which divides by the width.
  if (request.width <= 0 || request.height <= 0) return "the picture has no pixels";
  const KxViewWindow view = request.view ? *request.view : ExtentsView(*layout, request.width, request.height);
  if (!std::isfinite(view.height) || view.height <= 0.0 || !std::isfinite(view.centreX) || !std::isfinite(view.centreY))
    return "the view has no height";
  if (request.background) {
    const unsigned long rgb = *request.background;
    control.GetColorTable().SetColor(RGB((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF), 0);
  }

  const ActiveLayout active(document, *layout);
  // One scale serves both axes, so pixels are square: 150 units over 768 rows puts halfWidth at
  // 100 for 1024 columns.
  const double pixel = view.height / static_cast<double>(request.height);
  const double halfWidth = static_cast<double>(request.width) / 2.0 * pixel;
  const double halfHeight = view.height / 2.0;
  const KxPoint3d lo{view.centreX - halfWidth, view.centreY - halfHeight, 0.0};
  const KxPoint3d hi{view.centreX + halfWidth, view.centreY + halfHeight, 0.0};
  HBITMAP bitmap = document.RenderToDIB(0, lo, hi, request.width, request.height, nullptr, false);
  if (bitmap == nullptr) return "no bitmap of that size could be made";
  const std::vector<COLORREF> pixels = PixelsOf(bitmap, request.width, request.height);
  // The section owns its bits, so it is deleted only after they are copied.
  DeleteObject(bitmap);
  if (pixels.empty()) return "the bitmap could not be read";
  if (!KxWritePng(path, request.width, request.height, pixels)) return "cannot write " + path;
  return "";
}
