#include "platform/com/Variant.h"

#include <cstring>

#include "platform/com/SafeArray.h"

namespace {

bool IsArrayElementType(VARTYPE base) { return SafeArrayElementSize(base) != 0; }

bool IsScalarType(VARTYPE base) {
  return base == VT_EMPTY || base == VT_NULL || (base != VT_VARIANT && IsArrayElementType(base));
}

}  // namespace

// Also used by the conversions: the type a VARIANT may carry.
bool IsValidVariantType(VARTYPE vt) {
  if (vt & ~(VT_ARRAY | VT_BYREF | VT_TYPEMASK)) return false;
  const auto base = static_cast<VARTYPE>(vt & VT_TYPEMASK);
  if (vt & VT_ARRAY) return IsArrayElementType(base);
  if (vt & VT_BYREF) return base == VT_VARIANT || (base != VT_EMPTY && base != VT_NULL && IsScalarType(base));
  return IsScalarType(base);
}

HRESULT ReplaceVariant(VARIANTARG* dest, VARIANT& value) {
  const HRESULT hr = VariantClear(dest);
  if (FAILED(hr)) {
    VariantClear(&value);
    return hr;
  }
  *dest = value;
  return S_OK;
}

namespace {

// Bytes of the payload a by-reference VARIANT of type vt (VT_BYREF off, not
// a VARIANT itself) points at: an array pointer, else one value as an array
// element holds it (a string or an interface as its pointer).
std::size_t PayloadSize(VARTYPE vt) {
  if (vt & VT_ARRAY) return sizeof(SAFEARRAY*);
  return SafeArrayElementSize(vt);
}

// A deep copy of a VARIANT that owns nothing yet into an empty one.
HRESULT DeepCopyInto(VARIANT* out, const VARIANT& source) {
  VARIANT copy = source;
  if (source.vt & VT_BYREF) {
    *out = copy;
    return S_OK;
  }
  if (source.vt & VT_ARRAY) {
    if (FAILED(SafeArrayCopy(source.parray, &copy.parray))) return E_OUTOFMEMORY;
  } else if (source.vt == VT_BSTR) {
    if (source.bstrVal != nullptr) {
      copy.bstrVal =
          SysAllocStringByteLen(reinterpret_cast<const char*>(source.bstrVal), SysStringByteLen(source.bstrVal));
      if (copy.bstrVal == nullptr) return E_OUTOFMEMORY;
    }
  } else if (source.vt == VT_DISPATCH || source.vt == VT_UNKNOWN) {
    if (source.punkVal) source.punkVal->AddRef();
  }
  *out = copy;
  return S_OK;
}

}  // namespace

// The value a by-reference VARIANT refers to, as a VARIANT that does not own
// it. By-reference VARIANTs are followed to a bounded depth.
HRESULT DereferenceVariant(const VARIANT& source, VARIANT* value) {
  const VARIANT* current = &source;
  for (int depth = 0; depth < 16; ++depth) {
    if (!IsValidVariantType(current->vt)) return DISP_E_BADVARTYPE;
    if (!(current->vt & VT_BYREF)) {
      *value = *current;
      return S_OK;
    }
    if (current->byref == nullptr) return E_INVALIDARG;
    const auto base = static_cast<VARTYPE>(current->vt & ~VT_BYREF);
    if (base == VT_VARIANT) {
      current = current->pvarVal;
      continue;
    }
    VARIANT plain;
    plain.vt = base;
    std::memcpy(&plain.llVal, current->byref, PayloadSize(base));
    if (base & VT_ARRAY) plain.parray = *current->pparray;
    *value = plain;
    return S_OK;
  }
  return E_INVALIDARG;
}

void VariantInit(VARIANTARG* v) {
  if (v != nullptr) *v = VARIANT{};
}

HRESULT VariantClear(VARIANTARG* v) {
  if (v == nullptr) return E_INVALIDARG;
  if (!IsValidVariantType(v->vt)) return DISP_E_BADVARTYPE;
  if (!(v->vt & VT_BYREF)) {
    if (v->vt & VT_ARRAY) {
      const HRESULT hr = SafeArrayDestroy(v->parray);
      if (FAILED(hr)) return hr;
    } else if (v->vt == VT_BSTR) {
      SysFreeString(v->bstrVal);
    } else if (v->vt == VT_DISPATCH || v->vt == VT_UNKNOWN) {
      // Emptied before the release, which may run code that looks at v.
      IUnknown* held = v->punkVal;
      *v = VARIANT{};
      if (held) held->Release();
    }
  }
  *v = VARIANT{};
  return S_OK;
}

HRESULT VariantCopy(VARIANTARG* dest, const VARIANTARG* source) {
  if (dest == nullptr || source == nullptr) return E_INVALIDARG;
  if (dest == source) return S_OK;
  if (!IsValidVariantType(source->vt)) return DISP_E_BADVARTYPE;
  // Copied before dest is cleared: source may live inside what dest owns.
  VARIANT copy;
  const HRESULT hr = DeepCopyInto(&copy, *source);
  if (FAILED(hr)) return hr;
  return ReplaceVariant(dest, copy);
}

HRESULT VariantCopyInd(VARIANT* dest, const VARIANTARG* source) {
  if (dest == nullptr || source == nullptr) return E_INVALIDARG;
  if (!(source->vt & VT_BYREF)) return VariantCopy(dest, source);
  VARIANT value;
  HRESULT hr = DereferenceVariant(*source, &value);
  if (FAILED(hr)) return hr;
  VARIANT copy;
  hr = DeepCopyInto(&copy, value);
  if (FAILED(hr)) return hr;
  return ReplaceVariant(dest, copy);
}
