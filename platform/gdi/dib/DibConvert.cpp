/*
 * Copies pixels between two uncompressed DIBs of equal size and builds default colour tables.
 * KxConvertDib views both blocks through KxDibPixels and then takes one of two routes: layouts
 * that SameFormat finds equal are copied a row at a time, and others go pixel by pixel through a
 * COLORREF. Neither block is allocated or resized here, so the destination must already hold what
 * its layout describes.
 */
#include "platform/gdi/dib/DibConvert.h"

#include <cstring>
#include <unordered_map>

namespace {

// RGBQUAD stores blue first; reordering here lets the tables be written as red, green, blue.
RGBQUAD Quad(BYTE red, BYTE green, BYTE blue) { return RGBQUAD{blue, green, red, 0}; }

// The sixteen colours of the platform's 4-bit table, in its order.
std::vector<RGBQUAD> SixteenColours() {
  return {Quad(0, 0, 0),          Quad(0x80, 0, 0),    Quad(0, 0x80, 0),    Quad(0x80, 0x80, 0),
          Quad(0, 0, 0x80),       Quad(0x80, 0, 0x80), Quad(0, 0x80, 0x80), Quad(0xC0, 0xC0, 0xC0),
          Quad(0x80, 0x80, 0x80), Quad(0xFF, 0, 0),    Quad(0, 0xFF, 0),    Quad(0xFF, 0xFF, 0),
          Quad(0, 0, 0xFF),       Quad(0xFF, 0, 0xFF), Quad(0, 0xFF, 0xFF), Quad(0xFF, 0xFF, 0xFF)};
}

// The 8-bit table: the twenty fixed system colours, ten at each end, and
// between them a 6 x 6 x 6 colour cube followed by a ramp of greys.
std::vector<RGBQUAD> TwoHundredFiftySixColours() {
  // The parts add up to 10 + 216 + 20 + 10 = 256, one entry for each value of a byte.
  std::vector<RGBQUAD> table = {
      Quad(0, 0, 0),       Quad(0x80, 0, 0),    Quad(0, 0x80, 0),       Quad(0x80, 0x80, 0),    Quad(0, 0, 0x80),
      Quad(0x80, 0, 0x80), Quad(0, 0x80, 0x80), Quad(0xC0, 0xC0, 0xC0), Quad(0xC0, 0xDC, 0xC0), Quad(0xA6, 0xCA, 0xF0)};
  // Blue changes fastest: red 1, green 2, blue 3 lands at index 10 + 36 + 12 + 3 = 61.
  for (int red = 0; red < 6; ++red)
    for (int green = 0; green < 6; ++green)
      for (int blue = 0; blue < 6; ++blue)
        table.push_back(Quad(BYTE(red * 0x33), BYTE(green * 0x33), BYTE(blue * 0x33)));
  for (int grey = 1; grey <= 20; ++grey) table.push_back(Quad(BYTE(grey * 12), BYTE(grey * 12), BYTE(grey * 12)));
  const std::vector<RGBQUAD> top = {Quad(0xFF, 0xFB, 0xF0), Quad(0xA0, 0xA0, 0xA4), Quad(0x80, 0x80, 0x80),
                                    Quad(0xFF, 0, 0),       Quad(0, 0xFF, 0),       Quad(0xFF, 0xFF, 0),
                                    Quad(0, 0, 0xFF),       Quad(0xFF, 0, 0xFF),    Quad(0, 0xFF, 0xFF),
                                    Quad(0xFF, 0xFF, 0xFF)};
  table.insert(table.end(), top.begin(), top.end());
  return table;
}

// True when a raw value means the same colour in both layouts. Palette indices need identical
// tables, 24-bit pixels have one fixed order, and 16 and 32 bits depend on the masks. topDown is
// left out because Row already allows for it.
bool SameFormat(const KxDibLayout& a, const KxDibLayout& b) {
  if (a.bitCount != b.bitCount || a.stride != b.stride) return false;
  if (a.bitCount <= 8) return a.colours == b.colours;
  if (a.bitCount == 24) return true;
  return a.redMask == b.redMask && a.greenMask == b.greenMask && a.blueMask == b.blueMask;
}

}  // namespace

std::vector<RGBQUAD> KxDefaultColourTable(WORD bitCount) {
  switch (bitCount) {
    case 1:
      return {Quad(0, 0, 0), Quad(0xFF, 0xFF, 0xFF)};
    case 4:
      return SixteenColours();
    case 8:
      return TwoHundredFiftySixColours();
    default:
      return {};
  }
}

bool KxConvertDib(const KxDibLayout& from, const void* fromBits, const KxDibLayout& to, void* toBits) {
  if (from.width != to.width || from.height != to.height) return false;
  // Run-length rows have no fixed stride, so Row could not find them.
  if (from.compression == BI_RLE8 || from.compression == BI_RLE4 || to.compression == BI_RLE8 ||
      to.compression == BI_RLE4)
    return false;
  const KxDibPixels source(from, const_cast<void*>(fromBits));
  KxDibPixels target(to, toBits);
  if (SameFormat(from, to)) {
    // Whole rows at once; only the order of the rows may differ.
    const size_t rowBytes = (static_cast<size_t>(from.width) * from.bitCount + 7) / 8;
    for (LONG y = 0; y < from.height; ++y) std::memcpy(target.Row(y), source.Row(y), rowBytes);
    return true;
  }
  // A palette destination searches its table once per distinct colour.
  std::unordered_map<COLORREF, DWORD> nearest;
  const bool toPalette = to.bitCount <= 8;
  for (LONG y = 0; y < from.height; ++y) {
    for (LONG x = 0; x < from.width; ++x) {
      const COLORREF colour = source.Colour(x, y);
      DWORD raw;
      if (toPalette) {
        auto [it, added] = nearest.try_emplace(colour, 0);
        // The 0 is a placeholder, replaced only when the colour is new.
        if (added) it->second = target.RawOf(colour);
        raw = it->second;
      } else {
        raw = target.RawOf(colour);
      }
      target.SetRaw(x, y, raw);
    }
  }
  return true;
}
