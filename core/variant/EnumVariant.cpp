#include "core/variant/EnumVariant.h"

#include <algorithm>
#include <new>

HRESULT CEnumVariant::Create(SAFEARRAY* array, ULONG count, CEnumVariant** enumerator) {
  if (enumerator == nullptr) return E_POINTER;
  *enumerator = nullptr;
  // Next fetches with one index into VARIANT slots, so anything but a vector
  // of VARIANTs would be misread.
  VARTYPE elementType = VT_EMPTY;
  if (array == nullptr || SafeArrayGetDim(array) != 1 || FAILED(SafeArrayGetVartype(array, &elementType)) ||
      elementType != VT_VARIANT) {
    return E_INVALIDARG;
  }
  LONG lower = 0;
  LONG upper = 0;
  HRESULT hr = SafeArrayGetLBound(array, 1, &lower);
  if (SUCCEEDED(hr)) hr = SafeArrayGetUBound(array, 1, &upper);
  if (FAILED(hr)) return hr;
  auto* created = new (std::nothrow) CEnumVariant;
  if (created == nullptr) return E_OUTOFMEMORY;
  const long long length = static_cast<long long>(upper) - lower + 1;
  created->m_count = static_cast<ULONG>(std::min<long long>(count, std::max<long long>(length, 0)));
  created->m_lowerBound = lower;
  created->m_current = lower;
  hr = SafeArrayCopy(array, &created->m_array);
  if (FAILED(hr)) {
    delete created;
    return hr;
  }
  *enumerator = created;
  return S_OK;
}

CEnumVariant::~CEnumVariant() { SafeArrayDestroy(m_array); }

HRESULT CEnumVariant::Next(ULONG celt, VARIANT* rgVar, ULONG* pCeltFetched) {
  if (pCeltFetched != nullptr) *pCeltFetched = 0;
  if (celt == 0) return S_OK;
  if (rgVar == nullptr) return E_POINTER;
  for (ULONG i = 0; i < celt; ++i) VariantInit(&rgVar[i]);
  const long long end = static_cast<long long>(m_lowerBound) + m_count;
  ULONG fetched = 0;
  for (long long index = m_current; index < end && fetched < celt; ++index, ++fetched) {
    const LONG position = static_cast<LONG>(index);
    const HRESULT hr = SafeArrayGetElement(m_array, &position, &rgVar[fetched]);
    if (FAILED(hr)) {
      for (ULONG i = 0; i < celt; ++i) VariantClear(&rgVar[i]);
      return hr;
    }
  }
  if (pCeltFetched != nullptr) *pCeltFetched = fetched;
  m_current = static_cast<LONG>(m_current + static_cast<long long>(fetched));
  return fetched < celt ? S_FALSE : S_OK;
}

HRESULT CEnumVariant::Skip(ULONG celt) {
  const long long end = static_cast<long long>(m_lowerBound) + m_count;
  const long long target = static_cast<long long>(m_current) + celt;
  if (target > end) {
    m_current = static_cast<LONG>(end);
    return S_FALSE;
  }
  m_current = static_cast<LONG>(target);
  return S_OK;
}

HRESULT CEnumVariant::Reset() {
  m_current = m_lowerBound;
  return S_OK;
}

HRESULT CEnumVariant::Clone(IEnumVARIANT** ppEnum) {
  if (ppEnum == nullptr) return E_POINTER;
  *ppEnum = nullptr;
  CEnumVariant* clone = nullptr;
  const HRESULT hr = Create(m_array, m_count, &clone);
  if (FAILED(hr)) return hr;
  clone->m_current = m_current;
  clone->QueryInterface(IID_IEnumVARIANT, reinterpret_cast<void**>(ppEnum));
  return S_OK;
}

HRESULT KxEnumerate(ULONG count, const std::function<HRESULT(ULONG index, CVariant& item)>& fill, IUnknown** out) {
  if (out == nullptr) return E_POINTER;
  *out = nullptr;
  SAFEARRAY* items = SafeArrayCreateVector(VT_VARIANT, 0, count);
  if (items == nullptr) return E_OUTOFMEMORY;
  HRESULT hr = S_OK;
  for (ULONG i = 0; i < count && SUCCEEDED(hr); ++i) {
    CVariant item;
    hr = fill(i, item);
    const LONG index = static_cast<LONG>(i);
    if (SUCCEEDED(hr) && item.ptr()->vt != VT_EMPTY) hr = SafeArrayPutElement(items, &index, item.ptr());
  }
  CEnumVariant* enumerator = nullptr;
  if (SUCCEEDED(hr)) hr = CEnumVariant::Create(items, count, &enumerator);
  SafeArrayDestroy(items);
  if (FAILED(hr)) return hr;
  return enumerator->QueryInterface(IID_IUnknown, reinterpret_cast<void**>(out));
}
