#pragma once

// The one shape of an entity's client setters for its geometry: a value
// that is not finite (or a VARIANT that is no point) is refused before the
// undo record is written; an accepted one is stored after it. The document
// is marked modified either way.

#include <cmath>

#include "core/figure/Figure.h"
#include "core/geometry/Point3d.h"
#include "core/variant/VariantPoints.h"
#include "platform/com/Variant.h"

template <class Store>
void KxSetFinite(CKxFigure& figure, double value, Store store) {
  if (std::isfinite(value)) {
    figure.RecordModification();
    store(value);
  }
  figure.MarkModified();
}

template <class Store>
void KxSetFinitePoint(CKxFigure& figure, const VARIANT& point, Store store) {
  if (KxPoint3d value;
      VariantToPoint(point, value) && std::isfinite(value.x) && std::isfinite(value.y) && std::isfinite(value.z)) {
    figure.RecordModification();
    store(value);
  }
  figure.MarkModified();
}
