// The device a render draws into: an attached DC, or an owned memory DC with
// a 24-bit DIB section as back buffer; its palette and resolution.

#include <cstdint>
#include <vector>

#include "core/figure/Figure.h"
#include "platform/gdi/Gdi.h"
#include "render/core/Render.h"

namespace {

constexpr LONG kScreenDpi = 96;

// The bytes of a 24-bit DIB of that size (rows rounded up to 4 pixels), or 0
// when it cannot be described by a DIB header.
DWORD BackBufferBytes(LONG width, LONG height) {
  if (width <= 0 || height <= 0) return 0;
  const std::uint64_t rounded = (static_cast<std::uint64_t>(width) + 3) & ~std::uint64_t{3};
  const std::uint64_t bytes = rounded * static_cast<std::uint64_t>(height) * 3;
  if (rounded > INT32_MAX || bytes > UINT32_MAX) return 0;
  return static_cast<DWORD>(bytes);
}

}  // namespace

// --- canvas --------------------------------------------------------------------

void KxRenderCanvas::MoveTo(LONG x, LONG y) { MoveToEx(m_hDC, x, y, nullptr); }

void KxRenderCanvas::LineTo(LONG x, LONG y) { ::LineTo(m_hDC, x, y); }

bool KxRenderCanvas::RectVisible(const KxPixelRect& rect) const {
  RECT box{};
  if (m_hDC == nullptr || GetClipBox(m_hDC, &box) == 0) return false;
  return rect.left < box.right && box.left < rect.right && rect.top < box.bottom && box.top < rect.bottom;
}

// --- attachment ------------------------------------------------------------------

bool KxgeoRender::AttachDC(HDC dc, bool createContext, HANDLE context) {
  if (hdc != nullptr && hdc != dc) return false;
  hdc = dc;
  cdc.m_hDC = dc;
  glContext = context;
  if (context != nullptr) ownContext = 0;
  if (createContext) CreateContext();
  return true;
}

void KxgeoRender::CreateMemoryDC(LONG width, LONG height) {
  if (ownMemoryDc != 0 && hdc != nullptr) return;
  ReleaseDevice();
  ownMemoryDc = 1;
  HDC dc = referenceDc != nullptr ? CreateCompatibleDC(referenceDc) : nullptr;
  if (dc == nullptr) dc = CreateCompatibleDC(nullptr);
  hdc = dc;
  cdc.m_hDC = dc;
  CreateBackBuffer(width, height);
  if (!CreateContext()) {
    // The reference DC could not carry a 3D context: start again like the screen.
    ReleaseDevice();
    ownMemoryDc = 1;
    hdc = CreateCompatibleDC(nullptr);
    cdc.m_hDC = hdc;
    CreateBackBuffer(width, height);
    CreateContext();
  }
}

bool KxgeoRender::CreateBackBuffer(LONG width, LONG height) {
  // A size no DIB can hold is refused before anything changes.
  if (ownMemoryDc == 0 || BackBufferBytes(width, height) == 0) return false;
  BITMAPINFO header{};
  void* bits = nullptr;
  // CreateDib deletes the bitmap it replaces in the DC; when it fails, the
  // old buffer stays selected and in use.
  HBITMAP bitmap = CreateDib(hdc, width, height, &header, &bits);
  if (bitmap == nullptr) return false;
  backBitmap = bitmap;
  backBits = bits;
  backHeader = header;
  pixelWidth = width;
  pixelHeight = height;
  pixelSurface = nullptr;
  HBRUSH brush = CreateSolidBrush(palette ? palette->GetColor(0) : 0);
  const RECT all{0, 0, width, height};
  FillRect(hdc, &all, brush);
  DeleteObject(brush);
  return true;
}

HBITMAP KxgeoRender::CreateDib(HDC dc, LONG width, LONG height, BITMAPINFO* info, void** bits) {
  if (dc == nullptr) return nullptr;
  if (width == 0) width = GetDeviceCaps(dc, HORZRES);
  if (height == 0) height = GetDeviceCaps(dc, VERTRES);
  const DWORD bytes = BackBufferBytes(width, height);
  if (bytes == 0) return nullptr;
  BITMAPINFO local{};
  BITMAPINFO& header = info != nullptr ? *info : local;
  header = BITMAPINFO{};
  header.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  header.bmiHeader.biWidth = (width + 3) & ~3;
  header.bmiHeader.biHeight = height;
  header.bmiHeader.biPlanes = 1;
  header.bmiHeader.biBitCount = 24;
  header.bmiHeader.biCompression = BI_RGB;
  header.bmiHeader.biSizeImage = bytes;
  void* localBits = nullptr;
  HBITMAP bitmap = CreateDIBSection(dc, &header, DIB_RGB_COLORS, bits != nullptr ? bits : &localBits, nullptr, 0);
  if (bitmap == nullptr) return nullptr;
  HGDIOBJ previous = SelectObject(dc, bitmap);
  if (previous != nullptr) DeleteObject(previous);
  return bitmap;
}

