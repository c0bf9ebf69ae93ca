#pragma once

// Holding a reference-counted drawing object: the holder gives its one
// reference back (ExternalRelease) instead of deleting, since automation
// clients may hold the object too.

#include <memory>

struct KxReleaseObject {
  template <class T>
  void operator()(T* object) const {
    object->ExternalRelease();
  }
};

template <class T>
using KxObjectRef = std::unique_ptr<T, KxReleaseObject>;

// A new object whose creator reference the holder takes over.
template <class T, class... Args>
KxObjectRef<T> KxMakeObject(Args&&... args) {
  return KxObjectRef<T>(new T(std::forward<Args>(args)...));
}
