#pragma once

// The box of an entity worked out in the object plane of its extrusion,
// widened for the figure's thickness and pen width before it is taken back
// to world coordinates.

#include <utility>

#include "core/figure/Figure.h"
#include "core/geometry/Extents.h"
#include "core/geometry/Matrix.h"

// Every side moved out by by.
void KxGrowBox(C_extents& box, double by);

// box, built in figure's object plane: along the object z axis by the
// thickness (downwards when it is negative), then half the pen width on
// every side.
void KxWidenObjectBox(const CKxFigure& figure, C_extents& box);

// The box fill makes in figure's object plane (fill gets the world-to-object
// matrix and the empty box), widened as above and taken back to world
// coordinates.
template <class Fill>
C_extents KxObjectPlaneBox(const CKxFigure& figure, Fill&& fill) {
  // The default extrusion's frame is the identity: no matrix to invert and
  // nothing to take back.
  const bool plain = figure.HasDefaultExtrusion();
  KxMatrix toWorld;
  KxMatrix toObject;
  if (!plain) {
    KxMatrix::FromExtrusion(figure.GetExtrusion(), toWorld);
    KxMatrix::Invert(toWorld, toObject);
  }
  C_extents box;
  fill(std::as_const(toObject), box);
  KxWidenObjectBox(figure, box);
  if (!plain) C_extents::Transform(box, toWorld);
  return box;
}
