#pragma once

#include <gtest/gtest.h>

#include <initializer_list>

#include "platform/com/SafeArray.h"
#include "platform/com/Variant.h"

// Releases a value object at the end of a test, checking nothing else holds it.
template <class T>
struct Owned {
  explicit Owned(T* object) : p(object) {}
  ~Owned() { EXPECT_EQ(p->Release(), 0u); }
  Owned(const Owned&) = delete;
  Owned& operator=(const Owned&) = delete;
  T* operator->() const { return p; }
  T* p;
};

inline CVariant R8Array(std::initializer_list<double> values) {
  SAFEARRAY* array = SafeArrayCreateVector(VT_R8, 0, static_cast<ULONG>(values.size()));
  LONG i = 0;
  for (double v : values) {
    SafeArrayPutElement(array, &i, &v);
    ++i;
  }
  return CVariant::AttachArray(array, VT_R8);
}
