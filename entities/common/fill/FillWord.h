#pragma once

// The fill word of closed entities: a KxConstFill base value plus two display
// flags, which survive every change of the base value.

#include "platform/win32/Types.h"
#include "typelib/generated/fill_constants.h"

// The boundary is not drawn (ShowBoundary is its negation).
inline constexpr WORD kKxFillBoundaryHidden = 64;
// The pattern lines are drawn with the renderer's second method.
inline constexpr WORD kKxFillPatternMethod2 = 1024;

inline constexpr WORD kKxFillFlags = kKxFillBoundaryHidden | kKxFillPatternMethod2;

// The word without its two flags.
constexpr WORD KxFillBase(WORD word) { return static_cast<WORD>(word & ~kKxFillFlags); }
