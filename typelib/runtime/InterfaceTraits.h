#pragma once

// What the generator tells about each described interface, for the parts
// that implement it. KxInterfaceTraits<I> (one specialisation per interface,
// in the interface's generated header) gives:
//   kDescribed       the interface IDispatch describes the object by: its own
//                    IID, or the nearest described base's for an interface
//                    reached through the vtable only;
//   Answers(iid)     true for IUnknown, IDispatch and every interface of the
//                    chain, the answers QueryInterface gives with the part;
//   Parts<Bottom>    the generated forwarding layers of the whole chain, base
//                    first and `use`d member blocks at their place, over a
//                    bottom that does IUnknown and IDispatch.

#include "platform/com/Guid.h"

template <class Interface>
struct KxInterfaceTraits;

// The class whose members answer the interface (or members block) Key for
// a part owned by Owner: Owner itself unless a specialisation names one of
// its bases. The figure names itself for kxPrimary and kxFigure, so that
// every entity answers them with the figure's one behaviour, whatever names
// the entity's own class declares.
template <class Key, class Owner>
struct KxMembersOf {
  using type = Owner;
};
