#pragma once

// The sixteen binary raster operations: how a pen or brush value P combines
// with the pixel already there D. They work on raw pixel values (colour-table
// indices for palette depths), bit by bit, as the platform defines them.

#include "platform/gdi/GdiTypes.h"

inline constexpr int R2_BLACK = 1;         //  0
inline constexpr int R2_NOTMERGEPEN = 2;   // ~(D | P)
inline constexpr int R2_MASKNOTPEN = 3;    //  D & ~P
inline constexpr int R2_NOTCOPYPEN = 4;    // ~P
inline constexpr int R2_MASKPENNOT = 5;    //  P & ~D
inline constexpr int R2_NOT = 6;           // ~D
inline constexpr int R2_XORPEN = 7;        //  D ^ P
inline constexpr int R2_NOTMASKPEN = 8;    // ~(D & P)
inline constexpr int R2_MASKPEN = 9;       //  D & P
inline constexpr int R2_NOTXORPEN = 10;    // ~(D ^ P)
inline constexpr int R2_NOP = 11;          //  D
inline constexpr int R2_MERGENOTPEN = 12;  //  D | ~P
inline constexpr int R2_COPYPEN = 13;      //  P
inline constexpr int R2_MERGEPENNOT = 14;  //  P | ~D
inline constexpr int R2_MERGEPEN = 15;     //  D | P
inline constexpr int R2_WHITE = 16;        //  1

constexpr bool KxIsRop2(int rop) { return rop >= R2_BLACK && rop <= R2_WHITE; }

// rop - 1 is the operation's truth table: bit (2P + D) is the result for one
// pen bit P and one pixel bit D. The caller masks the result to the pixel depth.
constexpr DWORD KxApplyRop2(int rop, DWORD pen, DWORD pixel) {
  const unsigned table = static_cast<unsigned>(rop - 1);
  DWORD result = 0;
  if (table & 1u) result |= ~pen & ~pixel;
  if (table & 2u) result |= ~pen & pixel;
  if (table & 4u) result |= pen & ~pixel;
  if (table & 8u) result |= pen & pixel;
  return result;
}
