#pragma once

// The list drawer: every live figure of one entity list, in list order,
// through the per-figure dispatcher into one render object. Every full
// redraw goes through it (view paint, the document drawing a layout into a
// device, drag feedback, and the nested lists of inserts, dimensions and
// viewports). A long redraw stays responsive: after each figure it may give
// way to waiting input, and it copies the partly drawn back buffer to the
// window at least every 800 ms.

#include "platform/gdi/GdiTypes.h"

class CKxInsert;
class CKxObList;
class KxgeoRender;

namespace KxDraw {

// What the redrawKind argument says to viewports and attribute lists.
inline constexpr int kRedrawOrdinary = 0;
inline constexpr int kRedrawAttributes = 1;
inline constexpr int kRedrawViewportPan = 2;

// count: the running number of drawn figures, shared by every nested list of
// one draw. insert: the insert whose block or attributes are drawn (null at
// top level). limit: when positive, nothing is drawn once count reaches it.
// testExtents: a figure is drawn only when its box overlaps the view.
// interruptible: waiting input other than WM_TIMER ends the draw.
// lastTick: the caller's cell of the last partial copy or interruption, in
// milliseconds (null: no timing). target: the window receiving the partial
// copies (null: none). redrawKind: passed on to every figure.
//
// Drawing modes: -1 when the draw was interrupted (here or nested), else
// count after the list. Pick modes: 1 when the render's hit flag is set,
// else 0. A null list gives 0; a positive limit already reached gives 1
// when count is positive, else 0.
int DrawFigureList(KxgeoRender* render, CKxObList* list, int* count, CKxInsert* insert, int limit, bool testExtents,
                   bool interruptible, double* lastTick, HDC target, int redrawKind);

}  // namespace KxDraw
