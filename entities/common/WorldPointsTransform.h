#pragma once

// What a transformation does to the common properties of an entity: the
// extrusion follows the matrix, the thickness scales along it, the pen width
// only under a scale that is the same in x and y, and the extended
// properties follow. The entity moves its own points. No undo record: the
// caller recorded the entity once before the change.

#include "core/geometry/Matrix.h"

class CKxFigure;
struct KxEcsFrame;

// frame: m's object-plane decomposition for the figure's extrusion
// (KxCalcEcsPoints), as an entity with angles of its own works it out.
void KxTransformFigureFrame(CKxFigure& figure, const KxEcsFrame& frame, const KxMatrix& m, int flag);

// For an entity whose geometry is world points (a line, a point).
void KxTransformWorldPointsFrame(CKxFigure& figure, const KxMatrix& m, int flag);
