#pragma once

// A render drawing into its own memory DC for tests that look at pixels: a
// black background, a one-pixel white GDI pen and a view of one world unit
// per pixel centred on the origin.

#include <gtest/gtest.h>

#include <vector>

#include "platform/gdi/Gdi.h"
#include "render/core/Render.h"

inline constexpr COLORREF kCanvasBackground = RGB(0, 0, 0);
inline constexpr COLORREF kCanvasPen = RGB(255, 255, 255);

class RenderCanvas {
 public:
  RenderCanvas(LONG width, LONG height, double viewHeight = 0.0) {
    render.palette->SetColor(kCanvasBackground, 0);
    render.palette->SetColor(kCanvasPen, 1);
    render.CreateMemoryDC(width, height);
    EXPECT_TRUE(render.SetView(width, height, 0, 0, viewHeight > 0.0 ? viewHeight : height, 0.0, 0.0, 0.0, nullptr));
    render.penColor.SetColorIndex(1);
    UsePen(kCanvasPen);
  }
  ~RenderCanvas() {
    if (pen_ != nullptr) {
      SelectObject(render.hdc, GetStockObject(BLACK_PEN));
      DeleteObject(pen_);
    }
  }
  RenderCanvas(const RenderCanvas&) = delete;
  RenderCanvas& operator=(const RenderCanvas&) = delete;

  // A one-pixel pen of that colour selected into the DC (pens are not the
  // primitives' business).
  void UsePen(COLORREF colour, int width = 0) {
    HPEN pen = CreatePen(PS_SOLID, width, colour);
    SelectObject(render.hdc, pen);
    if (pen_ != nullptr) DeleteObject(pen_);
    pen_ = pen;
  }

  COLORREF At(LONG x, LONG y) const { return GetPixel(render.hdc, x, y); }
  std::vector<COLORREF> Colours() const {
    std::vector<COLORREF> all;
    for (LONG y = 0; y < render.pixelHeight; ++y)
      for (LONG x = 0; x < render.pixelWidth; ++x) all.push_back(At(x, y));
    return all;
  }
  // The pixels that are not the background, row by row.
  std::vector<POINT> Drawn() const {
    std::vector<POINT> out;
    for (LONG y = 0; y < render.pixelHeight; ++y)
      for (LONG x = 0; x < render.pixelWidth; ++x)
        if (At(x, y) != kCanvasBackground) out.push_back(POINT{x, y});
    return out;
  }
  void Clear() {
    HBRUSH brush = CreateSolidBrush(kCanvasBackground);
    const RECT all{0, 0, render.pixelWidth, render.pixelHeight};
    FillRect(render.hdc, &all, brush);
    DeleteObject(brush);
  }

  KxgeoRender render;

 private:
  HPEN pen_ = nullptr;
};
