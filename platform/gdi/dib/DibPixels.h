#pragma once

// The layout of one packed DIB and raw access to its pixels at its own depth.

#include <cstddef>
#include <optional>
#include <span>
#include <vector>

#include "platform/gdi/dib/DibTypes.h"

struct KxDibLayout {
  LONG width = 0;
  LONG height = 0;  // always positive; topDown says which row comes first
  bool topDown = false;
  WORD bitCount = 0;
  DWORD compression = BI_RGB;
  size_t stride = 0;      // bytes of one uncompressed row, rounded up to 4
  size_t imageBytes = 0;  // stride * height, or the compressed size for RLE
  DWORD redMask = 0;
  DWORD greenMask = 0;
  DWORD blueMask = 0;
  std::vector<RGBQUAD> colours;  // the colour table of 1, 4 and 8 bits
  size_t headerBytes = 0;        // header plus colour table or masks: where the bits of a packed DIB start
};

// The layout a header describes, or nullopt for a bad header or one whose sizes
// overflow or whose colour table runs past infoBytes.
std::optional<KxDibLayout> KxDibLayoutOf(const BITMAPINFO* info, size_t infoBytes);

// The layout of an uncompressed DIB made by this code; nullopt when it overflows.
std::optional<KxDibLayout> KxMakeDibLayout(LONG width, LONG height, bool topDown, WORD bitCount);

// Raw pixel access to one uncompressed DIB's bits at its own depth (no ownership).
class KxDibPixels {
 public:
  KxDibPixels(const KxDibLayout& layout, void* bits);

  LONG Width() const { return layout_->width; }
  LONG Height() const { return layout_->height; }
  const KxDibLayout& Layout() const { return *layout_; }

  // y = 0 is the top row whatever the orientation.
  DWORD Raw(LONG x, LONG y) const;
  void SetRaw(LONG x, LONG y, DWORD raw);

  COLORREF Colour(LONG x, LONG y) const { return ColourOfRaw(Raw(x, y)); }
  void SetColour(LONG x, LONG y, COLORREF colour) { SetRaw(x, y, RawOf(colour)); }
  // The nearest colour-table entry for palette depths, the packed value otherwise.
  DWORD RawOf(COLORREF colour) const;
  COLORREF ColourOfRaw(DWORD raw) const;

  BYTE* Row(LONG y) const;

 private:
  const KxDibLayout* layout_;
  BYTE* bits_;
};

// The index of the entry of table nearest to colour (squared distance in RGB,
// the first of equals); 0 for an empty table.
DWORD KxNearestColourIndex(std::span<const RGBQUAD> table, COLORREF colour);
