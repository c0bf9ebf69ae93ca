#pragma once

// The per-figure dispatcher: one figure of any kind into a render object,
// or, in the two pick modes, tested against the render's view window
// without painting. It settles the figure's visibility, the host's right to
// cancel (the draw events), the pen (colour, line type, width, line-type
// scale), the highlight and the pick record before the kind's own drawing.

#include <cstdint>

#include "platform/gdi/GdiTypes.h"

class CKxFigure;
class CKxInsert;
class KxgeoRender;
struct KxDrawSettled;

namespace KxDraw {

// The list drawer's arguments (DrawList.h) with the figure in place of the
// list. 0 when the figure was refused (null render, erased or invisible,
// out of view with testExtents, cancelled by the host); with a positive
// limit already reached 1 when count is positive, else 0; otherwise 1 in the
// drawing modes and, in the pick modes, whether the figure was hit.
int DrawFigure(KxgeoRender* render, CKxFigure* figure, int* count, CKxInsert* insert, int limit, bool testExtents,
               bool interruptible, double* lastTick, HDC target, int redrawKind);
// The same for a figure of the list drawer's walk of the render's memo
// (KxDrawMemo; 0 for none), which settles repeated layers and fields once.
int DrawFigureInWalk(KxgeoRender* render, CKxFigure* figure, int* count, CKxInsert* insert, int limit, bool testExtents,
                     bool interruptible, double* lastTick, HDC target, int redrawKind, std::uint64_t walk);

// The smallest line-type scale a render takes from a figure.
inline constexpr double kMinLineTypeScale = 1e-6;

// What the walk's memo (KxDrawMemo) has settled for figure drawn through
// insert, worked out by the full rules and stored when it has nothing yet.
const KxDrawSettled& SettleInWalk(KxgeoRender& render, CKxFigure& figure, const CKxInsert* insert, std::uint64_t walk);

}  // namespace KxDraw
