/*
 * Converts between VARIANTs and the point and string shapes. ToPoint steps through one
 * by-reference level with Unwrap, finds the array with ArrayOf, measures it with ElementCount and
 * converts its elements one at a time with NumberAt. Reading takes no ownership: the BSTR and
 * array pointers still belong to the VARIANT passed in, while FromPoint builds a new array.
 */
#include "core/xproperty/XVariantShapes.h"

#include <array>
#include <cstring>

#include "platform/com/SafeArray.h"

namespace kxxvariant {
namespace {

SAFEARRAY* ArrayOf(const VARIANT& value) {
  if ((value.vt & VT_ARRAY) == 0) return nullptr;
  if ((value.vt & VT_BYREF) != 0) return value.pparray != nullptr ? *value.pparray : nullptr;
  return value.parray;
}

// Multiplies the lengths of the dimensions, in 64 bits because upper - lower + 1 can exceed a
// LONG. Bounds 0..1 and 0..2 give 2 * 3 = 6, returned as 4; bounds 0..-1 give 0, as does a failed
// bounds query.
LONG ElementCount(SAFEARRAY* array) {
  LONGLONG count = 1;
  for (UINT dim = 1; dim <= SafeArrayGetDim(array); ++dim) {
    LONG lower = 0, upper = -1;
    if (FAILED(SafeArrayGetLBound(array, dim, &lower)) || FAILED(SafeArrayGetUBound(array, dim, &upper))) return 0;
    count *= static_cast<LONGLONG>(upper) - lower + 1;
    if (count <= 0) return 0;
  }
  return count > 3 ? 3 + 1 : static_cast<LONG>(count);  // only whether there are more than three matters
}

// Element i of the array's data (in storage order) as a number.
bool NumberAt(SAFEARRAY* array, VARTYPE elementType, LONG index, double& out) {
  void* data = nullptr;
  if (FAILED(SafeArrayAccessData(array, &data)) || data == nullptr) return false;
  // A borrowed copy: a string or object in it still belongs to the array, so it must not go to
  // VariantClear, and it is converted before the data is unlocked.
  VARIANT element{};
  if (elementType == VT_VARIANT) {
    element = static_cast<const VARIANT*>(data)[index];
  } else {
    element.vt = elementType;
    const BYTE* at = static_cast<const BYTE*>(data) + static_cast<size_t>(index) * SafeArrayGetElemsize(array);
    std::memcpy(&element.llVal, at, SafeArrayGetElemsize(array));
  }
  VARIANT number{};
  const bool converted = SUCCEEDED(VariantChangeType(&number, &element, 0, VT_R8));
  SafeArrayUnaccessData(array);
  out = converted ? number.dblVal : 0.0;
  return converted;
}

}  // namespace

const VARIANT& Unwrap(const VARIANT& value) {
  if (value.vt == (VT_BYREF | VT_VARIANT) && value.pvarVal != nullptr) return *value.pvarVal;
  return value;
}

BSTR GetBSTR(const VARIANT& value) {
  const VARIANT& inner = Unwrap(value);
  if (inner.vt == VT_BSTR) return inner.bstrVal;
  if (inner.vt == (VT_BYREF | VT_BSTR) && inner.pbstrVal != nullptr) return *inner.pbstrVal;
  return nullptr;
}

bool IsString(const VARIANT& value) { return Unwrap(value).vt == VT_BSTR; }

std::optional<KxPoint3d> ToPoint(const VARIANT& value) {
  const VARIANT& inner = Unwrap(value);
  SAFEARRAY* array = ArrayOf(inner);
  if (array == nullptr || array->pvData == nullptr) return std::nullopt;
  const auto elementType = static_cast<VARTYPE>(inner.vt & VT_TYPEMASK);
  const LONG count = ElementCount(array);
  if (count == 0) return std::nullopt;
  const bool anyShape = elementType == VT_R8 || elementType == VT_VARIANT;
  // VT_R8 and VT_VARIANT arrays pass with any number of dimensions and even one element: a lone
  // 5.0 becomes (5, 0, 0). Other types need two or three, so ElementCount has to keep 4 distinct
  // from 3.
  if (!anyShape && (SafeArrayGetDim(array) != 1 || count < 2 || count > 3)) return std::nullopt;
  std::array<double, 3> xyz{};
  for (LONG i = 0; i < count && i < 3; ++i) {
    double number = 0.0;
    if (!NumberAt(array, elementType, i, number) && !anyShape) return std::nullopt;
    xyz[static_cast<size_t>(i)] = number;
  }
  return KxPoint3d{xyz[0], xyz[1], xyz[2]};
}

CVariant FromPoint(const KxPoint3d& point) {
  SAFEARRAY* array = SafeArrayCreateVector(VT_R8, 0, 3);
  if (array == nullptr) return CVariant();
  const std::array<double, 3> xyz{point.x, point.y, point.z};
  for (LONG i = 0; i < 3; ++i) {
    double coordinate = xyz[static_cast<size_t>(i)];
    SafeArrayPutElement(array, &i, &coordinate);
  }
  return CVariant::AttachArray(array, VT_R8);
}

}  // namespace kxxvariant
