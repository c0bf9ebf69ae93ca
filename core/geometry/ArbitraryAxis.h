#pragma once

#include "core/geometry/Matrix.h"

// The arbitrary-axis rule shared by KxMatrix::FromExtrusion and the render
// object's ExtrusionToOcsMatrix, which differ only in their tolerances.
// out := identity; it stays so when n equals (0, 0, 1) within defaultTol in each
// component, or when n's squared length is not within unitTol of 1. Otherwise the
// object X axis is (0, 1, 0) x n when |n.x| and |n.y| are both below 1/64, else
// (0, 0, 1) x n; Y = n x X; both normalised with snapping. The columns of the
// upper 3x3 are X, Y, n: the matrix maps object coordinates to world coordinates.
void KxArbitraryAxisFrame(const KxVector& n, double defaultTol, double unitTol, KxMatrix& out);
