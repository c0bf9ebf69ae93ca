/*
 * Builds a pixel surface that blit tests can use as source or target through dc() and then check
 * pixel by pixel. The constructor creates the section, selects it and fills it. At, Set and Fill
 * go straight to the bitmap's pixels, so the DC's raster operation, clip and transform play no
 * part in them.
 */
#pragma once

// A memory DC with a DIB section of its own selected, made through the
// bitmap calls, for tests of the blits.

#include <gtest/gtest.h>

#include <cstring>

#include "platform/gdi/BitmapCalls.h"
#include "platform/gdi/DcCalls.h"
#include "platform/gdi/ObjectCalls.h"
#include "platform/gdi/dib/DibConvert.h"

class KxBlitSurface {
 public:
  KxBlitSurface(LONG width, LONG height, WORD bitCount = 24, COLORREF fill = RGB(255, 255, 255)) {
    struct {
      // The table follows the header directly, so the cast to BITMAPINFO below finds room for the
      // 256 colours of an 8 bit section.
      BITMAPINFOHEADER header;
      RGBQUAD table[256];
    } info{};
    info.header.biSize = sizeof(BITMAPINFOHEADER);
    info.header.biWidth = width;
    // A positive height makes the section bottom-up.
    info.header.biHeight = height;
    info.header.biPlanes = 1;
    info.header.biBitCount = bitCount;
    const auto table = KxDefaultColourTable(bitCount);
    std::copy(table.begin(), table.end(), info.table);
    bitmap_ = CreateDIBSection(nullptr, reinterpret_cast<BITMAPINFO*>(&info), DIB_RGB_COLORS, nullptr, nullptr, 0);
    EXPECT_NE(bitmap_, nullptr);
    dc_ = CreateCompatibleDC(nullptr);
    old_ = SelectObject(dc_, bitmap_);
    Fill(fill);
  }
  ~KxBlitSurface() {
    // The bitmap must leave the DC before it is deleted, because GDI does not delete a bitmap that
    // is still selected.
    SelectObject(dc_, old_);
    DeleteDC(dc_);
    DeleteObject(bitmap_);
  }
  KxBlitSurface(const KxBlitSurface&) = delete;
  KxBlitSurface& operator=(const KxBlitSurface&) = delete;

  HDC dc() const { return dc_; }
  HBITMAP bitmap() const { return bitmap_; }
  KxDibPixels Pixels() const { return *KxBitmapPixels(*KxFindGdiObject<KxGdiBitmap>(bitmap_)); }
  LONG width() const { return Pixels().Width(); }
  LONG height() const { return Pixels().Height(); }
  COLORREF At(LONG x, LONG y) const { return Pixels().Colour(x, y); }
  void Set(LONG x, LONG y, COLORREF colour) { Pixels().SetColour(x, y, colour); }
  void Fill(COLORREF colour) {
    for (LONG y = 0; y < height(); ++y)
      for (LONG x = 0; x < width(); ++x) Set(x, y, colour);
  }
  // One character a pixel: '#' black, '.' white, '?' anything else; rows top first.
  std::vector<std::string> Picture() const {
    // Lets a test compare a whole surface with string literals, where a failure prints as a
    // readable picture.
    std::vector<std::string> rows;
    for (LONG y = 0; y < height(); ++y) {
      std::string row;
      for (LONG x = 0; x < width(); ++x) {
        const COLORREF c = At(x, y);
        row += c == RGB(0, 0, 0) ? '#' : c == RGB(255, 255, 255) ? '.' : '?';
      }
      rows.push_back(row);
    }
    return rows;
  }

 private:
  HBITMAP bitmap_ = nullptr;
  HDC dc_ = nullptr;
  HGDIOBJ old_ = nullptr;
};
