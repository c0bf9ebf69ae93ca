/*
 * Passes the live boundaries, as plain figures, together with the hatch's fill to
 * KxMakeSweptFillPolyFace and returns its result unchanged, null included.
 */
#include <vector>

#include "entities/polyface/SweptFillPolyFace.h"
#include "entities/polyhatch/PolyHatch.h"
#include "entities/polyline/PolyLine.h"

CKxFigure* CKxPolyHatch::GetPolyFace(int curveResolution) {
  const std::vector<CKxPolyLine*> boundaries = GetBoundaries();
  const std::vector<CKxFigure*> outlines(boundaries.begin(), boundaries.end());
  return KxMakeSweptFillPolyFace(*this, Fill(), curveResolution, outlines);
}
