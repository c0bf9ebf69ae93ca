#include "entities/polyline/PolyLine.h"

// replaced by the break
bool CKxPolyLine::Break(CKxFigure*& /*thisEntity*/, const KxPoint3d& /*p1*/, const KxPoint3d& /*p2*/,
                        CKxFigure*& newEntity) {
  newEntity = nullptr;
  return false;
}
