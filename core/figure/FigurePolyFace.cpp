/*
 * Keeps the one installed mesh builder and passes each figure's polyface request to it, or gives
 * null without one.
 */
#include "core/figure/FigurePolyFace.h"

#include "core/figure/Figure.h"

namespace {

KxPolyFaceBuilder g_builder = nullptr;

}  // namespace

void KxSetPolyFaceBuilder(KxPolyFaceBuilder builder) { g_builder = builder; }

KxPolyFaceBuilder KxGetPolyFaceBuilder() { return g_builder; }

CKxFigure* CKxFigure::GetPolyFace(int curveResolution) {
  return g_builder ? g_builder(*this, curveResolution) : nullptr;
}
