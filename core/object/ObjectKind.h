#pragma once

// The run-time class test of the object tree as a cast: the object as a T
// when its class is T or derives from it, else null (and null for null).
// For the classes of the tree that declare their own run-time class (else
// the test would be the base's); an interface a class adds beside it is not
// found this way.

#include <type_traits>

#include "platform/mfc/Object.h"

template <class T, class From>
T* KxObjectAs(From* object) {
  static_assert(std::is_base_of_v<CObject, std::remove_const_t<From>>, "objects of the class tree only");
  static_assert(std::is_same_v<typename std::remove_const_t<T>::RuntimeClassOwner, std::remove_const_t<T>>,
                "a class that declares its own run-time class");
  return object && object->IsKindOf(std::remove_const_t<T>::GetThisClass()) ? static_cast<T*>(object) : nullptr;
}
