/*
 * Paints a packed DIB or a section onto a device, stretched from a source to a destination
 * rectangle, with or without a key colour. PaintDIB checks the picture, fills in empty rectangles
 * and picks the road. PaintPlain hands the pixels straight to GDI and falls back to
 * KxStretchDibInBands when a stretch fails. PaintTransparent first stretches a 24-bit working copy
 * onto a Canvas, then either sends the runs that are not key or merges the device's own pixels in
 * and returns to PaintPlain. Rectangles count rows from the top while DIB rows count from the
 * bottom, so RowFromBottom converts wherever a source part is handed to GDI.
 */
#include "render/raster/PaintDib.h"

#include <algorithm>
#include <cstring>
#include <utility>
#include <vector>

#include "platform/gdi/Gdi.h"
#include "render/raster/DibConversions.h"

namespace {

// 64 MiB, the estimated device bytes above which KxDibBandCount divides further.
constexpr unsigned long long kLargestBandBytes = 67108864;

LONG WidthOf(const RECT& r) { return r.right - r.left; }
LONG HeightOf(const RECT& r) { return r.bottom - r.top; }
// A rectangle with its sides swapped counts as empty too, so PaintDIB replaces it rather than
// mirroring the picture.
bool IsEmpty(const RECT& r) { return WidthOf(r) <= 0 || HeightOf(r) <= 0; }

// The source row from the bottom where a part whose rows from the top end at `bottom` starts.
int RowFromBottom(const KxDibView& dib, LONG bottom) { return dib.layout.height - bottom; }

// A 24-bit bottom-up DIB section selected into a memory DC for as long as it lives.
class Canvas {
 public:
  // Each step needs the one before, and m_bits is set only once the section exists, so testing the
  // canvas for true covers every failure. The positive height makes the section bottom-up, which
  // Row relies on.
  Canvas(HDC like, LONG width, LONG height) : m_dc(CreateCompatibleDC(like)) {
    auto layout = KxMakeDibLayout(width, height, false, 24);
    if (!m_dc || !layout) return;
    m_layout = *layout;
    m_info.biSize = sizeof m_info;
    m_info.biWidth = width;
    m_info.biHeight = height;
    m_info.biPlanes = 1;
    m_info.biBitCount = 24;
    m_info.biSizeImage = static_cast<DWORD>(m_layout.imageBytes);
    void* bits = nullptr;
    m_bitmap = CreateDIBSection(m_dc, Info(), DIB_RGB_COLORS, &bits, nullptr, 0);
    if (!m_bitmap) return;
    m_bits = static_cast<BYTE*>(bits);
    m_previous = SelectObject(m_dc, m_bitmap);
  }
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;
  ~Canvas() {
    // The old bitmap goes back first: GDI does not delete a bitmap that is still selected into a
    // DC.
    if (m_previous) SelectObject(m_dc, m_previous);
    if (m_bitmap) DeleteObject(m_bitmap);
    if (m_dc) DeleteDC(m_dc);
  }
  explicit operator bool() const { return m_bits != nullptr; }
  HDC Dc() const { return m_dc; }
  const BITMAPINFO* Info() const { return reinterpret_cast<const BITMAPINFO*>(&m_info); }
  // Rows are padded to four bytes, so 5 pixels take 16 bytes and not 15; step between rows by the
  // stride, never by 3 * width.
  BYTE* Row(LONG fromBottom) const { return m_bits + m_layout.stride * static_cast<size_t>(fromBottom); }
  LONG Width() const { return m_layout.width; }
  LONG Height() const { return m_layout.height; }
  // The view points into this canvas and must not outlive it. Its info is the header alone, as
  // 24-bit pixels need no colour table.
  KxDibView View() const {
    const auto* info = reinterpret_cast<const BYTE*>(&m_info);
    return KxDibView{m_layout, {info, sizeof m_info}, {m_bits, m_layout.imageBytes}};
  }

