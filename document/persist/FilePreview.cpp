#include "document/persist/FilePreview.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "core/geometry/Extents.h"
#include "core/object/ObList.h"
#include "document/DataBase.h"
#include "document/DataBaseControl.h"
#include "document/layouts/LayOut.h"
#include "document/pictures/PackedDib.h"
#include "document/roads/FileRoads.h"
#include "document/tables/DrawingTables.h"
#include "platform/gdi/Gdi.h"
#include "platform/gdi/GdiScopes.h"

namespace {

constexpr std::size_t kPixelBytes = 3;
// Entities of no extent (a point) are shown in a window this high.
constexpr double kFlat = 1e-8;
constexpr double kPointPreviewHeight = 1.0;

// The first width x height pixels of a bottom-up 24-bit section (which the
// bitmap road makes a multiple of 4 pixels wide) as a packed DIB of exactly
// that size; none when the section is not one.
KxGlobalBlock PackedDibOf(HBITMAP section, LONG width, LONG height) {
  DIBSECTION described{};
  if (GetObject(section, sizeof described, &described) != static_cast<int>(sizeof described)) return {};
  const BITMAP& bitmap = described.dsBm;
  if (bitmap.bmBits == nullptr || bitmap.bmBitsPixel != 24 || bitmap.bmWidth < width || bitmap.bmHeight != height)
    return {};
  const std::size_t rowBytes = (static_cast<std::size_t>(width) * kPixelBytes + 3) / 4 * 4;
  std::vector<BYTE> dib(kBitmapInfoHeaderBytes + rowBytes * static_cast<std::size_t>(height), 0);
  BITMAPINFOHEADER header{};
  header.biSize = static_cast<DWORD>(kBitmapInfoHeaderBytes);
  header.biWidth = width;
  header.biHeight = height;
  header.biPlanes = 1;
  header.biBitCount = 24;
  header.biCompression = BI_RGB;
  header.biSizeImage = static_cast<DWORD>(rowBytes * static_cast<std::size_t>(height));
  std::memcpy(dib.data(), &header, sizeof header);
  const auto* bits = static_cast<const BYTE*>(bitmap.bmBits);
  const auto sourceStride = static_cast<std::size_t>(bitmap.bmWidthBytes);
  for (LONG y = 0; y < height; ++y) {
    std::memcpy(dib.data() + kBitmapInfoHeaderBytes + rowBytes * static_cast<std::size_t>(y),
                bits + sourceStride * static_cast<std::size_t>(y), static_cast<std::size_t>(width) * kPixelBytes);
  }
  return KxGlobalBlock::CopyOf(dib);
}

// The window of that centre and height, as wide as the preview's aspect
// makes it, drawn into the preview's pixels: the drawn layout's entities, or
// the given ones. None for a window that cannot be shown.
KxGlobalBlock RenderWindow(CQUARNDataBase& document, const KxPoint3d& centre, double height, CKxObList* entities) {
  if (!std::isfinite(height) || !(height > 0.0) || !std::isfinite(centre.x) || !std::isfinite(centre.y)) return {};
  const double halfHeight = height / 2.0;
  const double halfWidth = halfHeight * kKxFilePreviewWidth / kKxFilePreviewHeight;
  const KxOwnedGdiObject bitmap(document.RenderToDIB(0, {centre.x - halfWidth, centre.y - halfHeight, 0.0},
                                                     {centre.x + halfWidth, centre.y + halfHeight, 0.0},
                                                     kKxFilePreviewWidth, kKxFilePreviewHeight, entities, false));
  if (bitmap.Get() == nullptr) return {};
  return PackedDibOf(bitmap.Get(), kKxFilePreviewWidth, kKxFilePreviewHeight);
}

// A control that makes drawing passes, over tables that are there.
bool CanDraw(CQUARNDataBase& document) {
  KxDocumentControl* control = document.GetControl();
  return control != nullptr && control->GetDrawingPassMaker() != nullptr && !KxDrawingTables::Of(document).IsReleased();
}

}  // namespace

KxGlobalBlock KxRenderFilePreview(CQUARNDataBase& document) {
  if (!CanDraw(document)) return {};
  // The view's window: its centre and height.
  const CKxLayOut& layout = KxDrawingTables::Of(document).GetDrawnLayout();
  return RenderWindow(document, layout.GetViewCenter(), layout.GetViewSize(), nullptr);
}

KxGlobalBlock KxRenderEntitiesPreview(CQUARNDataBase& document) {
  if (!CanDraw(document)) return {};
  CKxObList& entities = KxDrawingTables::Of(document).GetModelEntities();
  C_extents box;
  C_extents::AddList(box, entities, true);
  if (box.IsEmpty()) return {};
  // The box fitted both ways, with a pixel to spare on each side; a flat
  // box (a single line along x, a point) still gets a window of some height.
  const double width = box.maxX - box.minX;
  const double fitted = std::max(box.maxY - box.minY, width * kKxFilePreviewHeight / kKxFilePreviewWidth);
  const double height =
      (fitted > kFlat ? fitted : kPointPreviewHeight) * (kKxFilePreviewHeight + 2.0) / kKxFilePreviewHeight;
  return RenderWindow(document, {(box.minX + box.maxX) / 2.0, (box.minY + box.maxY) / 2.0, 0.0}, height, &entities);
}

KxGlobalBlock KxDocumentPreview(CQUARNDataBase& document) {
  if (const HGLOBAL held = KxFileRoads::Of(document).GetPreview()) {
    const KxGlobalBytes bytes(held);
    return KxGlobalBlock::CopyOf(bytes.Bytes());
  }
  return KxRenderFilePreview(document);
}

KxGlobalBlock KxSavePreview(CQUARNDataBase& document) {
  const KxDocumentControl* control = document.GetControl();
  if (control == nullptr || (control->GetActionValidates() & kKxValidateNoSavePreview) != 0) return {};
  return KxDocumentPreview(document);
}
