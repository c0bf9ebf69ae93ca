#include "core/variant/ArrayToVariant.h"

#include <limits>

#include "core/variant/ClientArray.h"
#include "core/variant/OleArrays.h"
#include "platform/com/SafeArray.h"

namespace {

// Element i of a typed vector as a VARIANT of its type, or empty.
CVariant ElementVariant(const KxClientArray& array, std::size_t i) {
  const void* element = array.At(i);
  switch (array.ElementType()) {
    case VT_I2:
      return CVariant(*static_cast<const SHORT*>(element));
    case VT_I4:
      return CVariant(*static_cast<const LONG*>(element));
    case VT_R8:
      return CVariant(*static_cast<const double*>(element));
    case VT_UI1:
      return CVariant(*static_cast<const BYTE*>(element));
    case VT_I1: {
      VARIANT v;
      v.vt = VT_I1;
      v.cVal = *static_cast<const char*>(element);
      return CVariant::Attach(v);
    }
    case VT_BSTR: {
      const BSTR text = *static_cast<const BSTR*>(element);
      return CVariant(std::u16string_view(text ? text : u"", SysStringLen(text)));
    }
    default:
      return CVariant();
  }
}

// A one-dimensional VARIANT array holding copies of items.
VARIANT VariantArray(const std::vector<CVariant>& items) {
  VARIANT result;
  if (items.size() > std::numeric_limits<ULONG>::max()) return result;
  SAFEARRAY* array = SafeArrayCreateVector(VT_VARIANT, 0, static_cast<ULONG>(items.size()));
  if (array == nullptr) return result;
  for (LONG i = 0; i < static_cast<LONG>(items.size()); ++i) {
    VARIANT item = items[static_cast<std::size_t>(i)].get();
    if (FAILED(SafeArrayPutElement(array, &i, &item))) {
      SafeArrayDestroy(array);
      return result;
    }
  }
  result.vt = VT_ARRAY | VT_VARIANT;
  result.parray = array;
  return result;
}

VARIANT Copy(const VARIANT& value) {
  VARIANT copy;
  VariantCopy(&copy, &value);
  return copy;
}

}  // namespace

VARIANT KxArrayToVariant(const VARIANT& value) {
  VARIANT plain;
  if (FAILED(DereferenceVariant(value, &plain))) return VARIANT{};
  if (!(plain.vt & VT_ARRAY) || plain.vt == (VT_ARRAY | VT_VARIANT)) return Copy(plain);
  const auto array = KxClientArray::Open(plain);
  if (!array) return VARIANT{};

  std::vector<CVariant> items;
  if (array->Dims() == 1) {
    items.reserve(array->Size());
    for (std::size_t i = 0; i < array->Size(); ++i) items.push_back(ElementVariant(*array, i));
    return VariantArray(items);
  }
  COlePointArray points(plain);
  if (points.IsEmpty()) return Copy(plain);
  items.reserve(static_cast<std::size_t>(points.GetSize()));
  for (INT_PTR i = 0; i < points.GetSize(); ++i) {
    VARIANT point = KxArrayToVariant(points[i].GetVariant());
    items.push_back(CVariant::Attach(point));
  }
  return VariantArray(items);
}
