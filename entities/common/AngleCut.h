#pragma once

// The last step of breaking an entity that runs from a start to an end
// angle (arc, ellipse) at the angles a1 and a2, once the kind has worked out
// which part stays.

#include "core/figure/Figure.h"

enum class KxAngleCut {
  kErase,       // the points cover it whole: it goes
  kFromSecond,  // it starts at a2
  kToFirst,     // it ends at a1
  kBetween,     // it runs from a2 to a1 (a whole one broken open)
  kSplit,       // it ends at a1, and a clone of it from a2 on is the new entity
};

// Erased: thisEntity becomes null. Otherwise the undo record is written
// first and the entity (and the clone) updated after. True in every case.
template <class Kind>
bool KxCutAngles(Kind& kind, double Kind::*start, double Kind::*end, KxAngleCut cut, double a1, double a2,
                 CKxFigure*& thisEntity, CKxFigure*& newEntity) {
  if (cut == KxAngleCut::kErase) {
    kind.Erase();
    thisEntity = nullptr;
    return true;
  }
  kind.RecordModification();
  switch (cut) {
    case KxAngleCut::kFromSecond:
      kind.*start = a2;
      break;
    case KxAngleCut::kBetween:
      kind.*start = a2;
      kind.*end = a1;
      break;
    case KxAngleCut::kSplit: {
      auto* rest = static_cast<Kind*>(kind.Clone());
      rest->*start = a2;
      rest->Update();
      newEntity = rest;
      kind.*end = a1;
      break;
    }
    case KxAngleCut::kToFirst:
      kind.*end = a1;
      break;
    case KxAngleCut::kErase:  // gone above
      break;
  }
  kind.Update();
  return true;
}