 private:
  HDC m_dc;
  KxDibLayout m_layout;
  BITMAPINFOHEADER m_info{};
  HBITMAP m_bitmap = nullptr;
  HGDIOBJ m_previous = nullptr;
  BYTE* m_bits = nullptr;
};

// DIB pixels lie in memory as blue, green, red, the reverse of a COLORREF's byte order.
bool IsKey(const BYTE* pixel, COLORREF key) {
  return pixel[0] == GetBValue(key) && pixel[1] == GetGValue(key) && pixel[2] == GetRValue(key);
}

// Steps 3-6 of a plain paint of a sound DIB; rectangles already filled in.
bool PaintPlain(HDC dc, const RECT& d, HPALETTE palette, HGLOBAL dibBlock, const KxDibView& dib, const RECT& s,
                DWORD rop, int stretchMode) {
  HPALETTE made = nullptr;
  // A palette made here belongs to this function and is deleted at the end; one passed in stays
  // the caller's.
  if (!palette && dibBlock) palette = made = CreateDIBPalette(dibBlock);
  HPALETTE previousPalette = palette ? SelectPalette(dc, palette, TRUE) : nullptr;
  if (palette) RealizePalette(dc);

  int mode = stretchMode;
  // When a two-colour picture shrinks under a combining raster operation, the mode decides which
  // colour survives. WHITEONBLACK ORs the merged pixels and keeps white, BLACKONWHITE ANDs them
  // and keeps black.
  if (dib.layout.bitCount == 1 && rop != SRCCOPY && !dib.layout.colours.empty()) {
    const RGBQUAD first = dib.layout.colours[0];
    const bool black = first.rgbRed == 0 && first.rgbGreen == 0 && first.rgbBlue == 0;
    mode = black ? WHITEONBLACK : BLACKONWHITE;
  }
  const int previousMode = SetStretchBltMode(dc, mode);

  bool painted;
  if (WidthOf(d) == WidthOf(s) && HeightOf(d) == HeightOf(s)) {
    // The source row is that of the part's lower edge: in a picture of 100 rows, a source from 10
    // to 30 starts at 100 - 30 = 70. All scan lines are handed over, and 0 lines set means
    // failure.
    painted = SetDIBitsToDevice(dc, d.left, d.top, static_cast<DWORD>(WidthOf(d)), static_cast<DWORD>(HeightOf(d)),
                                s.left, RowFromBottom(dib, s.bottom), 0, static_cast<UINT>(dib.layout.height),
                                dib.bits.data(), dib.Info(), DIB_RGB_COLORS) != 0;
  } else {
    painted = StretchDIBits(dc, d.left, d.top, WidthOf(d), HeightOf(d), s.left, RowFromBottom(dib, s.bottom),
                            WidthOf(s), HeightOf(s), dib.bits.data(), dib.Info(), DIB_RGB_COLORS, rop) != 0;
    if (!painted)
      painted = KxStretchDibInBands(dc, d, s, dib, rop, KxDibBandCount(dib.layout.bitCount, WidthOf(d), HeightOf(d)));
  }

  SetStretchBltMode(dc, previousMode);
  // Must come before the delete below, since a palette still selected into a DC cannot be deleted.
  if (previousPalette) SelectPalette(dc, previousPalette, TRUE);
  if (made) DeleteObject(made);
  return painted;
}

// The monochrome key match: the picture's two colours may change places so
// that the key names the colour to drop against the device's background.
void MatchMonochromeKey(std::span<BYTE> block, const KxDibView& dib, COLORREF background, COLORREF& key) {
  if (dib.layout.colours.size() != 2) return;
  const auto colourOf = [](const RGBQUAD& q) { return RGB(q.rgbRed, q.rgbGreen, q.rgbBlue); };
  const COLORREF c0 = colourOf(dib.layout.colours[0]);
  const COLORREF c1 = colourOf(dib.layout.colours[1]);
  bool exchange = false;
  // Exchanging the entries and the key together keeps the same pixels dropped. With black as entry
  // 0, white as entry 1, a white key and a black background, the table becomes white, black and
  // the key black: index 1 is still what the key names. A key that is neither colour is treated as
  // entry 1 here.
  if (key != c0 && background != c1) {
    exchange = true;
    key = c0;
  } else if (key == c0 && background != c0) {
    exchange = true;
    key = c1;
  }
  if (!exchange) return;
  DWORD headerSize;
  std::memcpy(&headerSize, block.data(), sizeof headerSize);
  const size_t entryBytes = headerSize == 12 ? 3 : 4;  // the core header's entries have no reserved byte
  BYTE* table = block.data() + headerSize;
  std::swap_ranges(table, table + entryBytes, table + entryBytes);
}

// The key colour's pixels keep what the device shows: on paper the other
// pixels are set by runs of each row, elsewhere they are laid over a copy of
// the device's pixels and the whole is painted at once.
bool PaintTransparent(int mode, HDC dc, const RECT& d, HGLOBAL dibBlock, const RECT& s, LONG keyColour) {
  const KxLockedDib locked(dibBlock);
  auto view = locked.View();
  if (!view) return false;
  // A working copy: the monochrome match may exchange its two colours.
  std::vector<BYTE> copy(view->info.begin(), view->info.end());
  // Header, table and pixels end up back to back, which makes the copy a packed DIB again.
  copy.insert(copy.end(), view->bits.begin(), view->bits.end());
  // From here on the block is owned by this function, so each path must reach the GlobalFree at
  // the end.
  HGLOBAL working = KxGlobalCopyOf(copy);
  if (!working) return false;
  COLORREF key = static_cast<COLORREF>(keyColour);
  if (view->layout.bitCount == 1) {
    const KxLockedDib lockedCopy(working);
    MatchMonochromeKey(lockedCopy.Bytes(), *view, GetBkColor(dc), key);
  }
  if (view->layout.bitCount != 24 || view->layout.compression != BI_RGB) {
    // If the conversion fails the copy stays as it is, and the stretch onto the 24-bit canvas
    // changes the depth instead.
    if (HGLOBAL wide = ConvertDIB(working, 24, BI_RGB)) {
      GlobalFree(working);
      working = wide;
    }
  }

  bool painted = false;
  {
    // The inner scope ends this lock before the block is freed.
    const KxLockedDib lockedWide(working);
    const auto wide = lockedWide.View();
    Canvas stretched(dc, WidthOf(d), HeightOf(d));
    if (wide && stretched) {
      // COLORONCOLOR drops rows and columns instead of blending them, so key pixels still match
      // exactly after shrinking.
      SetStretchBltMode(stretched.Dc(), COLORONCOLOR);
      painted = StretchDIBits(stretched.Dc(), 0, 0, WidthOf(d), HeightOf(d), s.left, RowFromBottom(*wide, s.bottom),
                              WidthOf(s), HeightOf(s), wide->bits.data(), wide->Info(), DIB_RGB_COLORS, SRCCOPY) != 0;
    }
    if (painted && (mode == 3 || mode == 4)) {
      for (LONG row = 0; row < stretched.Height(); ++row) {
        const BYTE* pixels = stretched.Row(row);
        // Canvas row 0 is the lowest, so with d.bottom at 200 it lands on device row 199.
        const LONG y = d.bottom - 1 - row;
        for (LONG x = 0; x < stretched.Width();) {
          if (IsKey(pixels + 3 * x, key)) {
            ++x;
            continue;
          }
          // For key, A, B, key, C the loop makes two calls: one for x 1 to 2 and one for x 4.
          LONG end = x + 1;
          while (end < stretched.Width() && !IsKey(pixels + 3 * end, key)) ++end;
          SetDIBitsToDevice(dc, d.left + x, y, static_cast<DWORD>(end - x), 1, x, row, 0,
                            static_cast<UINT>(stretched.Height()), stretched.Row(0), stretched.Info(), DIB_RGB_COLORS);
          x = end;
        }
      }
    } else if (painted) {
      // Both canvases have the same size and row order, so equal row numbers mean the same device
      // row.
      Canvas under(dc, WidthOf(d), HeightOf(d));
      painted = under && BitBlt(under.Dc(), 0, 0, WidthOf(d), HeightOf(d), dc, d.left, d.top, SRCCOPY);
      if (painted) {
        for (LONG row = 0; row < stretched.Height(); ++row) {
          BYTE* over = stretched.Row(row);
          const BYTE* back = under.Row(row);
          for (LONG x = 0; x < stretched.Width(); ++x)
            if (IsKey(over + 3 * x, key)) std::memcpy(over + 3 * x, back + 3 * x, 3);
        }
        const RECT whole{0, 0, WidthOf(d), HeightOf(d)};
        // The sizes are equal, so PaintPlain copies without stretching; with neither palette nor
        // block it leaves the device's palette alone.
        painted = PaintPlain(dc, d, nullptr, nullptr, stretched.View(), whole, SRCCOPY, COLORONCOLOR);
      }
    }
  }
  GlobalFree(working);
  return painted;
}

}  // namespace

