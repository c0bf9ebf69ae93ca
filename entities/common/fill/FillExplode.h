#pragma once

// Exploding a closed entity's fill: its pattern lines become line entities.
// The render layer, which draws hatch fills, installs the provider; until
// then a fill explodes into nothing (the fill word still goes unless kept).

#include "platform/win32/Types.h"

class CKxFigure;
class CKxObList;
class KxHatchFill;

// Appends the fill's lines to out (owning appends), carrying the figure's
// common properties.
using KxFillToEntitiesProvider = void (*)(CKxFigure& figure, const KxHatchFill& fill, CKxObList& out);

void KxSetFillToEntitiesProvider(KxFillToEntitiesProvider provider);
KxFillToEntitiesProvider KxGetFillToEntitiesProvider();

// The figure contract's Explode for an arc, a circle or an ellipse: nothing
// without a document; the fill's lines go to the figure's owner list (with
// addToOwner) and to target; unless keep, the fill word becomes 0 without an
// undo record. The figure itself stays.
void KxExplodeFill(CKxFigure& figure, KxHatchFill& fill, CKxObList& target, LONG keep, LONG addToOwner);
