#pragma once

// An entity's layer copied into another drawing's layer table, as a block
// import or a selection export needs it: once per name.

#include "platform/win32/Types.h"

class CKxFigure;
class CKxObList;

// The entity's layer is looked up afresh; 0 when it does not resolve or
// target is no layer table. 1 otherwise: the layer (a clone of it when
// clone is set, so that the layer stays in its own table) joins target
// unless target has a layer of that name already.
LONG KxCopyLayerInto(CKxFigure& entity, CKxObList* target, bool clone);
