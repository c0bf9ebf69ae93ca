#pragma once

// The one shape of an entity's client setters for its geometry: a value
// that is not finite (or a VARIANT that is no point) is refused before the
// undo record is written; an accepted one is stored after it. The document
// is marked modified either way. True when the value was taken.

#include <cmath>

#include "core/figure/Figure.h"
#include "core/figure/RecordedChange.h"
#include "core/geometry/Point3d.h"
#include "core/variant/VariantPoints.h"
#include "platform/com/Variant.h"

// The shape itself: an accepted value is stored after the undo record.
template <class Value, class Store>
bool KxSetAccepted(CKxFigure& figure, bool accepted, const Value& value, Store store) {
  if (!accepted) {
    figure.MarkModified();
    return false;
  }
  KxRecordedChange(figure, [&] { store(value); });
  return true;
}

template <class Store>
bool KxSetFinite(CKxFigure& figure, double value, Store store) {
  return KxSetAccepted(figure, std::isfinite(value), value, store);
}

template <class Store>
bool KxSetFinitePoint(CKxFigure& figure, const VARIANT& point, Store store) {
  KxPoint3d value;
  const bool accepted =
      VariantToPoint(point, value) && std::isfinite(value.x) && std::isfinite(value.y) && std::isfinite(value.z);
  return KxSetAccepted(figure, accepted, value, store);
}

// Any point the VARIANT holds, finite or not (the line's ends, the point's
// position).
template <class Store>
bool KxSetAnyPoint(CKxFigure& figure, const VARIANT& point, Store store) {
  KxPoint3d value;
  const bool accepted = VariantToPoint(point, value);
  return KxSetAccepted(figure, accepted, value, store);
}