int KxDibBandCount(WORD bitCount, LONG width, LONG height) {
  // Depths below 8 bits count as 0 bytes and give one band. At 24 bits, 10000 x 10000 pixels need
  // 300,000,000 bytes; n = 2 leaves 75,000,000 a band, still too many, and n = 4 leaves
  // 18,750,000. The count is per axis, so 4 means 16 parts.
  const unsigned long long bytesPerPixel = bitCount / 8;
  int n = 1;
  while (n < (1 << 15) &&
         bytesPerPixel * static_cast<unsigned long long>(width / n) * static_cast<unsigned long long>(height / n) >
             kLargestBandBytes)
    n *= 2;
  return n;
}

bool KxStretchDibInBands(HDC dc, const RECT& d, const RECT& s, const KxDibView& dib, DWORD rop, int n) {
  const LONG dw = WidthOf(d), dh = HeightOf(d), sw = WidthOf(s), sh = HeightOf(s);
  if (n < 1 || dw <= 0 || dh <= 0 || sw <= 0 || sh <= 0) return false;
  // Each axis keeps its own ratio, so a picture stretched unevenly bands like it stretches.
  const auto edge = [n](LONG size, int i) { return static_cast<LONG>(static_cast<long long>(size) * i / n); };
  // Maps a device edge to a source edge, in 64 bits so the product cannot overflow. Neighbouring
  // bands share their edges: 10 device rows in 4 bands split at 0, 2, 5, 7 and 10, and 5 source
  // rows at 0, 1, 2, 3 and 5.
  const auto sourceAt = [](LONG at, LONG sourceSize, LONG size) {
    return static_cast<LONG>(static_cast<long long>(at) * sourceSize / size);
  };
  bool painted = true;
  for (int j = 0; j < n; ++j) {
    const LONG y0 = edge(dh, j), y1 = edge(dh, j + 1);
    const LONG sy0 = sourceAt(y0, sh, dh), sy1 = sourceAt(y1, sh, dh);
    if (y1 <= y0 || sy1 <= sy0) continue;
    for (int i = 0; i < n; ++i) {
      const LONG x0 = edge(dw, i), x1 = edge(dw, i + 1);
      const LONG sx0 = sourceAt(x0, sw, dw), sx1 = sourceAt(x1, sw, dw);
      if (x1 <= x0 || sx1 <= sx0) continue;
      // One failed band makes the result false, but the remaining bands are still tried.
      painted &=
          StretchDIBits(dc, d.left + x0, d.top + y0, x1 - x0, y1 - y0, s.left + sx0, RowFromBottom(dib, s.top + sy1),
                        sx1 - sx0, sy1 - sy0, dib.bits.data(), dib.Info(), DIB_RGB_COLORS, rop) != 0;
    }
  }
  return painted;
}

