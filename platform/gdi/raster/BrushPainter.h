#pragma once

// Painting pixels with a brush: one value, or a pattern (a hatch, a bitmap)
// repeated from the DC's brush origin, with a hatch's gaps in the background
// colour when the background mode is opaque.

#include "platform/gdi/GdiPen.h"
#include "platform/gdi/raster/PixelWriter.h"
#include "platform/gdi/raster/ScanFill.h"

#include <vector>

class KxBrushPainter {
 public:
  KxBrushPainter(const KxBrushPaint& paint, const KxDcState& state, const KxPixelWriter& writer);

  bool PaintsNothing() const { return nothing_; }
  // One raw value for every pixel, whatever its place.
  bool Uniform() const { return uniform_; }
  DWORD UniformValue() const { return value_; }
  void Span(KxPixelWriter& writer, LONG y, LONG x0, LONG x1) const {
    if (uniform_)
      writer.Span(y, x0, x1, value_);
    else if (!nothing_)
      PatternSpan(writer, y, x0, x1);
  }
  void Spans(KxPixelWriter& writer, const std::vector<KxSpan>& spans) const {
    for (const KxSpan& s : spans) Span(writer, s.y, s.x0, s.x1);
  }

  // Whether pixel (u, v) of the 8 x 8 hatch cell is drawn.
  static bool HatchBit(int hatch, int u, int v);

 private:
  void PatternSpan(KxPixelWriter& writer, LONG y, LONG x0, LONG x1) const;

  bool nothing_ = false;
  bool uniform_ = false;
  DWORD value_ = 0;
  // A tile of raw values, with a flag per pixel that is left alone.
  LONG tileWidth_ = 0;
  LONG tileHeight_ = 0;
  std::vector<DWORD> tile_;
  std::vector<bool> skip_;
  POINT origin_{0, 0};
};
