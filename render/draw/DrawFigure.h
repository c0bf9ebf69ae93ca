#pragma once

// The per-figure dispatcher: one figure of any kind into a render object,
// or, in the two pick modes, tested against the render's view window
// without painting. It settles the figure's visibility, the host's right to
// cancel (the draw events), the pen (colour, line type, width, line-type
// scale), the highlight and the pick record before the kind's own drawing.

#include <cstdint>
#include <optional>

#include "platform/gdi/GdiTypes.h"

class CKxFigure;
class CKxInsert;
class CKxObject;
class KxgeoRender;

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

// The plain-line road of one list walk: while the walk's conditions allow
// it, a plain line (a line of the silent document with only the common
// fields) is drawn as DrawFigureInWalk draws it, without asking again
// what holds for the whole walk. Any figure the general road draws may
// change that, so the walk reopens the road after each.
class PlainLineRoad {
 public:
  PlainLineRoad(KxgeoRender& render, const CKxInsert* insert, int limit, std::uint64_t walk);
  // Asks the walk's conditions again.
  void Reopen();
  // DrawFigureInWalk's result for a list member when the road is open and
  // the member is a plain line; nothing (and nothing done) otherwise.
  std::optional<int> Draw(CKxObject& member, int* count, bool testExtents);

 private:
  KxgeoRender& m_render;
  const CKxInsert* m_insert;
  int m_limit;
  std::uint64_t m_walk;
  bool m_open = false;
  double m_pixelSize = 0.0;
};

}  // namespace KxDraw
