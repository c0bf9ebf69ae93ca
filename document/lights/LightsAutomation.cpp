// kxLights: the automation members of the light collection and its interface
// part. Refusals are results, not HRESULTs: a missing light is a null result
// and a refused argument a false one.

#include <string_view>

#include "core/figure/automation/FromDispatch.h"
#include "core/variant/EnumVariant.h"
#include "document/lights/Lights.h"
#include "platform/com/Bstr.h"
#include "platform/com/SafeArray.h"

namespace {

// The light as kxLight with a reference for the caller; null for none.
HRESULT HandOut(CKxLight* light, kxLight** out) {
  if (!out) return E_POINTER;
  *out = nullptr;
  return light ? light->ExternalQueryInterface(IID_kxLight, reinterpret_cast<void**>(out)) : S_OK;
}

CString FromBstr(BSTR text) { return CString(std::u16string_view(text ? text : u"", SysStringLen(text))); }

// The light behind a client's object: it must answer kxLight, and that face
// must resolve to a light of this module.
CKxLight* LightOf(IUnknown* object) {
  if (!object) return nullptr;
  kxLight* face = nullptr;
  if (FAILED(object->QueryInterface(IID_kxLight, reinterpret_cast<void**>(&face))) || !face) return nullptr;
  auto* light = dynamic_cast<CKxLight*>(FromDispatch(face));
  face->Release();
  return light;
}

}  // namespace

LPUNKNOWN CKxLights::GetInterfaceHook(const void* iid) {
  const IID& wanted = *static_cast<const IID*>(iid);
  if (wanted == IID_IUnknown || wanted == IID_IDispatch || wanted == IID_kxObject || wanted == IID_kxLights)
    return static_cast<kxLights*>(&m_interface);
  return CKxObject::GetInterfaceHook(iid);
}

HRESULT CKxLights::get_objectptr(LONG_PTR* out) {
  if (!out) return E_POINTER;
  *out = GetObjectPtr();
  return S_OK;
}

HRESULT CKxLights::get_Item(LONG index, kxLight** out) { return HandOut(GetItem(static_cast<int>(index)), out); }

HRESULT CKxLights::get__NewEnum(LPUNKNOWN* out) {
  if (!out) return E_POINTER;
  *out = nullptr;
  const auto count = static_cast<ULONG>(GetCount());
  SAFEARRAY* items = SafeArrayCreateVector(VT_VARIANT, 0, count);
  if (!items) return E_OUTOFMEMORY;
  HRESULT hr = S_OK;
  for (LONG i = 0; i < static_cast<LONG>(count) && SUCCEEDED(hr); ++i) {
    VARIANT item;
    VariantInit(&item);
    item.vt = VT_DISPATCH;
    item.pdispVal = nullptr;
    hr = GetItem(i)->ExternalQueryInterface(IID_kxLight, reinterpret_cast<void**>(&item.pdispVal));
    if (SUCCEEDED(hr)) hr = SafeArrayPutElement(items, &i, &item);  // the array takes its own reference
    VariantClear(&item);
  }
  CEnumVariant* enumerator = nullptr;
  if (SUCCEEDED(hr)) hr = CEnumVariant::Create(items, count, &enumerator);
  if (SUCCEEDED(hr)) hr = enumerator->QueryInterface(IID_IUnknown, reinterpret_cast<void**>(out));
  SafeArrayDestroy(items);
  return hr;
}

HRESULT CKxLights::get_Count(LONG* out) const {
  if (!out) return E_POINTER;
  *out = GetCount();
  return S_OK;
}

HRESULT CKxLights::Add(BSTR name, kxLight** out) {
  CString text = FromBstr(name);
  return HandOut(AddLight(text), out);
}

HRESULT CKxLights::FindName(BSTR name, kxLight** out) { return HandOut(FindName(FromBstr(name)), out); }

HRESULT CKxLights::AddItem(LPDISPATCH object, VARIANT_BOOL* result) {
  if (result) *result = 0;
  CKxLight* light = LightOf(object);
  // A light held inside a collection dies with it: it cannot join here.
  if (!light || light->IsHeldByValue() || IndexOf(light) >= 0) return S_OK;
  if (FindName(light->GetName())) return S_OK;
  light->ExternalAddRef();
  light->SetDocument(m_document);
  Append(light);
  if (result) *result = 1;
  return S_OK;
}

HRESULT CKxLights::ChangeOrder(LPDISPATCH object, short toBack) {
  CKxLight* light = LightOf(object);
  if (IndexOf(light) >= 0) MoveLight(*light, toBack == 1);
  return S_OK;
}

HRESULT CKxLights::get_Default(kxLight** out) { return HandOut(&m_defaultLight, out); }

HRESULT CKxLights::RemoveItem(VARIANT item, VARIANT_BOOL* result) {
  if (result) *result = 0;
  // Scripts pass their variables by reference.
  VARIANT selector;
  if (FAILED(DereferenceVariant(item, &selector))) return S_OK;
  int index = -1;
  switch (selector.vt) {
    case VT_I2:
      index = selector.iVal;
      break;
    case VT_I4:
      index = static_cast<int>(selector.lVal);
      break;
    case VT_BSTR:
      index = IndexOf(FindName(FromBstr(selector.bstrVal)));
      break;
    case VT_DISPATCH:
      index = IndexOf(dynamic_cast<CKxLight*>(FromDispatch(selector.pdispVal)));
      break;
    default:
      return S_OK;
  }
  if (RemoveAt(index) && result) *result = 1;
  return S_OK;
}

// --- the interface part ------------------------------------------------------

XinterfaceKxLights::XinterfaceKxLights(CKxLights& owner) : KxDispatchPart(owner, IID_kxLights), m_owner(owner) {}

HRESULT XinterfaceKxLights::get_Item(LONG index, kxLight** light) { return m_owner.get_Item(index, light); }
HRESULT XinterfaceKxLights::get__NewEnum(IUnknown** enumerator) { return m_owner.get__NewEnum(enumerator); }
HRESULT XinterfaceKxLights::get_Count(LONG* count) { return m_owner.get_Count(count); }
HRESULT XinterfaceKxLights::Add(BSTR name, kxLight** light) { return m_owner.Add(name, light); }
HRESULT XinterfaceKxLights::FindName(BSTR name, kxLight** light) { return m_owner.FindName(name, light); }
HRESULT XinterfaceKxLights::AddItem(kxLight* light, VARIANT_BOOL* result) { return m_owner.AddItem(light, result); }
HRESULT XinterfaceKxLights::ChangeOrder(kxLight* light, SHORT toBack) { return m_owner.ChangeOrder(light, toBack); }
HRESULT XinterfaceKxLights::get_Default(kxLight** light) { return m_owner.get_Default(light); }
HRESULT XinterfaceKxLights::RemoveItem(VARIANT item, VARIANT_BOOL* result) { return m_owner.RemoveItem(item, result); }
