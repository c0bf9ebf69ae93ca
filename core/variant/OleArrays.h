#pragma once

// Number and point arrays as automation code works with them: filled from a
// client VARIANT and handed out as one. GetVariant rebuilds a holder that the
// array keeps until the next GetVariant, FromVariant or its end; callers copy
// what they hand on.

#include "core/geometry/Matrix.h"
#include "core/variant/OlePoint.h"
#include "platform/com/Variant.h"
#include "platform/mfc/Array.h"

class COleDoubleArray : public CArray<double, double> {
 public:
  COleDoubleArray() = default;
  explicit COleDoubleArray(const VARIANT& value) { FromVariant(value); }
  COleDoubleArray& operator=(const VARIANT& value) {
    FromVariant(value);
    return *this;
  }
  // One number per element of the first dimension; a VARIANT that is not a
  // sound array leaves the array empty.
  void FromVariant(const VARIANT& value);
  using CArray<double, double>::Add;
  INT_PTR Add(int value) { return Add(static_cast<double>(value)); }
  INT_PTR Add(long value) { return Add(static_cast<double>(value)); }
  // Empty for an empty array, else a one-dimensional R8 array.
  const VARIANT& GetVariant();

 private:
  CVariant m_holder;
};

class COleIntArray : public CArray<LONG, LONG> {
 public:
  COleIntArray() = default;
  explicit COleIntArray(const VARIANT& value) { FromVariant(value); }
  COleIntArray& operator=(const VARIANT& value) {
    FromVariant(value);
    return *this;
  }
  // As COleDoubleArray, each number truncated toward zero; a number outside
  // the 32-bit range is clamped to it and NaN counts as 0.
  void FromVariant(const VARIANT& value);
  INT_PTR Find(LONG value) const;
  const VARIANT& GetVariant();

 private:
  CVariant m_holder;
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
