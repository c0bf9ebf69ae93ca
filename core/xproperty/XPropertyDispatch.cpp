// The property's built-in IDispatch and the road from a client's interface
// back to the property.

#include "core/xproperty/XInterfaces.h"
#include "core/xproperty/XProperty.h"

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
