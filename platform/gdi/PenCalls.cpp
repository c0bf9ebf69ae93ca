#include "platform/gdi/PenCalls.h"

#include "platform/gdi/BitmapCalls.h"
#include "platform/gdi/dib/DibPixels.h"

#include <cstdlib>

namespace {

inline constexpr DWORD kMaxUserStyles = 16;

HBRUSH InsertBrush(KxBrushPaint paint) { return KxInsertGdiObject(std::make_unique<KxGdiBrush>(std::move(paint))); }

KxBrushPaint Solid(COLORREF colour) {
  KxBrushPaint paint;
  paint.style = BS_SOLID;
  paint.colour = colour;
  return paint;
}

std::optional<KxBrushPaint> HatchPaint(int hatch, COLORREF colour) {
  if (hatch < HS_HORIZONTAL || hatch > HS_DIAGCROSS) return std::nullopt;
  KxBrushPaint paint;
  paint.style = BS_HATCHED;
  paint.colour = colour;
  paint.hatch = hatch;
  return paint;
}

// The pixels of a bitmap as a brush pattern, top row first.
std::optional<KxBrushPaint> PatternOf(const KxDibLayout& layout, void* bits) {
  if (bits == nullptr || layout.width <= 0 || layout.height <= 0 || layout.width > kKxMaxPatternSide ||
      layout.height > kKxMaxPatternSide || (layout.compression != BI_RGB && layout.compression != BI_BITFIELDS))
    return std::nullopt;
  KxBrushPaint paint;
  paint.style = BS_PATTERN;
  paint.patternWidth = layout.width;
  paint.patternHeight = layout.height;
  paint.monochrome = layout.bitCount == 1;
  paint.pattern.reserve(static_cast<size_t>(layout.width) * static_cast<size_t>(layout.height));
  const KxDibPixels pixels(layout, bits);
  for (LONG y = 0; y < layout.height; ++y)
    for (LONG x = 0; x < layout.width; ++x)
      paint.pattern.push_back(paint.monochrome ? pixels.Raw(x, y) : pixels.Colour(x, y));
  return paint;
}

std::optional<KxBrushPaint> PaintOf(const LOGBRUSH& brush) {
  switch (brush.lbStyle) {
    case BS_SOLID:
      return Solid(brush.lbColor);
    case BS_NULL: {
      KxBrushPaint paint;
      paint.style = BS_NULL;
      return paint;
    }
    case BS_HATCHED:
      return HatchPaint(static_cast<int>(brush.lbHatch), brush.lbColor);
    case BS_PATTERN: {
      const auto* bitmap = KxFindGdiObject<KxGdiBitmap>(reinterpret_cast<HGDIOBJ>(brush.lbHatch));
      if (bitmap == nullptr || bitmap->layout == nullptr) return std::nullopt;
      return PatternOf(*bitmap->layout, bitmap->bits);
    }
    default:
      return std::nullopt;
  }
}

}  // namespace

HPEN CreatePen(int style, int width, COLORREF colour) {
  if (style < static_cast<int>(PS_SOLID) || style > static_cast<int>(PS_INSIDEFRAME)) return nullptr;
  const DWORD w = static_cast<DWORD>(std::abs(static_cast<long>(width)));
  auto pen = std::make_unique<KxGdiPen>(OBJ_PEN);
  pen->style = static_cast<UINT>(style);
  pen->width = w;
  pen->brush = Solid(colour);
  return KxInsertGdiObject(std::move(pen));
}

HPEN CreatePenIndirect(const LOGPEN* pen) {
  if (pen == nullptr) return nullptr;
  return CreatePen(static_cast<int>(pen->lopnStyle), pen->lopnWidth.x, pen->lopnColor);
}

HPEN ExtCreatePen(DWORD style, DWORD width, const LOGBRUSH* brush, DWORD styleCount, const DWORD* styles) {
  if (brush == nullptr) return nullptr;
  const UINT lineStyle = style & PS_STYLE_MASK;
  const UINT type = style & PS_TYPE_MASK;
  const UINT cap = style & PS_ENDCAP_MASK;
  const UINT join = style & PS_JOIN_MASK;
  if (type != PS_COSMETIC && type != PS_GEOMETRIC) return nullptr;
  if (lineStyle > PS_ALTERNATE || cap > PS_ENDCAP_FLAT || join > PS_JOIN_MITER) return nullptr;
  if ((style & ~(PS_STYLE_MASK | PS_ENDCAP_MASK | PS_JOIN_MASK | PS_TYPE_MASK)) != 0) return nullptr;
  if (type == PS_COSMETIC && (width != 1 || brush->lbStyle != BS_SOLID)) return nullptr;
  if (type == PS_GEOMETRIC && lineStyle == PS_ALTERNATE) return nullptr;
  if (lineStyle == PS_USERSTYLE) {
    if (styleCount == 0 || styleCount > kMaxUserStyles || styles == nullptr) return nullptr;
  } else if (styleCount != 0 || styles != nullptr) {
    return nullptr;
  }
  auto paint = PaintOf(*brush);
  if (!paint) return nullptr;
  auto pen = std::make_unique<KxGdiPen>(OBJ_EXTPEN);
  pen->style = style;
  pen->width = width;
  pen->brush = std::move(*paint);
  if (lineStyle == PS_USERSTYLE) {
    DWORD total = 0;
    for (DWORD i = 0; i < styleCount; ++i) {
      if (styles[i] > 0xFFFF) return nullptr;  // keeps every sum of lengths far from overflow
      total += styles[i];
    }
    if (total == 0) return nullptr;
    pen->userStyle.assign(styles, styles + styleCount);
  }
  return KxInsertGdiObject(std::move(pen));
}

HBRUSH CreateSolidBrush(COLORREF colour) { return InsertBrush(Solid(colour)); }

HBRUSH CreateHatchBrush(int hatch, COLORREF colour) {
  auto paint = HatchPaint(hatch, colour);
  return paint ? InsertBrush(std::move(*paint)) : nullptr;
}

HBRUSH CreateBrushIndirect(const LOGBRUSH* brush) {
  if (brush == nullptr) return nullptr;
  auto paint = PaintOf(*brush);
  return paint ? InsertBrush(std::move(*paint)) : nullptr;
}

HBRUSH CreatePatternBrush(HBITMAP bitmap) {
  LOGBRUSH brush{BS_PATTERN, 0, reinterpret_cast<ULONG_PTR>(bitmap)};
  return CreateBrushIndirect(&brush);
}

HBRUSH CreateDIBPatternBrushPt(const void* packedDib, UINT usage) {
  if (packedDib == nullptr || usage != DIB_RGB_COLORS) return nullptr;
  const auto* info = static_cast<const BITMAPINFO*>(packedDib);
  // The caller vouches for a whole packed DIB; its header says how long it is.
  const size_t infoBytes = KxDibInfoBytes(info);
  if (infoBytes == 0) return nullptr;
  const auto layout = KxDibLayoutOf(info, infoBytes);
  if (!layout) return nullptr;
  auto* bits = const_cast<BYTE*>(static_cast<const BYTE*>(packedDib) + layout->headerBytes);
  auto paint = PatternOf(*layout, bits);
  if (!paint) return nullptr;
  paint->style = BS_DIBPATTERN;
  return InsertBrush(std::move(*paint));
}
