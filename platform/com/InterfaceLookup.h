#pragma once

// The one road from an interface pointer a client handed in to the object of
// this module behind it: the pointer is asked for the interface, and find
// turns the answer (borrowed for the call) into the object, or null for one
// that is not a live object of this module. Null too for a null pointer and
// for a pointer that does not answer. No reference is kept.

#include <utility>

#include "platform/com/Unknown.h"

template <class Interface, class Find>
auto KxFindByInterface(IUnknown* candidate, REFIID iid, Find find) -> decltype(find(std::declval<Interface*>())) {
  if (candidate == nullptr) return nullptr;
  Interface* asked = nullptr;
  if (FAILED(candidate->QueryInterface(iid, reinterpret_cast<void**>(&asked))) || asked == nullptr) return nullptr;
  auto found = find(asked);
  asked->Release();
  return found;
}
