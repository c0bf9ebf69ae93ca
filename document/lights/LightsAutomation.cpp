// The automation members of the light collection. Lights cross to clients as
// their built-in IDispatch with one reference added for the caller.

#include "core/variant/EnumVariant.h"
#include "document/lights/Lights.h"
#include "platform/com/Bstr.h"
#include "platform/com/SafeArray.h"

namespace {

HRESULT DispatchOut(CKxLight* light, LPDISPATCH* out) {
  if (!out) return E_POINTER;
  *out = light ? light->GetIDispatch(TRUE) : nullptr;
  return S_OK;
}

CString FromBstr(BSTR text) { return text ? CString(text, static_cast<int>(SysStringLen(text))) : CString(); }

// The light behind a client's object, when it answers kxLight.
CKxLight* LightOf(LPDISPATCH dispatch) {
  if (!dispatch) return nullptr;
  LPDISPATCH light = nullptr;
  if (FAILED(dispatch->QueryInterface(IID_kxLight, reinterpret_cast<void**>(&light))) || !light) return nullptr;
  CKxLight* object = dynamic_cast<CKxLight*>(CCmdTarget::FromIDispatch(light));
  light->Release();
  return object;
}

}  // namespace

void* CKxLights::GetInterface(const IID& iid) {
  if (iid == IID_kxLights) return GetIDispatch(FALSE);
  return CKxObject::GetInterface(iid);
}

HRESULT CKxLights::get_objectptr(LONG_PTR* out) {
  if (!out) return E_POINTER;
  *out = GetObjectPtr();
  return S_OK;
}

HRESULT CKxLights::get_Item(long index, LPDISPATCH* out) {
  return DispatchOut(GetItem(static_cast<int>(index)), out);
}

HRESULT CKxLights::get__NewEnum(LPUNKNOWN* out) {
  if (!out) return E_POINTER;
  *out = nullptr;
  SAFEARRAY* items = SafeArrayCreateVector(VT_VARIANT, 0, static_cast<ULONG>(m_lights.size()));
  if (!items) return E_OUTOFMEMORY;
  HRESULT hr = S_OK;
  for (LONG i = 0; i < GetCount() && SUCCEEDED(hr); ++i) {
    VARIANT item;
    VariantInit(&item);
    item.vt = VT_DISPATCH;
    item.pdispVal = m_lights[static_cast<std::size_t>(i)]->GetIDispatch(FALSE);
    hr = SafeArrayPutElement(items, &i, &item);  // the array adds its own reference
  }
  CEnumVariant* enumerator = nullptr;
  if (SUCCEEDED(hr)) hr = CEnumVariant::Create(items, static_cast<ULONG>(m_lights.size()), &enumerator);
  SafeArrayDestroy(items);
  if (FAILED(hr)) return hr;
  return enumerator->QueryInterface(IID_IUnknown, reinterpret_cast<void**>(out));
}

HRESULT CKxLights::get_Count(long* out) const {
  if (!out) return E_POINTER;
  *out = GetCount();
  return S_OK;
}

HRESULT CKxLights::Add(BSTR name, LPDISPATCH* out) {
  CString text = FromBstr(name);
  return DispatchOut(AddLight(text), out);
}

HRESULT CKxLights::FindName(BSTR name, LPDISPATCH* out) { return DispatchOut(FindName(FromBstr(name)), out); }

HRESULT CKxLights::AddItem(LPDISPATCH dispatch, VARIANT_BOOL* result) {
  if (result) *result = 0;
  CKxLight* light = LightOf(dispatch);
  // A light held inside another collection dies with it: it cannot join here.
  if (!light || light->IsHeldByValue() || IndexOf(light) >= 0) return S_OK;
  if (FindName(light->GetName())) return S_OK;
  light->ExternalAddRef();
  light->SetDocument(m_document);
  Append(light);
  if (result) *result = 1;
  return S_OK;
}

HRESULT CKxLights::ChangeOrder(LPDISPATCH dispatch, short toBack) {
  const int index = IndexOf(LightOf(dispatch));
  if (index < 0) return S_OK;
  CKxLight* light = m_lights[static_cast<std::size_t>(index)];
  m_lights.erase(m_lights.begin() + index);
  if (toBack == 1)
    m_lights.insert(m_lights.begin(), light);
  else
    m_lights.push_back(light);
  return S_OK;
}

HRESULT CKxLights::get_Default(LPDISPATCH* out) { return DispatchOut(&m_defaultLight, out); }

HRESULT CKxLights::RemoveItem(VARIANT item, VARIANT_BOOL* result) {
  if (result) *result = 0;
  int index = -1;
  switch (item.vt) {
    case VT_I2:
      index = item.iVal;
      break;
    case VT_I4:
      index = static_cast<int>(item.lVal);
      break;
    case VT_BSTR:
      index = IndexOf(FindName(FromBstr(item.bstrVal)));
      break;
    case VT_DISPATCH:
      index = IndexOf(LightOf(item.pdispVal));
      break;
    default:
      return S_OK;
  }
  if (RemoveAt(index) && result) *result = 1;
  return S_OK;
}
