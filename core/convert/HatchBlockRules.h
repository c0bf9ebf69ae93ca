#pragma once
// The rules around the blocks that carry a figure's hatch as separate
// entities: the name prefix, which figures give none in the "fill only" mode,
// and which figure kinds lose their own fill once their hatch has a block.

#include "platform/mfc/String.h"
#include "platform/win32/Types.h"

// The prefix of a hatch block's name and the name of the extended property
// (group code 1071, value 1) that marks the inserts of hatch blocks.
inline constexpr const char16_t* kKxHatchBlockPrefix = u"KXHATCH_";
inline constexpr WORD kKxHatchMarkCode = 1071;

// The given prefix, or "KXHATCH_" for an empty one.
CString KxHatchBlockPrefix(const CString& prefix);

// Mode 1 leaves out polylines without fill and polylines of exactly 4 vertices.
bool KxHatchBlockRefused(int mode, DWORD typeCode, int fillMode, int vertexCount);

// Arcs, circles, polylines, ellipses, rectangles and polyhatches.
bool KxHatchBlockTakesOverFill(DWORD typeCode);

// Pixel sizes this close to 0 count as 0 when the hatch is generated.
double KxHatchPixelSize(double viewPixelSize);
