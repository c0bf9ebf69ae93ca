#pragma once

// Number and point arrays as automation code works with them: filled from a
// client VARIANT and handed out as one. GetVariant rebuilds a holder that the
// array keeps until the next GetVariant, FromVariant or its end; callers copy
// what they hand on.

#include "core/geometry/Matrix.h"
#include "core/variant/OlePoint.h"
#include "platform/com/Variant.h"
#include "platform/mfc/Array.h"

// Numbers from a client VARIANT: one per element of the first dimension; a
// VARIANT that is not a sound array leaves the array empty. A whole-number
// array truncates each number toward zero, clamps one outside the 32-bit
// range to it and counts NaN as 0.
template <class Number, VARTYPE kVariantType>
class KxOleNumberArray : public CArray<Number, Number> {
 public:
  KxOleNumberArray() = default;
  explicit KxOleNumberArray(const VARIANT& value) { FromVariant(value); }
  KxOleNumberArray& operator=(const VARIANT& value) {
    FromVariant(value);
    return *this;
  }
  void FromVariant(const VARIANT& value);
  // The index of the first element equal to value; -1 for none.
  INT_PTR Find(Number value) const;
  // Empty for an empty array, else a one-dimensional array of kVariantType.
  const VARIANT& GetVariant();

 private:
  CVariant m_holder;
};

using COleIntArray = KxOleNumberArray<LONG, VT_I4>;

class COleDoubleArray : public KxOleNumberArray<double, VT_R8> {
 public:
  using KxOleNumberArray::KxOleNumberArray;
  using KxOleNumberArray::operator=;
  using KxOleNumberArray::Add;
  INT_PTR Add(int value) { return Add(static_cast<double>(value)); }
  INT_PTR Add(long value) { return Add(static_cast<double>(value)); }
};

class COlePointArray : public CArray<COlePoint> {
 public:
  COlePointArray() = default;
  explicit COlePointArray(const VARIANT& value) { FromVariant(value); }
  COlePointArray& operator=(const VARIANT& value) {
    FromVariant(value);
    return *this;
  }
  // Every point-list shape VariantToPlineVertices takes; anything else leaves
  // the array empty.
  void FromVariant(const VARIANT& value);
  // Appends copies of other's points (other must not be this array); returns
  // the old size.
  INT_PTR Append(const COlePointArray& other);
  void Reverse();
  void TransformBy(const KxMatrix& m);
  // Sum of the distances between consecutive points.
  double GetLength() const;
  // Signed XY area over every edge and the closing one, positive for
  // clockwise order; an empty array raises the invalid-argument exception.
  double GetArea() const;
  // The point-list shape (n x 3), empty for no points.
  const VARIANT& GetVariant();

 private:
  CVariant m_holder;
};
