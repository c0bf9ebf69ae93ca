#pragma once

// A text's TrueType font on a DC, and what it measures there: the font is
// created at logical height -1000 (a character height of 1000 units), so the
// metrics and the width are in those font units whatever the text's height.

#include <string_view>
#include <vector>

#include "annotation/textlayout/TextDraw.h"
#include "platform/gdi/GdiTypes.h"
#include "platform/gdi/font/FontTypes.h"

// The description of the text's font: height -1000, weight 100 (700 bold),
// italic, underline and strike-out from the extra word, the character set
// and the face.
LOGFONTW KxTextFontDescription(const KxTextDrawArgs& args);

// A DC of its own for measuring, deleted with the object.
class KxMeasuringDc {
 public:
  KxMeasuringDc();
  ~KxMeasuringDc();
  KxMeasuringDc(const KxMeasuringDc&) = delete;
  KxMeasuringDc& operator=(const KxMeasuringDc&) = delete;
  HDC get() const { return dc_; }

 private:
  HDC dc_ = nullptr;
};

// Selects a font made from the description into the DC with baseline
// alignment; the alignment, the DC's previous font and the font itself are
// given back on destruction.
class KxSelectedTextFont {
 public:
  KxSelectedTextFont(HDC dc, const LOGFONTW& description);
  ~KxSelectedTextFont();
  KxSelectedTextFont(const KxSelectedTextFont&) = delete;
  KxSelectedTextFont& operator=(const KxSelectedTextFont&) = delete;
  // False when the font could not be made.
  bool ok() const { return font_ != nullptr; }

 private:
  HDC dc_;
  UINT savedAlign_;
  HFONT font_;
  HGDIOBJ previous_ = nullptr;
};

// Ascent and descent as magnitudes in font units. A font without outline
// metrics, or with an ascent of 0, gets an ascent of 4/3 of the font height
// and a descent of the rest (negative one third, taken as its magnitude).
struct KxTextFontMetrics {
  double ascent = 0.0;
  double descent = 0.0;
};
KxTextFontMetrics KxReadTextFontMetrics(HDC dc, LONG fontHeight);

// The font selected into a DC and its metrics there; the DC's alignment and
// font come back when it goes.
struct KxTextFontSetup {
  KxTextFontSetup(HDC dc, const LOGFONTW& description)
      : font(dc, description), metrics(KxReadTextFontMetrics(dc, description.lfHeight)) {}
  KxSelectedTextFont font;
  KxTextFontMetrics metrics;
};

// Drawing units per font unit: the text's height is the font's ascent;
// never below 1e-8.
double KxTrueTypeScale(double height, const KxTextFontMetrics& metrics);

// The width of the text's rectangle as the DC's font lays it out on one
// line; 0.75 of the ascent per character when it cannot be measured.
double KxMeasureTextWidth(HDC dc, std::u16string_view text, double ascent);

// The glyph outlines of the text in the DC's font, written into a path at
// (0, 0) and flattened: device points (y down) and their path types. Empty
// when the text leaves no outline. The DC's path is used up.
struct KxFlatTextOutline {
  std::vector<POINT> points;
  std::vector<BYTE> types;
};
KxFlatTextOutline KxTextOutline(HDC dc, std::u16string_view text);
