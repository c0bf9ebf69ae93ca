#pragma once

// What every entity's IntersectWith shares: the object-plane test, the option
// rule and the hand-over of a kind it does not cross itself to the other
// figure, roles exchanged.

#include <vector>

#include "core/geometry/DoublePoint.h"

class CKxFigure;

// Figures cross only in one object plane: their extrusions equal within 1e-8.
bool KxShareObjectPlane(const CKxFigure& self, const CKxFigure& other);

// The KxConstInters rule: 0 needs both figures, 1 the other's, 2 this
// one's, 3 neither; any other option keeps nothing.
bool KxIntersectAccepts(int mode, bool onThis, bool onOther);

// other's IntersectWith with self as its other figure, options 1 and 2
// exchanged, the swapped flag inverted and last flag 0. False when other has
// no crossings, or when kinds that each hand the work on have done so too
// often in one chain.
bool KxHandIntersectOver(CKxFigure& self, CKxFigure& other, int mode, std::vector<CKxDoublePoint>& points, int testFlag,
                         bool swapped);
