#pragma once

// The base of an automation object that is its own interface and keeps its
// own reference count (value objects, colours, palettes, section clips, the
// table collections): 1 for a new object, which belongs to its creator; the
// last Release deletes it. QueryInterface answers IUnknown, IDispatch and
// every interface of Interface's chain with the object; IDispatch answers
// from the type information.

#include "core/automation/SelfCounted.h"
#include "core/automation/TypedDispatch.h"

template <class Interface>
using KxCountedUnknown = KxSelfCounted<Interface, KxInterfaceTraits<Interface>>;

template <class Interface>
using KxCountedObject = KxTypedDispatch<KxCountedUnknown<Interface>, Interface>;
