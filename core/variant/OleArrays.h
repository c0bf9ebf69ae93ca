#pragma once

// Number and point arrays as automation code works with them: filled from a
// client VARIANT and handed out as one. GetVariant rebuilds a holder that the
// array keeps until the next GetVariant, FromVariant or its end; callers copy
// what they hand on.

#include "core/geometry/Matrix.h"
#include "core/variant/OlePoint.h"
#include "platform/com/Variant.h"
#include "platform/mfc/Array.h"

// An array over a client VARIANT: FromVariant empties it and fills it as
// Conversion::Fill reads the VARIANT; GetVariant shapes a new holder with
// Conversion::Shape.
template <class Element, class Argument, class Conversion>
class KxOleArray : public CArray<Element, Argument> {
 public:
  KxOleArray() = default;
  explicit KxOleArray(const VARIANT& value) { FromVariant(value); }
  KxOleArray& operator=(const VARIANT& value) {
    FromVariant(value);
    return *this;
  }
  void FromVariant(const VARIANT& value) {
    m_holder.Clear();
    this->RemoveAll();
    Conversion::Fill(value, *this);
  }
  const VARIANT& GetVariant() {
    Conversion::Shape(*this, *m_holder.out());
    return m_holder.get();
  }

 private:
  CVariant m_holder;
};

// Numbers: one per element of the first dimension; a VARIANT that is not a
// sound array gives none. A whole-number array truncates each number toward
// zero, clamps one outside the 32-bit range to it and counts NaN as 0. Shaped
// as nothing for no numbers, else a one-dimensional array of kVariantType.
template <class Number, VARTYPE kVariantType>
struct KxOleNumbers {
  static void Fill(const VARIANT& value, CArray<Number, Number>& numbers);
  static void Shape(const CArray<Number, Number>& numbers, VARIANT& out);
};

template <class Number, VARTYPE kVariantType>
class KxOleNumberArray : public KxOleArray<Number, Number, KxOleNumbers<Number, kVariantType>> {
 public:
  using KxOleArray<Number, Number, KxOleNumbers<Number, kVariantType>>::KxOleArray;
  using KxOleArray<Number, Number, KxOleNumbers<Number, kVariantType>>::operator=;
  // The index of the first element equal to value; -1 for none.
  INT_PTR Find(Number value) const;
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

// Points: every point-list shape VariantToPlineVertices takes, anything else
// none; shaped as the point-list shape (n x 3), empty for no points.
struct KxOlePoints {
  static void Fill(const VARIANT& value, CArray<COlePoint>& points);
  static void Shape(const CArray<COlePoint>& points, VARIANT& out);
};

class COlePointArray : public KxOleArray<COlePoint, const COlePoint&, KxOlePoints> {
 public:
  using KxOleArray::KxOleArray;
  using KxOleArray::operator=;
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
};
