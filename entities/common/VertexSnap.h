#pragma once

// The snap to the vertex under the cursor (mode 32768 alone): only with a
// view, whose pixel size and the control's pick box give the tolerance.

#include <span>

#include "core/geometry/Matrix.h"
#include "core/geometry/Point3d.h"
#include "core/geometry/PointList.h"

class KxFigureControl;

inline constexpr int kKxVertexSnapMode = 32768;
inline constexpr int kKxVertexSnapKind = 1024;

// The first of the candidates (world points) that, taken through view,
// lies within half the pick box of pick in x and in y (bounds included) is
// appended tagged kKxVertexSnapKind. False without a control (the
// figure's), its view or such a candidate.
bool KxSnapVertexUnderCursor(const KxFigureControl* control, const KxMatrix& view, const KxPoint3d& pick,
                             std::span<const KxPoint3d> candidates, PointList& points);
