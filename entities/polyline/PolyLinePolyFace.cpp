// The polyline's polyface: its solid fill swept along its thickness, with
// its outline as the wall. A polyline whose fill gives no pieces gets the
// generic polyface of every figure.

#include "entities/polyface/SweptFillPolyFace.h"
#include "entities/polyline/PolyLine.h"

CKxFigure* CKxPolyLine::GetPolyFace(int curveSegments) {
  CKxFigure* const outline[] = {this};
  if (CKxFigure* mesh = KxMakeSweptFillPolyFace(*this, Fill(), curveSegments, outline)) return mesh;
  return CKxFigure::GetPolyFace(curveSegments);
}
