#pragma once

// The figure's side of its automation interfaces. kxPrimary, kxFigure and the
// eight members every entity interface carries past the type library are
// answered by CKxFigure's own members for every figure, table records and
// entities alike: whatever names an entity's class declares, these keys
// resolve to the figure (see KxMembersOf).

#include "platform/com/Dispatch.h"
#include "typelib/generated/figure.h"

class CKxFigure;
class CKxLayer;

template <class Owner>
struct KxMembersOf<kxPrimary, Owner> {
  using type = CKxFigure;
};
template <class Owner>
struct KxMembersOf<kxFigure, Owner> {
  using type = CKxFigure;
};
template <class Owner>
struct KxMembersOf<FigureExtras_Members, Owner> {
  using type = CKxFigure;
};

// The layer of a figure as kxLayer, with a reference for the caller. The
// layer table, which lives above the figures, installs it; until then a
// figure's Layer is null.
using KxLayerInterfaceProvider = IDispatch* (*)(CKxLayer* layer);
void KxSetLayerInterfaceProvider(KxLayerInterfaceProvider provider);
KxLayerInterfaceProvider KxGetLayerInterfaceProvider();
