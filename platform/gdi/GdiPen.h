#pragma once

// Pen and brush objects and the style codes that describe them.

#include "platform/gdi/GdiObjects.h"

#include <vector>

inline constexpr UINT PS_SOLID = 0;
inline constexpr UINT PS_DASH = 1;
inline constexpr UINT PS_DOT = 2;
inline constexpr UINT PS_DASHDOT = 3;
inline constexpr UINT PS_DASHDOTDOT = 4;
inline constexpr UINT PS_NULL = 5;
inline constexpr UINT PS_INSIDEFRAME = 6;
inline constexpr UINT PS_USERSTYLE = 7;
inline constexpr UINT PS_ALTERNATE = 8;
inline constexpr UINT PS_STYLE_MASK = 0x0000000F;
inline constexpr UINT PS_ENDCAP_ROUND = 0x00000000;
inline constexpr UINT PS_ENDCAP_SQUARE = 0x00000100;
inline constexpr UINT PS_ENDCAP_FLAT = 0x00000200;
inline constexpr UINT PS_ENDCAP_MASK = 0x00000F00;
inline constexpr UINT PS_JOIN_ROUND = 0x00000000;
inline constexpr UINT PS_JOIN_BEVEL = 0x00001000;
inline constexpr UINT PS_JOIN_MITER = 0x00002000;
inline constexpr UINT PS_JOIN_MASK = 0x0000F000;
inline constexpr UINT PS_COSMETIC = 0x00000000;
inline constexpr UINT PS_GEOMETRIC = 0x00010000;
inline constexpr UINT PS_TYPE_MASK = 0x000F0000;

inline constexpr UINT BS_SOLID = 0;
inline constexpr UINT BS_NULL = 1;
inline constexpr UINT BS_HOLLOW = BS_NULL;
inline constexpr UINT BS_HATCHED = 2;
inline constexpr UINT BS_PATTERN = 3;
inline constexpr UINT BS_DIBPATTERN = 5;
inline constexpr UINT BS_DIBPATTERNPT = 6;

inline constexpr int HS_HORIZONTAL = 0;
inline constexpr int HS_VERTICAL = 1;
inline constexpr int HS_FDIAGONAL = 2;
inline constexpr int HS_BDIAGONAL = 3;
inline constexpr int HS_CROSS = 4;
inline constexpr int HS_DIAGCROSS = 5;

struct LOGBRUSH {
  UINT lbStyle;
  COLORREF lbColor;
  ULONG_PTR lbHatch;
};

struct LOGPEN {
  UINT lopnStyle;
  POINT lopnWidth;  // only x is used
  COLORREF lopnColor;
};

// GetObject's form of an extended pen; elpStyleEntry runs on for every entry.
struct EXTLOGPEN {
  DWORD elpPenStyle;
  DWORD elpWidth;
  UINT elpBrushStyle;
  COLORREF elpColor;
  ULONG_PTR elpHatch;
  DWORD elpNumEntries;
  DWORD elpStyleEntry[1];
};

// What a brush paints: one colour, an 8 x 8 hatch in one colour over the
// background, or a pattern of its own colours (or of 1-bit values that take
// the text and background colours when painted).
struct KxBrushPaint {
  UINT style = BS_SOLID;
  COLORREF colour = 0;
  int hatch = HS_HORIZONTAL;
  LONG patternWidth = 0;
  LONG patternHeight = 0;
  bool monochrome = false;        // pattern holds 0 (text colour) / 1 (background colour)
  std::vector<COLORREF> pattern;  // row-major, top row first
};

class KxGdiBrush : public KxGdiObject {
 public:
  explicit KxGdiBrush(KxBrushPaint p) : KxGdiObject(OBJ_BRUSH), paint(std::move(p)) {}
  int Describe(int bytes, void* out) const override;
  KxBrushPaint paint;
};

// A pen made by CreatePen (OBJ_PEN) or ExtCreatePen (OBJ_EXTPEN).
class KxGdiPen : public KxGdiObject {
 public:
  explicit KxGdiPen(DWORD type) : KxGdiObject(type) {}
  int Describe(int bytes, void* out) const override;

  UINT style = PS_SOLID;  // the whole style word: line style, caps, join, type
  DWORD width = 0;
  KxBrushPaint brush;  // the colour and, for geometric pens, the brush that paints the stroke
  std::vector<DWORD> userStyle;

  UINT LineStyle() const { return style & PS_STYLE_MASK; }
  bool Geometric() const { return (style & PS_TYPE_MASK) == PS_GEOMETRIC; }
};
