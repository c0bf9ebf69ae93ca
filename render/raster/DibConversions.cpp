/*
 * Changes a DIB's form by letting GDI do the pixel work. ConvertDIB makes a device bitmap of the
 * packed DIB with DIBToBitmap, then ReadBitmap has GDI write that bitmap out in the wanted depth
 * and compression. DIBSectionToGlobal and BitmapToDIB enter at the second step, as they already
 * have a bitmap. Palettes are selected into a screen context only while a ScreenWithPalette lives,
 * and must outlast it.
 */
#include "render/raster/DibConversions.h"

#include <cstring>
#include <vector>

#include "platform/gdi/Gdi.h"
#include "platform/gdi/dib/DibRle.h"
#include "render/raster/DibHeader.h"
#include "render/raster/DibView.h"

namespace {

constexpr size_t kInfoHeaderBytes = 40;
// Room for a 40-byte header with masks or a full 8-bit colour table.
constexpr size_t kInfoRoom = kInfoHeaderBytes + 256 * sizeof(RGBQUAD) + 12;

// The screen's device context with a palette selected and realised, for as long as it lives.
class ScreenWithPalette {
 public:
  explicit ScreenWithPalette(HPALETTE palette) : m_dc(GetDC(nullptr)) {
    if (m_dc && palette) {
      m_previous = SelectPalette(m_dc, palette, FALSE);
      RealizePalette(m_dc);
    }
  }
  ScreenWithPalette(const ScreenWithPalette&) = delete;
  ScreenWithPalette& operator=(const ScreenWithPalette&) = delete;
  // The old palette goes back first, since a palette still selected into a device context must not
  // be deleted and the caller deletes its own afterwards.
  ~ScreenWithPalette() {
    if (!m_dc) return;
    if (m_previous) SelectPalette(m_dc, m_previous, FALSE);
    ReleaseDC(nullptr, m_dc);
  }
  HDC Get() const { return m_dc; }

 private:
  HDC m_dc;
  HPALETTE m_previous = nullptr;
};

// A header block with the platform's alignment.
struct InfoBlock {
  // 40 + 1024 + 12 = 1076 bytes, or 269 zeroed DWORDs. Copying the block copies the words, so a
  // copy can be changed on its own.
  std::vector<DWORD> words = std::vector<DWORD>(kInfoRoom / 4, 0);
  BITMAPINFO* Get() { return reinterpret_cast<BITMAPINFO*>(words.data()); }
  BYTE* Bytes() { return reinterpret_cast<BYTE*>(words.data()); }
};

// Bytes between the 40-byte header and the pixels: 64 for 4 bits, 1024 for 8, 12 for the three
// masks of BI_BITFIELDS, else 0.
size_t TableBytesOf(const BITMAPINFOHEADER& header) {
  if (header.biBitCount <= 8) return (size_t{1} << header.biBitCount) * sizeof(RGBQUAD);
  return header.biCompression == BI_BITFIELDS ? 12 : 0;
}

// The bitmap read into a new packed DIB in the format info's header asks for
// (two passes: size, then pixels).
HGLOBAL ReadBitmap(HDC dc, HBITMAP bitmap, InfoBlock& info) {
  BITMAPINFOHEADER& header = info.Get()->bmiHeader;
  const LONG rows = header.biHeight < 0 ? -header.biHeight : header.biHeight;
  // Without a pixel buffer GetDIBits fills in the header only. Its biSizeImage sizes the block
  // below; for RLE that size depends on the pixels and can't be worked out from width and height.
  if (GetDIBits(dc, bitmap, 0, static_cast<UINT>(rows), nullptr, info.Get(), DIB_RGB_COLORS) == 0) return nullptr;
  const size_t table = TableBytesOf(header);
  const size_t image = header.biSizeImage;
  HGLOBAL block = GlobalAlloc(GHND, kInfoHeaderBytes + table + image);
  if (!block) return nullptr;
  auto* bytes = static_cast<BYTE*>(GlobalLock(block));
  const bool read = bytes != nullptr && GetDIBits(dc, bitmap, 0, static_cast<UINT>(rows),
                                                  bytes + kInfoHeaderBytes + table, info.Get(), DIB_RGB_COLORS) != 0;
  // Copied after the second pass, because GetDIBits writes the colour table into info while it
  // reads the pixels.
  if (read) std::memcpy(bytes, info.Bytes(), kInfoHeaderBytes + table);
  if (bytes) GlobalUnlock(block);
  if (read) return block;
  GlobalFree(block);
  return nullptr;
}

// The source depth matters only for target 0. A 24-bit picture may therefore ask for target 8 with
// BI_RLE8, but not for target 0 with it.
bool AllowedCombination(WORD target, WORD depth, DWORD compression) {
  switch (target) {
    case 0:
      return compression == BI_RGB || (compression == BI_RLE4 && depth == 4) || (compression == BI_RLE8 && depth == 8);
    case 1:
    case 16:
    case 24:
      return compression == BI_RGB;
    case 4:
      return compression == BI_RGB || compression == BI_RLE4;
    case 8:
      return compression == BI_RGB || compression == BI_RLE8;
    default:
      return false;
  }
}

}  // namespace

