#pragma once

// Client-side arrays as a scripting host would hand them in.

#include <initializer_list>
#include <vector>

#include "platform/com/SafeArray.h"
#include "platform/com/Variant.h"

// A one-dimensional array of doubles with the given lower bound.
inline CVariant R8Vector(std::initializer_list<double> values, LONG lower = 0) {
  SAFEARRAY* array = SafeArrayCreateVector(VT_R8, lower, static_cast<ULONG>(values.size()));
  LONG i = lower;
  for (double v : values) {
    SafeArrayPutElement(array, &i, &v);
    ++i;
  }
  return CVariant::AttachArray(array, VT_R8);
}

inline CVariant I4Vector(std::initializer_list<LONG> values, LONG lower = 0) {
  SAFEARRAY* array = SafeArrayCreateVector(VT_I4, lower, static_cast<ULONG>(values.size()));
  LONG i = lower;
  for (LONG v : values) {
    SafeArrayPutElement(array, &i, &v);
    ++i;
  }
  return CVariant::AttachArray(array, VT_I4);
}

inline CVariant I2Vector(std::initializer_list<SHORT> values) {
  SAFEARRAY* array = SafeArrayCreateVector(VT_I2, 0, static_cast<ULONG>(values.size()));
  LONG i = 0;
  for (SHORT v : values) {
    SafeArrayPutElement(array, &i, &v);
    ++i;
  }
  return CVariant::AttachArray(array, VT_I2);
}

// A one-dimensional VARIANT array holding copies of the given values.
inline CVariant VariantVector(const std::vector<CVariant>& values) {
  SAFEARRAY* array = SafeArrayCreateVector(VT_VARIANT, 0, static_cast<ULONG>(values.size()));
  for (LONG i = 0; i < static_cast<LONG>(values.size()); ++i) {
    VARIANT copy = values[static_cast<std::size_t>(i)].get();
    SafeArrayPutElement(array, &i, &copy);
  }
  return CVariant::AttachArray(array, VT_VARIANT);
}

inline CVariant NumberVariants(std::initializer_list<double> values) {
  std::vector<CVariant> items;
  for (double v : values) items.emplace_back(v);
  return VariantVector(items);
}

inline CVariant BstrVector(std::initializer_list<const char16_t*> values) {
  SAFEARRAY* array = SafeArrayCreateVector(VT_BSTR, 0, static_cast<ULONG>(values.size()));
  LONG i = 0;
  for (const char16_t* v : values) {
    CBstr text(v);
    SafeArrayPutElement(array, &i, text.get());
    ++i;
  }
  return CVariant::AttachArray(array, VT_BSTR);
}

// rows x columns doubles, element (i, j) = 10 * (i + 1) + j, with the given
// lower bounds.
inline CVariant R8Grid(ULONG rows, ULONG columns, LONG lower = 0) {
  const SAFEARRAYBOUND bounds[2] = {{rows, lower}, {columns, lower}};
  SAFEARRAY* array = SafeArrayCreate(VT_R8, 2, bounds);
  for (ULONG i = 0; i < rows; ++i) {
    for (ULONG j = 0; j < columns; ++j) {
      const LONG index[2] = {static_cast<LONG>(i) + lower, static_cast<LONG>(j) + lower};
      double v = 10.0 * (i + 1) + j;
      SafeArrayPutElement(array, index, &v);
    }
  }
  return CVariant::AttachArray(array, VT_R8);
}

// A VARIANT that refers to another, as a by-reference argument arrives.
inline VARIANT ByRef(CVariant& target) {
  VARIANT ref;
  ref.vt = VT_BYREF | VT_VARIANT;
  ref.pvarVal = target.ptr();
  return ref;
}
