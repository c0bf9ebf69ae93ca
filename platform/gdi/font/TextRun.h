#pragma once

// A line of text in one font: its glyphs and the pen advance after each, and
// how it is put on a DC -- drawn as one-bit glyphs through the DC's pixel
// road, or recorded as glyph outlines while a path is open.

#include "platform/gdi/font/FontFace.h"

#include <string_view>
#include <vector>

class KxDeviceContext;
class KxGdiFont;

class KxTextRun {
 public:
  // dx, when given, holds the advance after each UTF-16 unit of text.
  KxTextRun(KxFontFace& face, std::u16string_view text, const INT* dx);

  LONG Width() const { return width_; }
  const std::vector<unsigned>& Glyphs() const { return glyphs_; }
  const std::vector<LONG>& Advances() const { return advances_; }

 private:
  std::vector<unsigned> glyphs_;
  std::vector<LONG> advances_;
  LONG width_ = 0;
};

struct KxTextPlacement {
  POINT reference;     // logical
  UINT align = 0;      // TA_ flags of the horizontal and vertical reference
  const RECT* clip{};  // logical; nothing is drawn outside it when given
  bool opaqueCell{};   // the cell behind the text is filled in the background colour
};

// Puts the run on the DC in its font (escapement, underline, strike-out).
// Returns the logical offset from the reference to where text output would
// continue, for TA_UPDATECP.
POINT KxPutTextRun(KxDeviceContext& dc, KxGdiFont& font, const KxTextRun& run, const KxTextPlacement& place);