HBITMAP DIBToBitmap(HGLOBAL dib, HPALETTE palette) {
  const KxLockedDib locked(dib);
  const auto view = locked.View();
  if (!view) return nullptr;
  InfoBlock plain;
  std::memcpy(plain.Bytes(), view->info.data(), std::min(view->info.size(), kInfoRoom));
  // given goes on describing the pixels as they are stored, while plain may be changed below to
  // describe the section.
  InfoBlock given = plain;
  if (view->layout.compression == BI_RLE8 || view->layout.compression == BI_RLE4) {
    if (!KxRleDecodedLayout(view->layout, view->bits.size())) return nullptr;
    // The section holds the decoded pixels; the stream is set into it.
    BITMAPINFOHEADER& header = plain.Get()->bmiHeader;
    header.biCompression = BI_RGB;
    // The stated size was that of the compressed stream; 0 is valid for BI_RGB.
    header.biSizeImage = 0;
  }
  const ScreenWithPalette screen(palette);
  if (!screen.Get()) return nullptr;
  void* bits = nullptr;
  const auto rows = static_cast<UINT>(view->layout.height);
  if (HBITMAP section = CreateDIBSection(screen.Get(), plain.Get(), DIB_RGB_COLORS, &bits, nullptr, 0)) {
    // SetDIBits returns the number of rows set. On 0 the section is dropped and the
    // screen-compatible bitmap below is tried instead.
    if (SetDIBits(screen.Get(), section, 0, rows, view->bits.data(), given.Get(), DIB_RGB_COLORS) != 0) return section;
    DeleteObject(section);
  }
  return CreateDIBitmap(screen.Get(), &given.Get()->bmiHeader, CBM_INIT, view->bits.data(), given.Get(),
                        DIB_RGB_COLORS);
}

HGLOBAL DIBSectionToGlobal(HBITMAP bitmap) {
  DIBSECTION section{};
  // GetObject fills a whole DIBSECTION only for a section, so a shorter answer is refused.
  if (!IsDIBSection(bitmap) || GetObject(bitmap, sizeof section, &section) != sizeof section) return nullptr;
  InfoBlock info;
  BITMAPINFOHEADER& header = info.Get()->bmiHeader;
  header = section.dsBmih;
  header.biSize = kInfoHeaderBytes;
  // The masks lie outside the 40-byte header, so they are placed right behind it, where a packed
  // DIB has them.
  if (header.biCompression == BI_BITFIELDS) std::memcpy(info.Bytes() + kInfoHeaderBytes, section.dsBitfields, 12);
  HDC screen = GetDC(nullptr);
  HGLOBAL dib = ReadBitmap(screen, bitmap, info);
  ReleaseDC(nullptr, screen);
  return dib;
}

HGLOBAL BitmapToDIB(HBITMAP bitmap, HPALETTE palette, WORD bitCount, DWORD compression) {
  BITMAP described{};
  if (!bitmap || GetObject(bitmap, sizeof described, &described) == 0) return nullptr;
  if (described.bmWidth <= 0 || described.bmHeight <= 0) return nullptr;
  InfoBlock info;
  InitBitmapInfoHeader(&info.Get()->bmiHeader, static_cast<DWORD>(described.bmWidth),
                       static_cast<DWORD>(described.bmHeight), described.bmPlanes * described.bmBitsPixel);
  const ScreenWithPalette screen(palette);
  HGLOBAL dib = screen.Get() ? ReadBitmap(screen.Get(), bitmap, info) : nullptr;
  if (!dib) return nullptr;
  // None can mean that nothing had to change, so the first DIB is then the result. A 32-bit bitmap
  // asked for at 24 bits uncompressed is already read at 24, and ConvertDIB has nothing to do.
  if (HGLOBAL converted = ConvertDIB(dib, bitCount, compression)) {
    GlobalFree(dib);
    return converted;
  }
  return dib;
}

