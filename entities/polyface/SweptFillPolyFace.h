#pragma once

// The polyface of a closed, filled entity swept along its thickness: the
// pieces of its solid fill as flat faces at the bottom and again at the
// height of the thickness, and a wall of side faces along each outline.

#include <span>

class CKxFigure;
class KxHatchFill;

// The fill is generated flat and solid (thickness 0, fill word 1 while it
// was positive, both put back however the call ends); outlines are figures
// whose object-plane sample points at curveSegments give the walls. Null
// when the fill gives no pieces (no fill provider, or no fill). The mesh
// takes the entity's pen colour and layer, the caps its fill colour, and
// is compacted and taken to the world by the entity's extrusion.
CKxFigure* KxMakeSweptFillPolyFace(CKxFigure& entity, KxHatchFill& fill, int curveSegments,
                                   std::span<CKxFigure* const> outlines);
