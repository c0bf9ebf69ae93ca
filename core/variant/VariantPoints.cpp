#include "core/variant/VariantPoints.h"

#include <vector>

#include "core/variant/ClientArray.h"
#include "core/variant/VariantScalar.h"

namespace {

bool IsArrayVariant(const VARIANT& value) {
  VARIANT plain;
  return SUCCEEDED(DereferenceVariant(value, &plain)) && (plain.vt & VT_ARRAY) != 0;
}

// Coordinates of one row of a two-dimensional array; missing ones stay 0.
KxPoint3d RowPoint(const KxClientArray& array, std::size_t row, std::size_t columns) {
  double xyz[3] = {0.0, 0.0, 0.0};
  for (std::size_t j = 0; j < columns; ++j) array.NumberAt2(row, j, xyz[j]);
  return {xyz[0], xyz[1], xyz[2]};
}

}  // namespace

bool VariantToPointList(const VARIANT& value, std::vector<KxPoint3d>& points) {
  const auto array = KxClientArray::Open(value);
  if (!array) return false;
  const VARTYPE vt = array->ElementType();
  if (vt != VT_R8 && vt != VT_VARIANT) return false;

  if (array->Dims() == 2) {
    // Rows are read from the array's own lower bounds, so a 1-based array
    // keeps all of its points.
    const std::size_t columns = array->Count(2);
    if (columns == 0 || columns > 3) return false;
    const std::size_t rows = array->Count(1);
    points.reserve(rows);
    for (std::size_t i = 0; i < rows; ++i) points.push_back(RowPoint(*array, i, columns));
    return true;
  }
  if (array->Dims() != 1) return false;

  const std::size_t size = array->Size();
  if (vt == VT_VARIANT && size != 0) {
    const auto& first = *static_cast<const VARIANT*>(array->At(0));
    if (IsArrayVariant(first)) {
      points.reserve(size);
      for (std::size_t i = 0; i < size; ++i) {
        KxPoint3d point;  // an element that is no point counts as the origin
        VariantToPoint(*static_cast<const VARIANT*>(array->At(i)), point);
        points.push_back(point);
      }
      return true;
    }
    double ignored = 0.0;
    if (!VariantToDouble(first, ignored)) return false;
  }
  const std::size_t triples = size / 3;
  points.reserve(triples);
  for (std::size_t i = 0; i < triples; ++i) {
    double xyz[3] = {0.0, 0.0, 0.0};
    for (std::size_t j = 0; j < 3; ++j) array->NumberAt(3 * i + j, xyz[j]);
    points.push_back({xyz[0], xyz[1], xyz[2]});
  }
  return true;
}

HRESULT SafeArrayToPoint(SAFEARRAY* array, double& x, double& y, double& z, VARTYPE variantType) {
  if (array == nullptr || !(variantType & VT_ARRAY)) return E_INVALIDARG;
  const auto elementType = static_cast<VARTYPE>(variantType & VT_TYPEMASK);
  if (elementType != VT_R8 && elementType != VT_R4 && elementType != VT_I2 && elementType != VT_I4) {
    return E_INVALIDARG;
  }
  VARIANT wrapped;
  wrapped.vt = static_cast<VARTYPE>(VT_ARRAY | elementType);
  wrapped.parray = array;
  const auto view = KxClientArray::Open(wrapped);
  if (!view || view->Dims() != 1 || view->Size() != 3) return E_INVALIDARG;
  double xyz[3] = {0.0, 0.0, 0.0};
  for (std::size_t i = 0; i < 3; ++i) {
    if (!view->NumberAt(i, xyz[i])) return E_INVALIDARG;
  }
  x = xyz[0];
  y = xyz[1];
  z = xyz[2];
  return S_OK;
}

bool VariantToPoint(const VARIANT& value, KxPoint3d& point) {
  VARIANT plain;
  if (FAILED(DereferenceVariant(value, &plain)) || !(plain.vt & VT_ARRAY)) return false;
  const auto elementType = static_cast<VARTYPE>(plain.vt & VT_TYPEMASK);
  if (elementType != VT_R8 && elementType != VT_VARIANT) {
    KxPoint3d result;
    if (FAILED(SafeArrayToPoint(plain.parray, result.x, result.y, result.z, plain.vt))) return false;
    point = result;
    return true;
  }
  const auto array = KxClientArray::Open(plain);
  if (!array || array->Size() == 0) return false;
  double xyz[3] = {0.0, 0.0, 0.0};
  for (std::size_t i = 0; i < 3 && i < array->Size(); ++i) array->NumberAt(i, xyz[i]);
  point = {xyz[0], xyz[1], xyz[2]};
  return true;
}

bool VariantToXYZ(const VARIANT& value, double& x, double& y, double& z) {
  KxPoint3d point;
  if (!VariantToPoint(value, point)) return false;
  x = point.x;
  y = point.y;
  z = point.z;
  return true;
}

bool VariantToDoubles(const VARIANT& value, int count, double* out) {
  if (count < 0 || (count > 0 && out == nullptr)) return false;
  const auto array = KxClientArray::Open(value);
  if (!array || (array->ElementType() != VT_R8 && array->ElementType() != VT_VARIANT)) return false;
  if (array->Size() != static_cast<std::size_t>(count) || count == 0) return false;
  std::vector<double> numbers(array->Size());
  for (std::size_t i = 0; i < numbers.size(); ++i) array->NumberAt(i, numbers[i]);
  for (std::size_t i = 0; i < numbers.size(); ++i) out[i] = numbers[i];
  return true;
}

bool VariantToDoubleArray(const VARIANT& value, double (&out)[4]) {
  const auto array = KxClientArray::Open(value);
  if (!array || (array->ElementType() != VT_R8 && array->ElementType() != VT_VARIANT)) return false;
  if (array->Size() < 4) return false;
  for (std::size_t i = 0; i < 4; ++i) array->NumberAt(i, out[i]);
  return true;
}

bool VariantToPoints(const VARIANT& value, int count, KxPoint3d* out) {
  if (count <= 0 || out == nullptr) return false;
  std::vector<KxPoint3d> points;
  if (!VariantToPointList(value, points) || points.size() != static_cast<std::size_t>(count)) return false;
  for (std::size_t i = 0; i < points.size(); ++i) out[i] = points[i];
  return true;
}

bool VariantToPlineVertices(const VARIANT& value, CArray<PlineVertex>& vertices) {
  std::vector<KxPoint3d> points;
  if (!VariantToPointList(value, points)) return false;
  for (const KxPoint3d& point : points) vertices.Add(PlineVertex(point, 0.0, 0));
  return true;
}
