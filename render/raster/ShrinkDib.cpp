/*
 * Makes the smaller picture by painting the source into a DIB section of the reduced size and
 * copying that section out as a packed DIB. The section's header is built from the source's layout
 * while the source is locked; the painting follows once that lock is gone. A factor below 2 skips
 * the painting and copies the block as it is.
 */
#include "render/raster/ShrinkDib.h"

#include <cstring>
#include <vector>

#include "platform/gdi/Gdi.h"
#include "render/raster/DibConversions.h"
#include "render/raster/DibView.h"
#include "render/raster/PaintDib.h"

namespace {

constexpr size_t kInfoHeaderBytes = 40;

// Joins the header part and the pixel bits in a new block; null when the handle cannot be viewed
// as a DIB.
HGLOBAL CopyOf(HGLOBAL dib) {
  const KxLockedDib locked(dib);
  const auto view = locked.View();
  if (!view) return nullptr;
  std::vector<BYTE> bytes(view->info.begin(), view->info.end());
  bytes.insert(bytes.end(), view->bits.begin(), view->bits.end());
  return KxGlobalCopyOf(bytes);
}

}  // namespace

HGLOBAL ShrinkDIB(HDC dc, HANDLE dibOrSection, int factor) {
  const KxPackedDibOf packed(dibOrSection);
  if (!packed.Get()) return nullptr;
  // Also catches zero and negative factors, so the divisions below always have a divisor of at
  // least 2.
  if (factor < 2) return CopyOf(packed.Get());

  // The section's header: the picture's depth (decoded), masks and colour table.
  std::vector<DWORD> info((kInfoHeaderBytes + 256 * sizeof(RGBQUAD) + 12) / 4, 0);
  // Room for the 40-byte header, 256 colours and 12 bytes more: 1076 bytes, or 269 DWORDs. DWORD
  // elements give the header its alignment, and the zero fill leaves the fields not set below at
  // 0. The vector must not be resized while header points into it.
  auto* header = reinterpret_cast<BITMAPINFOHEADER*>(info.data());
  {
    const KxLockedDib locked(packed.Get());
    const auto view = locked.View();
    if (!view) return nullptr;
    const LONG width = view->layout.width / factor;
    const LONG height = view->layout.height / factor;
    // A side shorter than the factor truncates to 0, which gives no picture.
    if (width <= 0 || height <= 0) return nullptr;
    header->biSize = kInfoHeaderBytes;
    // A width of 1013 at factor 10 gives 101 and is rounded up to 104. The destination rectangle
    // takes this width, so the picture is stretched over the extra columns instead of leaving them
    // blank.
    header->biWidth = (width + 3) / 4 * 4;
    header->biHeight = height;
    header->biPlanes = 1;
    header->biBitCount = view->layout.bitCount;
    BYTE* after = reinterpret_cast<BYTE*>(info.data()) + kInfoHeaderBytes;
    // With BI_BITFIELDS the three masks come directly after the 40-byte header, where a colour
    // table would otherwise start.
    if (view->layout.compression == BI_BITFIELDS) {
      header->biCompression = BI_BITFIELDS;
      const DWORD masks[3] = {view->layout.redMask, view->layout.greenMask, view->layout.blueMask};
      std::memcpy(after, masks, sizeof masks);
    }
    for (size_t i = 0; i < view->layout.colours.size(); ++i)
      std::memcpy(after + i * sizeof(RGBQUAD), &view->layout.colours[i], sizeof(RGBQUAD));
  }

  HDC memory = CreateCompatibleDC(dc);
  if (!memory) return nullptr;
  void* bits = nullptr;
  HBITMAP section =
      CreateDIBSection(memory, reinterpret_cast<BITMAPINFO*>(info.data()), DIB_RGB_COLORS, &bits, nullptr, 0);
  HGLOBAL shrunk = nullptr;
  if (section) {
    HGDIOBJ previous = SelectObject(memory, section);
    RECT destination{0, 0, header->biWidth, header->biHeight};
    // Empty, which PaintDIB takes as the whole picture.
    RECT source{0, 0, 0, 0};
    PaintDIB(kKxPaintNested, memory, &destination, nullptr, packed.Get(), &source, SRCCOPY, COLORONCOLOR, 0, -1);
    // The section has to leave the DC before it is deleted, as GDI does not delete a selected
    // bitmap.
    SelectObject(memory, previous);
    shrunk = DIBSectionToGlobal(section);
    DeleteObject(section);
  }
  DeleteDC(memory);
  return shrunk;
}
