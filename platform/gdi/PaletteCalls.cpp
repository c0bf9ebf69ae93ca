#include "platform/gdi/PaletteCalls.h"

#include <cstring>

#include "platform/gdi/DeviceContext.h"
#include "platform/gdi/dib/DibPixels.h"

namespace {

// The twenty colours every palette device keeps: the first and last ten of
// the platform's 8-bit table.
std::vector<PALETTEENTRY> SystemColours() {
  const BYTE colours[20][3] = {{0, 0, 0},          {0x80, 0, 0},       {0, 0x80, 0},       {0x80, 0x80, 0},
                               {0, 0, 0x80},       {0x80, 0, 0x80},    {0, 0x80, 0x80},    {0xC0, 0xC0, 0xC0},
                               {0xC0, 0xDC, 0xC0}, {0xA6, 0xCA, 0xF0}, {0xFF, 0xFB, 0xF0}, {0xA0, 0xA0, 0xA4},
                               {0x80, 0x80, 0x80}, {0xFF, 0, 0},       {0, 0xFF, 0},       {0xFF, 0xFF, 0},
                               {0, 0, 0xFF},       {0xFF, 0, 0xFF},    {0, 0xFF, 0xFF},    {0xFF, 0xFF, 0xFF}};
  std::vector<PALETTEENTRY> entries;
  for (const auto& c : colours) entries.push_back(PALETTEENTRY{c[0], c[1], c[2], 0});
  return entries;
}

KxGdiPalette* FindPalette(HPALETTE handle) { return KxFindGdiObject<KxGdiPalette>(handle); }

}  // namespace

int KxGdiPalette::Describe(int bytes, void* out) const {
  if (out == nullptr) return sizeof(WORD);
  if (bytes < static_cast<int>(sizeof(WORD))) return 0;
  const WORD count = static_cast<WORD>(entries.size());
  std::memcpy(out, &count, sizeof count);
  return sizeof(WORD);
}

HPALETTE KxDefaultPalette() {
  static const HPALETTE stock = [] {
    auto palette = std::make_unique<KxGdiPalette>(SystemColours());
    palette->stock = true;
    return KxInsertGdiObject(std::move(palette));
  }();
  return stock;
}

HPALETTE CreatePalette(const LOGPALETTE* palette) {
  if (palette == nullptr || palette->palNumEntries == 0) return nullptr;
  std::vector<PALETTEENTRY> entries(palette->palNumEntries);
  std::memcpy(entries.data(), palette->palPalEntry, entries.size() * sizeof(PALETTEENTRY));
  return KxInsertGdiObject(std::make_unique<KxGdiPalette>(std::move(entries)));
}

HPALETTE SelectPalette(HDC dc, HPALETTE palette, BOOL) {
  KxDeviceContext* context = KxFindDc(dc);
  if (context == nullptr || FindPalette(palette) == nullptr) return nullptr;
  HGDIOBJ old = context->Swap(context->state.palette, palette);
  return old != nullptr ? old : KxDefaultPalette();
}

UINT RealizePalette(HDC dc) { return KxFindDc(dc) == nullptr ? GDI_ERROR : 0; }

UINT GetPaletteEntries(HPALETTE handle, UINT start, UINT count, PALETTEENTRY* out) {
  const KxGdiPalette* palette = FindPalette(handle);
  if (palette == nullptr) return 0;
  const size_t size = palette->entries.size();
  if (out == nullptr) return static_cast<UINT>(size);
  if (start >= size) return 0;
  const size_t copied = std::min<size_t>(count, size - start);
  std::memcpy(out, palette->entries.data() + start, copied * sizeof(PALETTEENTRY));
  return static_cast<UINT>(copied);
}

UINT GetNearestPaletteIndex(HPALETTE handle, COLORREF colour) {
  const KxGdiPalette* palette = FindPalette(handle);
  if (palette == nullptr) return CLR_INVALID;
  std::vector<RGBQUAD> table;
  table.reserve(palette->entries.size());
  for (const PALETTEENTRY& e : palette->entries) table.push_back(RGBQUAD{e.peBlue, e.peGreen, e.peRed, 0});
  return KxNearestColourIndex(table, colour);
}

std::vector<PALETTEENTRY> KxSelectedPaletteEntries(HDC dc) {
  const KxDeviceContext* context = KxFindDc(dc);
  if (context == nullptr) return {};
  const KxGdiPalette* palette = FindPalette(context->state.palette);
  if (palette == nullptr) palette = FindPalette(KxDefaultPalette());
  return palette->entries;
}
