#include "render/draw/DrawList.h"

// Draws nothing until the dispatcher lands: the entry links for its callers.
int KxDraw::DrawFigureList(KxgeoRender* /*render*/, CKxObList* /*list*/, int* count, CKxInsert* /*insert*/,
                           int /*limit*/, bool /*testExtents*/, bool /*interruptible*/, double* /*lastTick*/,
                           HDC /*target*/, int /*redrawKind*/) {
  return count ? *count : 0;
}
