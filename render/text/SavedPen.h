#pragma once

// The render's pen (style, colour, pixel width) kept while a text selects
// its own, and selected again unchanged when the text is done.

#include "render/core/Render.h"

class KxSavedPen {
 public:
  explicit KxSavedPen(KxgeoRender& render)
      : render_(render), style_(render.penStyle), pixels_(render.penWidthPixels), colour_(render.penColor) {}
  ~KxSavedPen() {
    // Half a pixel more, so the width comes back whole after the division.
    render_.SelectPen(static_cast<int>(style_), colour_, (pixels_ + 0.5) * render_.GetPixelSize(), 0);
  }
  KxSavedPen(const KxSavedPen&) = delete;
  KxSavedPen& operator=(const KxSavedPen&) = delete;

  const kxCmEntityColor& colour() const { return colour_; }

 private:
  KxgeoRender& render_;
  LONG style_;
  LONG pixels_;
  kxCmEntityColor colour_;
};
