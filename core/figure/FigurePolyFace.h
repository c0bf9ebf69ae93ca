#pragma once

// The generic polyface of a figure: the solid its outline sweeps along the
// thickness. The mesh class and the fills live in the entity layer, which
// installs the builder at start-up; until then a figure gives no mesh.

class CKxFigure;

// A new free mesh (one reference, the caller's), or null.
using KxPolyFaceBuilder = CKxFigure* (*)(CKxFigure& figure, int curveResolution);

void KxSetPolyFaceBuilder(KxPolyFaceBuilder builder);
KxPolyFaceBuilder KxGetPolyFaceBuilder();
