#pragma once

// Exploding a closed entity's fill: its pattern lines become line entities.
// The render layer, which draws hatch fills, installs the provider; until
// then a fill explodes into nothing (the fill word still goes unless kept).

#include "platform/win32/Types.h"

class CKxFigure;
class CKxObject;
class CKxObList;
class KxHatchFill;

// Appends the fill's lines to out (owning appends), carrying the figure's
// common properties.
using KxFillToEntitiesProvider = void (*)(CKxFigure& figure, const KxHatchFill& fill, CKxObList& out);

void KxSetFillToEntitiesProvider(KxFillToEntitiesProvider provider);
KxFillToEntitiesProvider KxGetFillToEntitiesProvider();

// One new part of an exploded figure: it joins owner (when there is one),
// then target, each with a reference of its own; the caller keeps its own.
void KxAddExplodedPart(CKxObject& part, CKxObList* owner, CKxObList& target);

// The fill's lines, each added as above (to the figure's owner list with
// addToOwner); nothing without a document or a provider.
void KxExplodeFillLines(CKxFigure& figure, const KxHatchFill& fill, CKxObList& target, LONG addToOwner);

// The figure contract's Explode for an arc, a circle or an ellipse: nothing
// without a document; the fill's lines go to the figure's owner list (with
// addToOwner) and to target; unless keep, the fill word becomes 0 without an
// undo record. The figure itself stays.
void KxExplodeFill(CKxFigure& figure, KxHatchFill& fill, CKxObList& target, LONG keep, LONG addToOwner);
