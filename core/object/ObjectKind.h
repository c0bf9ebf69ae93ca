#pragma once

// The run-time class test of the object tree as a cast: the object as a T
// when its class is T or derives from it, else null (and null for null).
// For the classes of the tree; an interface a class adds beside it is not
// found this way.

#include <type_traits>

#include "platform/mfc/Object.h"

template <class T, class From>
T* KxObjectAs(From* object) {
  static_assert(std::is_base_of_v<CObject, std::remove_const_t<From>>, "objects of the class tree only");
  return object && object->IsKindOf(std::remove_const_t<T>::GetThisClass()) ? static_cast<T*>(object) : nullptr;
}
