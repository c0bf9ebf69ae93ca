#pragma once

// The generic polyface of every figure, which the entity layer installs as
// the figure's builder: the figure's outline (a line's two end points, any
// other figure's sample points) swept along its thickness, with caps when
// the figure's kind is filled, as a compacted free mesh.

class CKxFigure;
class kxCmEntityColor;

// The builder of KxSetPolyFaceBuilder: null for fewer than 2 outline points.
CKxFigure* KxMakeFigurePolyFace(CKxFigure& figure, int curveResolution);

// The colour index a figure's colour is drawn with: by layer through the
// figure's layer, a true colour matched in its palette (the current one
// without its own); by block gives 256.
int KxDrawnColorIndex(const CKxFigure& figure, const kxCmEntityColor& colour);
