#pragma once

// The box of one pattern length of a figure's effective line type drawn
// along the x axis (pen style resolved through by-block and by-layer). The
// render layer, which draws line types, installs the provider; until then no
// pattern widens an entity's extents.

#include "core/geometry/Extents.h"

class CKxFigure;

// False when the line type gives no box.
using KxLineTypePatternBoxProvider = bool (*)(const CKxFigure& figure, C_extents& box);

void KxSetLineTypePatternBoxProvider(KxLineTypePatternBoxProvider provider);
KxLineTypePatternBoxProvider KxGetLineTypePatternBoxProvider();

// How far the pattern reaches off the line's axis (the larger of |min y| and
// |max y| of its box), or 0 when there is no provider or no box.
double KxLineTypePatternHalfWidth(const CKxFigure& figure);