bool KxgeoRender::CopyToWindow(LONG x, LONG y, const RECT* source, HDC target) {
  if (source == nullptr) return false;
  GdiFlush();
  const LONG width = source->right - source->left;
  const LONG height = source->bottom - source->top;
  if (BitBlt(target, x, y, width, height, hdc, source->left, source->top, SRCCOPY)) return true;
  if (backBits == nullptr) return false;
  const LONG absWidth = width < 0 ? -width : width;
  const LONG absHeight = height < 0 ? -height : height;
  return SetDIBitsToDevice(target, x, y, static_cast<DWORD>(absWidth), static_cast<DWORD>(absHeight), x, y, 0,
                           static_cast<UINT>(backHeader.bmiHeader.biHeight), backBits, &backHeader,
                           DIB_RGB_COLORS) != 0;
}

void KxgeoRender::ReleaseDevice() {
  if (savedClipRegion != nullptr) DeleteObject(savedClipRegion);
  savedClipRegion = nullptr;
  if (fillRegion != nullptr) DeleteObject(fillRegion);
  fillRegion = nullptr;
  pixelSurface = nullptr;
  if (ownContext != 0 && glContext != nullptr) glContext = nullptr;
  cdc.m_hDC = nullptr;
  if (ownMemoryDc != 0) {
    if (hdc != nullptr) DeleteDC(hdc);
    if (currentPen != nullptr) DeleteObject(currentPen);
    if (backBitmap != nullptr) DeleteObject(backBitmap);
    if (logicalPalette != nullptr) DeleteObject(logicalPalette);
    backBitmap = nullptr;
    backBits = nullptr;
    logicalPalette = nullptr;
    ownMemoryDc = 0;
  } else if (currentPen != nullptr) {
    // The pen is ours even on a borrowed DC: put the DC's own back first.
    if (hdc != nullptr) SelectObject(hdc, GetStockObject(BLACK_PEN));
    DeleteObject(currentPen);
  }
  currentPen = nullptr;
  // A released render keeps no device handle: an attached DC belongs to its
  // owner, who may delete it at any time, and AttachDC works again.
  hdc = nullptr;
  penStyle = -100;
  auxObject.reset();
  GdiFlush();
}

// --- palette and resolution ------------------------------------------------------

HPALETTE KxgeoRender::CreateLogicalPalette() const {
  std::vector<BYTE> block(sizeof(LOGPALETTE) + (kKxPaletteSize - 1) * sizeof(PALETTEENTRY));
  auto* logical = reinterpret_cast<LOGPALETTE*>(block.data());
  logical->palVersion = 0x300;
  logical->palNumEntries = kKxPaletteSize;
  for (int i = 0; i < kKxPaletteSize; ++i) {
    const COLORREF colour = palette ? palette->GetColor(i) : 0;
    logical->palPalEntry[i] = PALETTEENTRY{GetRValue(colour), GetGValue(colour), GetBValue(colour), 0};
  }
  return CreatePalette(logical);
}

void KxgeoRender::RealizePalette() {
  if (hdc == nullptr || (GetDeviceCaps(hdc, RASTERCAPS) & RC_PALETTE) == 0) return;
  HPALETTE made = CreateLogicalPalette();
  HPALETTE previous = SelectPalette(hdc, made, TRUE);
  if (previous != nullptr && previous == logicalPalette) DeleteObject(previous);
  logicalPalette = made;
  ::RealizePalette(hdc);
}

double KxgeoRender::GetDpi() const {
  if (referenceDc != nullptr) return GetDeviceCaps(referenceDc, LOGPIXELSY);
  if (hdc != nullptr) return GetDeviceCaps(hdc, LOGPIXELSY);
  return kScreenDpi;
}