bool PaintDIB(int mode, HDC dc, RECT* destination, HPALETTE palette, HANDLE dibOrSection, RECT* source, DWORD rop,
              int stretchMode, WORD displayFlags, LONG keyColour) {
  if (!dibOrSection || !dc || !destination || !source) return false;
  // GDI may batch drawing calls; the flush completes them before a section's pixels are read.
  GdiFlush();
  const KxPackedDibOf packed(dibOrSection);
  // Declared after packed so that it is destroyed first and the block is unlocked before packed
  // goes.
  const KxLockedDib locked(packed.Get());
  const auto view = locked.View();
  if (!view) return false;

  // The filled-in source is written back to the caller's rectangle, while the destination is only
  // changed in the copy d.
  if (IsEmpty(*source)) *source = RECT{0, 0, view->layout.width, view->layout.height};
  RECT d = *destination;
  if (IsEmpty(d)) d = *source;
  // A picture or a rectangle without pixels is drawn as nothing.
  if (IsEmpty(d) || IsEmpty(*source)) return false;

  // A negative key means none. The transparent road takes no palette, raster operation or stretch
  // mode from the caller.
  if (mode != kKxPaintNested && (displayFlags & kKxDisplayTransparent) != 0 && keyColour >= 0)
    return PaintTransparent(mode, dc, d, packed.Get(), *source, keyColour);
  return PaintPlain(dc, d, palette, packed.Get(), *view, *source, rop, stretchMode);
}
