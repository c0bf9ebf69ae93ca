#pragma once

// A shape-font glyph exploded into polylines: each pen-down run of the glyph
// becomes one polyline whose arcs are bulges, mapped into the world by m.

#include "annotation/shapefonts/ShapeGlyphEngine.h"
#include "core/geometry/Matrix.h"

class CKxObList;

// Appends the polylines to list (which takes them) and advances the origin
// past the glyph, as drawing it would.
void KxExplodeShapeGlyph(CKxObList& list, const KxMatrix& m, const ShxFont* font, const ShxGlyph& glyph,
                         ShxPenState& pen, ShxPoint& origin, double factor);
