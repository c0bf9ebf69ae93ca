// The list's nested kxXProperties object: its IUnknown is the list's
// reference count, its IDispatch the module's cached type information.

#include "core/automation/DispatchHelpers.h"
#include "core/xproperty/XInterfaces.h"
#include "core/xproperty/XPropertyList.h"

LPUNKNOWN CKxXPropertyList::GetInterfaceHook(const void* iid) {
  const IID& wanted = *static_cast<const IID*>(iid);
  if (wanted == IID_IUnknown || wanted == IID_IDispatch || wanted == IID_kxObject || wanted == IID_kxXProperties)
    return &m_xProperties;
  return nullptr;
}

HRESULT CKxXPropertyList::DispatchGetIDsOfNames(LPOLESTR* names, UINT nameCount, LCID lcid, DISPID* dispIds) {
  return m_xProperties.GetIDsOfNames(IID_NULL, names, nameCount, lcid, dispIds);
}

HRESULT CKxXPropertyList::DispatchInvoke(DISPID dispId, LCID lcid, WORD flags, DISPPARAMS* params,
                                         VARIANT* result, EXCEPINFO* exception, UINT* argError) {
  return m_xProperties.Invoke(dispId, IID_NULL, lcid, flags, params, result, exception, argError);
}

CKxXPropertyList* CKxXPropertyList::FromInterface(IUnknown* candidate) {
  if (candidate == nullptr) return nullptr;
  kxXProperties* asked = nullptr;
  if (FAILED(candidate->QueryInterface(IID_kxXProperties, reinterpret_cast<void**>(&asked))) || asked == nullptr) {
    return nullptr;
  }
  CKxXPropertyList* list = KxXFindLiveList(asked);
  asked->Release();
  return list;
}

HRESULT CKxXPropertyList::XProperties::QueryInterface(REFIID riid, void** object) {
  return m_outer.ExternalQueryInterface(riid, object);
}

ULONG CKxXPropertyList::XProperties::AddRef() { return m_outer.ExternalAddRef(); }

ULONG CKxXPropertyList::XProperties::Release() { return m_outer.ExternalRelease(); }

HRESULT CKxXPropertyList::XProperties::GetTypeInfoCount(UINT* count) { return KxDispatchGetTypeInfoCount(count); }

HRESULT CKxXPropertyList::XProperties::GetTypeInfo(UINT index, LCID /*lcid*/, ITypeInfo** typeInfo) {
  return KxDispatchGetTypeInfo(IID_kxXProperties, index, typeInfo);
}

HRESULT CKxXPropertyList::XProperties::GetIDsOfNames(REFIID riid, LPOLESTR* names, UINT nameCount, LCID /*lcid*/,
                                                     DISPID* dispIds) {
  return KxDispatchGetIDsOfNames(IID_kxXProperties, riid, names, nameCount, dispIds);
}

HRESULT CKxXPropertyList::XProperties::Invoke(DISPID dispId, REFIID riid, LCID /*lcid*/, WORD flags,
                                              DISPPARAMS* params, VARIANT* result, EXCEPINFO* exception,
                                              UINT* argError) {
  return KxDispatchInvoke(IID_kxXProperties, static_cast<kxXProperties*>(this), dispId, riid, flags, params, result,
                          exception, argError);
}
