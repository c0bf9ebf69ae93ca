// The property's nested kxXProperty object: its IUnknown is the property's
// reference count, its IDispatch the module's cached type information.

#include "core/automation/DispatchHelpers.h"
#include "core/xproperty/XInterfaces.h"
#include "core/xproperty/XProperty.h"

LPUNKNOWN CKxXProperty::GetInterfaceHook(const void* iid) {
  const IID& wanted = *static_cast<const IID*>(iid);
  if (wanted == IID_IUnknown || wanted == IID_IDispatch || wanted == IID_kxObject || wanted == IID_kxXProperty)
    return &m_xProperty;
  return nullptr;
}

HRESULT CKxXProperty::DispatchGetIDsOfNames(LPOLESTR* names, UINT nameCount, LCID lcid, DISPID* dispIds) {
  return m_xProperty.GetIDsOfNames(IID_NULL, names, nameCount, lcid, dispIds);
}

HRESULT CKxXProperty::DispatchInvoke(DISPID dispId, LCID lcid, WORD flags, DISPPARAMS* params, VARIANT* result,
                                     EXCEPINFO* exception, UINT* argError) {
  return m_xProperty.Invoke(dispId, IID_NULL, lcid, flags, params, result, exception, argError);
}

CKxXProperty* CKxXProperty::FromInterface(IUnknown* candidate) {
  if (candidate == nullptr) return nullptr;
  kxXProperty* asked = nullptr;
  if (FAILED(candidate->QueryInterface(IID_kxXProperty, reinterpret_cast<void**>(&asked))) || asked == nullptr) {
    return nullptr;
  }
  CKxXProperty* property = KxXFindLiveProperty(asked);
  asked->Release();
  return property;
}

HRESULT CKxXProperty::XProperty::QueryInterface(REFIID riid, void** object) {
  return m_outer.ExternalQueryInterface(riid, object);
}

ULONG CKxXProperty::XProperty::AddRef() { return m_outer.ExternalAddRef(); }

ULONG CKxXProperty::XProperty::Release() { return m_outer.ExternalRelease(); }

HRESULT CKxXProperty::XProperty::GetTypeInfoCount(UINT* count) { return KxDispatchGetTypeInfoCount(count); }

HRESULT CKxXProperty::XProperty::GetTypeInfo(UINT index, LCID /*lcid*/, ITypeInfo** typeInfo) {
  return KxDispatchGetTypeInfo(IID_kxXProperty, index, typeInfo);
}

HRESULT CKxXProperty::XProperty::GetIDsOfNames(REFIID riid, LPOLESTR* names, UINT nameCount, LCID /*lcid*/,
                                               DISPID* dispIds) {
  return KxDispatchGetIDsOfNames(IID_kxXProperty, riid, names, nameCount, dispIds);
}

HRESULT CKxXProperty::XProperty::Invoke(DISPID dispId, REFIID riid, LCID /*lcid*/, WORD flags, DISPPARAMS* params,
                                        VARIANT* result, EXCEPINFO* exception, UINT* argError) {
  return KxDispatchInvoke(IID_kxXProperty, static_cast<kxXProperty*>(this), dispId, riid, flags, params, result,
                          exception, argError);
}
