// kxLayouts: the list's members of its own. Layouts go out as kxLayout with
// one reference for the caller; a missing one is null. Every member answers
// S_OK.

#include "core/variant/EnumVariant.h"
#include "document/layouts/LayOutList.h"
#include "platform/com/SafeArray.h"

std::optional<bool> CKxLayOutList::SetPosition(IDispatch* layout) { return SetPositionOf<CKxLayOut>(layout); }

HRESULT CKxLayOutList::get__NewEnum(IUnknown** out) {
  if (!out) return E_POINTER;
  *out = nullptr;
  const auto count = static_cast<ULONG>(GetCount());
  SAFEARRAY* items = SafeArrayCreateVector(VT_VARIANT, 0, count);
  if (!items) return E_OUTOFMEMORY;
  HRESULT hr = S_OK;
  LONG i = 0;
  for (POSITION pos = GetHeadPosition(); pos && SUCCEEDED(hr) && i < static_cast<LONG>(count); ++i) {
    auto* layout = dynamic_cast<CKxLayOut*>(GetNext(pos));
    VARIANT item;
    VariantInit(&item);
    item.vt = VT_DISPATCH;
    item.pdispVal = layout ? layout->GetLayoutInterface() : nullptr;
    hr = SafeArrayPutElement(items, &i, &item);  // the array keeps a reference of its own
  }
  CEnumVariant* enumerator = nullptr;
  if (SUCCEEDED(hr)) hr = CEnumVariant::Create(items, count, &enumerator);
  SafeArrayDestroy(items);
  if (FAILED(hr)) return hr;
  return enumerator->QueryInterface(IID_IUnknown, reinterpret_cast<void**>(out));
}

// The built-in IDispatch that documents hand around answers as kxLayouts does.
HRESULT CKxLayOutList::DispatchGetIDsOfNames(LPOLESTR* names, UINT nameCount, LCID lcid, DISPID* dispIds) {
  return m_interface.GetIDsOfNames(IID_NULL, names, nameCount, lcid, dispIds);
}

HRESULT CKxLayOutList::DispatchInvoke(DISPID dispId, LCID lcid, WORD flags, DISPPARAMS* params, VARIANT* result,
                                      EXCEPINFO* exception, UINT* argError) {
  return m_interface.Invoke(dispId, IID_NULL, lcid, flags, params, result, exception, argError);
}
