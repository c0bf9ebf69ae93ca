#pragma once

// How geometric transformations act on extended-property values.

#include <optional>

#include "core/geometry/Matrix.h"
#include "core/xproperty/XValue.h"

// The value after m (CKxXProperty::TransformBy): world positions are moved by
// m, displacements unless m is a pure translation, directions only when m
// turns about Z; distances and scale factors are multiplied by m's X scale.
// None when the value does not change (another code, or the identity).
std::optional<KxXValue> KxXTransformValue(const KxXValue& value, const KxMatrix& m);

// The plane rotation rz (in [0, 2pi)) and X scale sx of m, decomposed as for an
// entity whose extrusion is (0, 0, 1).
void KxXDecomposeRotationScale(const KxMatrix& m, double& rz, double& sx);

// The matrices of Move, Rotate and Scale, the first-named step applied first.
KxMatrix KxXMoveMatrix(const KxPoint3d& from, const KxPoint3d& to);
KxMatrix KxXRotateMatrix(const KxPoint3d& base, double angle);
// None when sx or sy is exactly 0.
std::optional<KxMatrix> KxXScaleMatrix(const KxPoint3d& base, double sx, double sy, double sz, double angle);
