#include "core/variant/OleArrays.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <type_traits>
#include <vector>

#include "core/variant/ClientArray.h"
#include "core/variant/PointVariants.h"
#include "core/variant/VariantPoints.h"
#include "platform/mfc/Exception.h"

namespace {

// The numbers of the first dimension of a client array; elements of a type
// that is not a number give 0.
std::vector<double> FirstDimensionNumbers(const VARIANT& value) {
  std::vector<double> numbers;
  const auto array = KxClientArray::Open(value);
  if (!array) return numbers;
  const std::size_t count = std::min<std::size_t>(array->Count(1), array->Size());
  numbers.resize(count, 0.0);
  for (std::size_t i = 0; i < count; ++i) {
    if (array->ElementType() == VT_CY) {
      VarR8FromCy(*static_cast<const CY*>(array->At(i)), &numbers[i]);
    } else {
      array->NumberAt(i, numbers[i]);
    }
  }
  return numbers;
}

LONG TruncateToLong(double value) {
  if (std::isnan(value)) return 0;
  constexpr double low = std::numeric_limits<LONG>::min();
  constexpr double high = std::numeric_limits<LONG>::max();
  return static_cast<LONG>(std::clamp(std::trunc(value), low, high));
}

}  // namespace

template <class Number, VARTYPE kVariantType>
void KxOleNumbers<Number, kVariantType>::Fill(const VARIANT& value, CArray<Number, Number>& numbers) {
  for (const double number : FirstDimensionNumbers(value)) {
    if constexpr (std::is_same_v<Number, double>) {
      numbers.Add(number);
    } else {
      numbers.Add(TruncateToLong(number));
    }
  }
}

template <class Number, VARTYPE kVariantType>
void KxOleNumbers<Number, kVariantType>::Shape(const CArray<Number, Number>& numbers, VARIANT& out) {
  if (!numbers.IsEmpty()) {
    DoublesToVariant(out, numbers.GetData(), static_cast<std::size_t>(numbers.GetSize()), kVariantType);
  }
}

template <class Number, VARTYPE kVariantType>
INT_PTR KxOleNumberArray<Number, kVariantType>::Find(Number value) const {
  for (INT_PTR i = 0; i < this->GetSize(); ++i) {
    if (this->GetAt(i) == value) return i;
  }
  return -1;
}

template struct KxOleNumbers<double, VT_R8>;
template struct KxOleNumbers<LONG, VT_I4>;
template class KxOleNumberArray<double, VT_R8>;
template class KxOleNumberArray<LONG, VT_I4>;

void KxOlePoints::Fill(const VARIANT& value, CArray<COlePoint>& points) {
  CArray<PlineVertex> vertices;
  if (!VariantToPlineVertices(value, vertices)) return;
  for (INT_PTR i = 0; i < vertices.GetSize(); ++i) {
    const PlineVertex& v = vertices[i];
    points.Add(COlePoint(v.x, v.y, v.z));
  }
}

void KxOlePoints::Shape(const CArray<COlePoint>& points, VARIANT& out) {
  std::vector<KxPoint3d> plain;
  plain.reserve(static_cast<std::size_t>(points.GetSize()));
  for (INT_PTR i = 0; i < points.GetSize(); ++i) plain.push_back(points.GetAt(i).ToPoint3d());
  PointsToVariant(plain.data(), plain.size(), out);
}

INT_PTR COlePointArray::Append(const COlePointArray& other) {
  if (&other == this) AfxThrowInvalidArgException();
  return CArray<COlePoint>::Append(other);
}

void COlePointArray::Reverse() {
  for (INT_PTR i = 0, j = GetSize() - 1; i < j; ++i, --j) {
    const COlePoint swap = GetAt(i);
    GetAt(i) = GetAt(j);
    GetAt(j) = swap;
  }
}

void COlePointArray::TransformBy(const KxMatrix& m) {
  for (INT_PTR i = 0; i < GetSize(); ++i) GetAt(i).TransformBy(m);
}

double COlePointArray::GetLength() const {
  double length = 0.0;
  for (INT_PTR i = 1; i < GetSize(); ++i) length += COlePoint::Distance(GetAt(i - 1), GetAt(i));
  return length;
}

double COlePointArray::GetArea() const {
  if (IsEmpty()) AfxThrowInvalidArgException();
  double sum = 0.0;
  const INT_PTR n = GetSize();
  for (INT_PTR i = 0; i < n; ++i) {
    const COlePoint& p = GetAt(i);
    const COlePoint& q = GetAt((i + 1) % n);
    sum += p.y * q.x - p.x * q.y;
  }
  return sum * 0.5;
}
