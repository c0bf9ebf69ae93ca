/*
 * Derives single colours and a flat RGB buffer from a packed DIB, which each function locks and
 * views for the length of the call. The two colour functions write their LONG only when they find
 * an answer, so the caller sets the fallback beforehand.
 */
#include "render/raster/DibColours.h"

#include <bit>
#include <cstring>

#include "render/raster/DibView.h"

namespace {

LONG ColourOf(const RGBQUAD& entry) { return static_cast<LONG>(RGB(entry.rgbRed, entry.rgbGreen, entry.rgbBlue)); }

// The header's own size field, the image size; 0 for a core header.
DWORD StatedImageSize(const KxDibView& view) {
  // info holds the table as well as the header, so a core header with a long table passes the
  // first test; only headerBytes tells it apart.
  if (view.info.size() < 40 || view.layout.headerBytes < 40) return 0;
  DWORD size;
  std::memcpy(&size, view.info.data() + 20, sizeof size);
  return size;
}

DWORD ColoursImportant(const KxDibView& view) {
  if (view.info.size() < 40) return 0;
  DWORD value;
  std::memcpy(&value, view.info.data() + 36, sizeof value);
  return value;
}

}  // namespace

void DIBTransparentColor(HGLOBAL dib, LONG& colour) {
  const KxLockedDib locked(dib);
  const auto view = locked.View();
  if (!view || view->layout.bitCount > 8 || StatedImageSize(*view) == 0) return;
  const DWORD important = ColoursImportant(*view);
  // The lower bound comes first because the subtraction is unsigned and would wrap. A field of 260
  // means entry 3.
  if (important < 257 || important - 257 >= view->layout.colours.size()) return;
  colour = ColourOf(view->layout.colours[important - 257]);
}

void DIBMonochromeColor(HGLOBAL dib, LONG& colour) {
  const KxLockedDib locked(dib);
  const auto view = locked.View();
  if (!view || view->layout.bitCount != 1) return;
  if (view->layout.colours.size() != 2) {
    colour = RGB(255, 255, 255);
    return;
  }
  unsigned long long set = 0;
  for (BYTE byte : view->bits) set += static_cast<unsigned>(std::popcount(byte));
  const unsigned long long all = 8ull * view->bits.size();
  // A tie goes to entry 0: of 32 bits, 17 set give entry 1 and 16 give entry 0.
  colour = ColourOf(view->layout.colours[set * 2 > all ? 1 : 0]);
}

std::vector<BYTE> DIBToRGBBuffer(HGLOBAL dib) {
  const KxLockedDib locked(dib);
  const auto view = locked.View();
  if (!view) return {};
  auto plain = KxPlainDibOf(*view);
  if (!plain) return {};
  const KxDibPixels pixels = plain->Pixels();
  std::vector<BYTE> rgb;
  rgb.reserve(static_cast<size_t>(pixels.Width()) * pixels.Height() * 3);
  // Rows count from the top here, so starting at the last one puts the bottom row first.
  for (LONG y = pixels.Height() - 1; y >= 0; --y) {
    for (LONG x = 0; x < pixels.Width(); ++x) {
      const COLORREF c = pixels.Colour(x, y);
      rgb.push_back(GetRValue(c));
      rgb.push_back(GetGValue(c));
      rgb.push_back(GetBValue(c));
    }
  }
  return rgb;
}
