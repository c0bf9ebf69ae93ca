#include "document/persist/FilePreview.h"

#include <cmath>
#include <cstring>
#include <vector>

#include "document/DataBase.h"
#include "document/DataBaseControl.h"
#include "document/layouts/LayOut.h"
#include "document/pictures/PackedDib.h"
#include "document/tables/DrawingTables.h"
#include "platform/gdi/Gdi.h"

namespace {

constexpr std::size_t kPixelBytes = 3;

class OwnedBitmap {
 public:
  explicit OwnedBitmap(HBITMAP bitmap) : m_bitmap(bitmap) {}
  OwnedBitmap(const OwnedBitmap&) = delete;
  OwnedBitmap& operator=(const OwnedBitmap&) = delete;
  ~OwnedBitmap() {
    if (m_bitmap != nullptr) DeleteObject(m_bitmap);
  }
  HBITMAP Get() const { return m_bitmap; }

 private:
  HBITMAP m_bitmap;
};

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

}  // namespace

KxGlobalBlock KxRenderFilePreview(CQUARNDataBase& document) {
  KxDocumentControl* control = document.GetControl();
  if (control == nullptr || control->GetDrawingPassMaker() == nullptr || KxDrawingTables::Of(document).IsReleased())
    return {};
  // The view's window: its centre and height, as wide as the preview's
  // aspect makes it.
  const CKxLayOut& layout = KxDrawingTables::Of(document).GetDrawnLayout();
  const double height = layout.GetViewSize();
  const KxPoint3d& centre = layout.GetViewCenter();
  if (!std::isfinite(height) || !(height > 0.0) || !std::isfinite(centre.x) || !std::isfinite(centre.y)) return {};
  const double halfHeight = height / 2.0;
  const double halfWidth = halfHeight * kKxFilePreviewWidth / kKxFilePreviewHeight;
  const OwnedBitmap bitmap(document.RenderToDIB(0, {centre.x - halfWidth, centre.y - halfHeight, 0.0},
                                                {centre.x + halfWidth, centre.y + halfHeight, 0.0}, kKxFilePreviewWidth,
                                                kKxFilePreviewHeight, nullptr, false));
  if (bitmap.Get() == nullptr) return {};
  return PackedDibOf(bitmap.Get(), kKxFilePreviewWidth, kKxFilePreviewHeight);
}

KxGlobalBlock KxSavePreview(CQUARNDataBase& document) {
  const KxDocumentControl* control = document.GetControl();
  if (control == nullptr || (control->GetActionValidates() & kKxValidateNoSavePreview) != 0) return {};
  return KxRenderFilePreview(document);
}
