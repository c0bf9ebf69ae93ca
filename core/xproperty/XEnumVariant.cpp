#include "core/xproperty/XEnumVariant.h"

#include <algorithm>
#include <new>

HRESULT KxXEnumVariant::Create(SAFEARRAY* items, KxXEnumVariant** out) {
  if (!out) return E_POINTER;
  *out = nullptr;
  VARTYPE vt = VT_EMPTY;
  if (!items || SafeArrayGetDim(items) != 1 || FAILED(SafeArrayGetVartype(items, &vt)) || vt != VT_VARIANT)
    return E_INVALIDARG;
  LONG lower = 0, upper = -1;
  SafeArrayGetLBound(items, 1, &lower);
  SafeArrayGetUBound(items, 1, &upper);
  auto* enumerator = new (std::nothrow) KxXEnumVariant;
  if (!enumerator) return E_OUTOFMEMORY;
  for (LONG i = lower; i <= upper; ++i) {
    CVariant item;
    if (FAILED(SafeArrayGetElement(items, &i, item.out()))) {
      enumerator->Release();
      return E_FAIL;
    }
    enumerator->m_items.push_back(std::move(item));
  }
  *out = enumerator;
  return S_OK;
}

HRESULT KxXEnumVariant::QueryInterface(REFIID riid, void** object) {
  if (!object) return E_POINTER;
  if (riid == IID_IUnknown || riid == IID_IEnumVARIANT) {
    *object = static_cast<IEnumVARIANT*>(this);
    AddRef();
    return S_OK;
  }
  *object = nullptr;
  return E_NOINTERFACE;
}

ULONG KxXEnumVariant::AddRef() { return ++m_references; }

ULONG KxXEnumVariant::Release() {
  const ULONG left = --m_references;
  if (left == 0) delete this;
  return left;
}

HRESULT KxXEnumVariant::Next(ULONG celt, VARIANT* rgVar, ULONG* pCeltFetched) {
  if (celt > 0 && !rgVar) return E_POINTER;
  ULONG fetched = 0;
  for (; fetched < celt && m_next < m_items.size(); ++fetched, ++m_next) {
    VariantInit(&rgVar[fetched]);
    VariantCopy(&rgVar[fetched], &m_items[m_next].get());
  }
  if (pCeltFetched) *pCeltFetched = fetched;
  return fetched == celt ? S_OK : S_FALSE;
}

HRESULT KxXEnumVariant::Skip(ULONG celt) {
  const size_t left = m_items.size() - m_next;
  m_next += std::min<size_t>(celt, left);
  return celt <= left ? S_OK : S_FALSE;
}

HRESULT KxXEnumVariant::Reset() {
  m_next = 0;
  return S_OK;
}

HRESULT KxXEnumVariant::Clone(IEnumVARIANT** ppEnum) {
  if (!ppEnum) return E_POINTER;
  auto* copy = new (std::nothrow) KxXEnumVariant;
  if (!copy) return E_OUTOFMEMORY;
  copy->m_items = m_items;
  copy->m_next = m_next;
  *ppEnum = copy;
  return S_OK;
}
