#pragma once

// The base of an automation object that is its own interface and keeps its
// own reference count (value objects, colours, palettes, section clips, the
// table collections): 1 for a new object, which belongs to its creator; the
// last Release deletes it. QueryInterface answers IUnknown, IDispatch and
// every interface of Interface's chain with the object; IDispatch answers
// from the type information.

#include "core/automation/TypedDispatch.h"
#include "platform/com/RefCounted.h"

template <class Interface>
class KxCountedUnknown : public KxRefCounted<KxCountedUnknown<Interface>, Interface> {
 public:
  IUnknown* AnswerFor(REFIID riid) noexcept {
    return KxInterfaceTraits<Interface>::Answers(riid) ? static_cast<Interface*>(this) : nullptr;
  }

 protected:
  ~KxCountedUnknown() override = default;
};

template <class Interface>
using KxCountedObject = KxTypedDispatch<KxCountedUnknown<Interface>, Interface>;
