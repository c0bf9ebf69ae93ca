/*
 * Builds a bitmap object directly, selects it into a memory DC and fills it with one colour.
 * Drawing goes through the DC, while pixels are read straight from the bitmap's own bytes, so a
 * test sees what a call really stored.
 */
#pragma once

// A memory DC drawing into a DIB of its own, for tests that look at pixels.

#include "platform/gdi/Gdi.h"
#include "platform/gdi/dib/DibPixels.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

class KxTestSurface {
 public:
  KxTestSurface(LONG width, LONG height, WORD bitCount = 24, COLORREF fill = RGB(255, 255, 255), bool topDown = false) {
    auto layout = KxMakeDibLayout(width, height, topDown, bitCount);
    EXPECT_TRUE(layout.has_value());
    auto bitmap = std::make_unique<KxGdiBitmap>();
    bitmap->layout = std::make_shared<KxDibLayout>(*layout);
    bitmap->storage.assign(layout->imageBytes, 0);
    // The bits point into the storage vector, which must not be resized afterwards.
    bitmap->bits = bitmap->storage.data();
    // Ownership passes to the object table in the next step; this plain pointer stays usable until
    // the destructor deletes the handle.
    bitmap_ = bitmap.get();
    bitmapHandle_ = KxInsertGdiObject(std::move(bitmap));
    dc_ = CreateCompatibleDC(nullptr);
    old_ = SelectObject(dc_, bitmapHandle_);
    Fill(fill);
  }
  ~KxTestSurface() {
    // The bitmap is taken out of the DC before either of them is deleted.
    SelectObject(dc_, old_);
    DeleteDC(dc_);
    DeleteObject(bitmapHandle_);
  }
  KxTestSurface(const KxTestSurface&) = delete;
  KxTestSurface& operator=(const KxTestSurface&) = delete;

  HDC dc() const { return dc_; }
  HBITMAP bitmap() const { return bitmapHandle_; }
  LONG width() const { return bitmap_->layout->width; }
  LONG height() const { return bitmap_->layout->height; }
  KxDibPixels Pixels() const { return KxDibPixels(*bitmap_->layout, bitmap_->bits); }
  COLORREF At(LONG x, LONG y) const { return Pixels().Colour(x, y); }
  void Fill(COLORREF colour) {
    KxDibPixels pixels = Pixels();
    for (LONG y = 0; y < height(); ++y)
      for (LONG x = 0; x < width(); ++x) pixels.SetColour(x, y, colour);
  }
  // Lists the pixels row by row with y = 0 first, so (x, y) is at y * width + x.
  std::vector<COLORREF> Colours() const {
    std::vector<COLORREF> all;
    for (LONG y = 0; y < height(); ++y)
      for (LONG x = 0; x < width(); ++x) all.push_back(At(x, y));
    return all;
  }
  std::vector<BYTE> Bytes() const { return bitmap_->storage; }
  // The pixels whose colour differs from the given one, as "x,y" pairs in order.
  std::vector<POINT> Differing(COLORREF background) const {
    std::vector<POINT> out;
    for (LONG y = 0; y < height(); ++y)
      for (LONG x = 0; x < width(); ++x)
        if (At(x, y) != background) out.push_back(POINT{x, y});
    return out;
  }

 private:
  KxGdiBitmap* bitmap_ = nullptr;
  HGDIOBJ bitmapHandle_ = nullptr;
  HDC dc_ = nullptr;
  HGDIOBJ old_ = nullptr;
};
