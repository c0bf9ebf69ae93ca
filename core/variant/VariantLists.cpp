#include "core/variant/VariantLists.h"

#include "core/variant/ClientArray.h"
#include "platform/com/SafeArray.h"

bool VariantToLongArray(const VARIANT& value, CArray<LONG>& out) {
  out.RemoveAll();
  const auto array = KxClientArray::Open(value);
  if (!array || array->Dims() != 1) return false;
  const VARTYPE vt = array->ElementType();
  if (vt != VT_I2 && vt != VT_I4 && vt != VT_VARIANT) return false;
  for (std::size_t i = 0; i < array->Size(); ++i) {
    const void* element = array->At(i);
    if (vt == VT_I2) {
      out.Add(*static_cast<const SHORT*>(element));
    } else if (vt == VT_I4) {
      out.Add(*static_cast<const LONG*>(element));
    } else {
      const auto& item = *static_cast<const VARIANT*>(element);
      if (item.vt == VT_I2) out.Add(item.iVal);
      if (item.vt == VT_I4) out.Add(item.lVal);
    }
  }
  return true;
}

bool VariantToStringArray(const VARIANT& value, CStringArray& out) {
  out.RemoveAll();
  const auto array = KxClientArray::Open(value);
  if (!array || array->Dims() != 1) return false;
  const VARTYPE vt = array->ElementType();
  if (vt != VT_BSTR && vt != VT_VARIANT) return false;
  for (std::size_t i = 0; i < array->Size(); ++i) {
    BSTR text = nullptr;
    if (vt == VT_BSTR) {
      text = *static_cast<const BSTR*>(array->At(i));
    } else {
      const auto& item = *static_cast<const VARIANT*>(array->At(i));
      if (item.vt != VT_BSTR) continue;
      text = item.bstrVal;
    }
    out.Add(CString(std::u16string_view(text ? text : u"", SysStringLen(text))));
  }
  return true;
}

bool LongArrayToVariant(const CArray<LONG>& values, VARIANT& out) {
  VariantClear(&out);
  if (values.IsEmpty()) return false;
  SAFEARRAY* array = SafeArrayCreateVector(VT_I4, 0, static_cast<ULONG>(values.GetSize()));
  if (array == nullptr) return false;
  for (LONG i = 0; i < static_cast<LONG>(values.GetSize()); ++i) {
    LONG item = values[i];
    SafeArrayPutElement(array, &i, &item);
  }
  out.vt = VT_ARRAY | VT_I4;
  out.parray = array;
  return true;
}

bool StringArrayToVariant(const CStringArray& values, VARIANT& out) {
  VariantClear(&out);
  if (values.IsEmpty()) return false;
  SAFEARRAY* array = SafeArrayCreateVector(VT_BSTR, 0, static_cast<ULONG>(values.GetSize()));
  if (array == nullptr) return false;
  for (LONG i = 0; i < static_cast<LONG>(values.GetSize()); ++i) {
    const CBstr text(values[i].View());
    if (FAILED(SafeArrayPutElement(array, &i, text.get()))) {
      SafeArrayDestroy(array);
      return false;
    }
  }
  out.vt = VT_ARRAY | VT_BSTR;
  out.parray = array;
  return true;
}
