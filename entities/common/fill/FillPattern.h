#pragma once

// The drawing unit's generation of a closed entity's fill as separate
// entities, without drawing: hatch lines as lines, solid areas as closed,
// solid-filled four-vertex polylines in the entity's object plane. The
// render layer installs the provider; until then a fill yields nothing.

class CKxFigure;
class CKxObList;

// Appends the entities to out (owning appends). precision: the pixel size
// (0 for none); minimumLength: the shortest dash kept; resolution: the
// curve-segment count. 0 for no fill, -1 for fills it does not convert,
// 1 otherwise.
using KxFillPatternProvider = int (*)(double precision, double minimumLength, int resolution, CKxFigure& figure,
                                      CKxObList& out);

void KxSetFillPatternProvider(KxFillPatternProvider provider);
KxFillPatternProvider KxGetFillPatternProvider();
