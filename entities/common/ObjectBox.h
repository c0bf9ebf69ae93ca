#pragma once

// The box of an entity worked out in the object plane of its extrusion,
// widened for the figure's thickness and pen width before it is taken back
// to world coordinates.

#include <algorithm>

#include "core/geometry/Extents.h"
#include "core/geometry/Matrix.h"

class CKxFigure;

// box, built in figure's object plane: along the object z axis by the
// thickness (downwards when it is negative), then half the pen width on
// every side.
void KxWidenObjectBox(const CKxFigure& figure, C_extents& box);
// The same for a thickness and a pen width already read.
inline void KxWidenBox(C_extents& box, double thickness, double penWidth) {
  box.minZ = std::min(box.minZ, box.minZ + thickness);
  box.maxZ = std::max(box.maxZ, box.maxZ + thickness);
  C_extents::Grow(box, penWidth / 2.0);
}

// The rest of an entity's GetExtents for an object-plane box: widened as
// above and, in a document, by the reach of the line-type pattern; taken to
// world through toWorld (figure's extrusion frame: not applied for the
// default extrusion, whose frame is the identity), kept as the figure's clean cached box and copied
// into out. 0 when the box is empty.
// The matrices of figure's extrusion. The default extrusion's frame is the
// identity the matrices are made as: nothing is built or inverted.
void KxExtrusionFrame(const CKxFigure& figure, KxMatrix& toWorld, KxMatrix& toObject);

int KxFinishObjectBox(const CKxFigure& figure, C_extents box, const KxMatrix& toWorld, C_extents& cached,
                      C_extents& out);
// Whether KxFinishObjectBox reads nothing but the figure and its drawing's
// settings (CKxFigure::MeasuresAlone): not while a host's line-type pattern
// provider is installed, which need not be safe to call on several threads.
bool KxObjectBoxMeasuresAlone();

// The rest of the GetExtents of an entity made of world points alone (a 3D
// face, a mesh) for the points' box: grown by half the pen width on every
// side (thickness and extrusion play no part), kept as the figure's cached
// box and copied into out. 0 when the box is empty.
int KxFinishWorldPointsBox(const CKxFigure& figure, C_extents box, C_extents& cached, C_extents& out);
