#pragma once

// The ternary raster operations of the blits: how a pattern P (the brush), a
// source S and the destination D combine, bit by bit. Bits 16-23 of a code are
// its truth table: bit (4P + 2S + D) is the result for those three bits.

#include "platform/gdi/GdiTypes.h"

inline constexpr DWORD SRCCOPY = 0x00CC0020;
inline constexpr DWORD SRCPAINT = 0x00EE0086;
inline constexpr DWORD SRCAND = 0x008800C6;
inline constexpr DWORD SRCINVERT = 0x00660046;
inline constexpr DWORD SRCERASE = 0x00440328;
inline constexpr DWORD NOTSRCCOPY = 0x00330008;
inline constexpr DWORD NOTSRCERASE = 0x001100A6;
inline constexpr DWORD MERGECOPY = 0x00C000CA;
inline constexpr DWORD MERGEPAINT = 0x00BB0226;
inline constexpr DWORD PATCOPY = 0x00F00021;
inline constexpr DWORD PATPAINT = 0x00FB0A09;
inline constexpr DWORD PATINVERT = 0x005A0049;
inline constexpr DWORD DSTINVERT = 0x00550009;
inline constexpr DWORD BLACKNESS = 0x00000042;
inline constexpr DWORD WHITENESS = 0x00FF0062;

constexpr BYTE KxRopTable(DWORD rop) { return static_cast<BYTE>(rop >> 16); }

// Whether the result depends on the source, the pattern, the destination.
constexpr bool KxRopUsesSource(DWORD rop) {
  const BYTE t = KxRopTable(rop);
  return ((t >> 2) & 0x33) != (t & 0x33);
}
constexpr bool KxRopUsesPattern(DWORD rop) {
  const BYTE t = KxRopTable(rop);
  return ((t >> 4) & 0x0F) != (t & 0x0F);
}
constexpr bool KxRopUsesDestination(DWORD rop) {
  const BYTE t = KxRopTable(rop);
  return ((t >> 1) & 0x55) != (t & 0x55);
}

// The caller masks the result to the pixel depth.
constexpr DWORD KxApplyRop3(DWORD rop, DWORD pattern, DWORD source, DWORD destination) {
  const BYTE t = KxRopTable(rop);
  DWORD result = 0;
  for (int i = 0; i < 8; ++i) {
    if ((t & (1u << i)) == 0) continue;
    const DWORD p = (i & 4) ? pattern : ~pattern;
    const DWORD s = (i & 2) ? source : ~source;
    const DWORD d = (i & 1) ? destination : ~destination;
    result |= p & s & d;
  }
  return result;
}

static_assert(KxApplyRop3(SRCCOPY, 0, 0x1234, 0xFFFF) == 0x1234);
static_assert((KxApplyRop3(SRCINVERT, 0, 0x0F0F, 0x00FF) & 0xFFFF) == 0x0FF0);
static_assert(KxRopUsesSource(SRCAND) && !KxRopUsesSource(PATCOPY) && !KxRopUsesDestination(SRCCOPY));
static_assert(KxRopUsesPattern(PATCOPY) && !KxRopUsesPattern(SRCPAINT) && KxRopUsesDestination(DSTINVERT));