HGLOBAL ConvertDIB(HGLOBAL dib, WORD bitCount, DWORD compression) {
  BITMAPINFOHEADER source{};
  {
    const KxLockedDib locked(dib);
    const auto view = locked.View();
    if (!view) return nullptr;
    std::memcpy(&source, view->info.data(), std::min(view->info.size(), sizeof source));
    // A core header has other fields at these offsets, so the copied bytes are cleared. The depth
    // comes from the layout, and resolution and colours-important stay 0.
    if (source.biSize == 12) {
      source = BITMAPINFOHEADER{};
      source.biBitCount = view->layout.bitCount;
    }
    source.biWidth = view->layout.width;
    source.biHeight = view->layout.height;
    source.biCompression = view->layout.compression;
  }
  const WORD depth = source.biBitCount;
  // 100 turns into a depth that must itself be a listed target, while 0 stays 0. A 32-bit
  // BI_BITFIELDS picture passes the check for BI_RGB with 0 but not with 100.
  const WORD target = bitCount == 100 ? depth : bitCount;
  if (!AllowedCombination(target, depth, compression)) return nullptr;
  const WORD made = target == 0 ? depth : target;
  if (made == depth && compression == source.biCompression) return nullptr;

  HPALETTE palette = CreateDIBPalette(dib);
  HBITMAP bitmap = DIBToBitmap(dib, palette);
  HGLOBAL converted = nullptr;
  if (bitmap) {
    InfoBlock info;
    BITMAPINFOHEADER& header = info.Get()->bmiHeader;
    header.biSize = kInfoHeaderBytes;
    header.biWidth = source.biWidth;
    header.biHeight = source.biHeight;
    header.biPlanes = 1;
    header.biBitCount = made;
    header.biCompression = compression;
    header.biXPelsPerMeter = source.biXPelsPerMeter;
    header.biYPelsPerMeter = source.biYPelsPerMeter;
    header.biClrImportant = source.biClrImportant;
    // Lives in this inner block so that the palette is out of the device context before it is
    // deleted below.
    const ScreenWithPalette screen(palette);
    converted = screen.Get() ? ReadBitmap(screen.Get(), bitmap, info) : nullptr;
    DeleteObject(bitmap);
  }
  if (palette) DeleteObject(palette);
  if (converted) {
    // The platform clears it; the transparent-colour mark travels in it.
    if (auto* header = static_cast<BITMAPINFOHEADER*>(GlobalLock(converted))) {
      header->biClrImportant = source.biClrImportant;
      GlobalUnlock(converted);
    }
  }
  return converted;
}

HPALETTE CreateDIBPalette(HGLOBAL dib) {
  const KxLockedDib locked(dib);
  const auto view = locked.View();
  if (!view || view->layout.colours.empty()) return nullptr;
  const auto& colours = view->layout.colours;
  // LOGPALETTE already includes one entry, so this leaves room for one more than is filled.
  std::vector<BYTE> storage(sizeof(LOGPALETTE) + colours.size() * sizeof(PALETTEENTRY));
  auto* palette = reinterpret_cast<LOGPALETTE*>(storage.data());
  palette->palVersion = 0x300;
  palette->palNumEntries = static_cast<WORD>(colours.size());
  for (size_t i = 0; i < colours.size(); ++i)
    palette->palPalEntry[i] = PALETTEENTRY{colours[i].rgbRed, colours[i].rgbGreen, colours[i].rgbBlue, 0};
  return CreatePalette(palette);
}

KxPackedDibOf::KxPackedDibOf(HANDLE dibOrSection) {
  if (!dibOrSection) return;
  // A global memory block is not a GDI object, so it takes the other branch. A bitmap that is no
  // DIB section leaves Get() null, which the caller must test.
  if (GetObjectType(dibOrSection) == OBJ_BITMAP) {
    m_copy = DIBSectionToGlobal(dibOrSection);
    m_dib = m_copy;
  } else {
    m_dib = dibOrSection;
  }
}

KxPackedDibOf::~KxPackedDibOf() {
  if (m_copy) GlobalFree(m_copy);
}
