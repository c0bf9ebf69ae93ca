// The list's built-in IDispatch and the road from a client's interface back
// to the list.

#include "core/xproperty/XInterfaces.h"
#include "core/xproperty/XPropertyList.h"

HRESULT CKxXPropertyList::DispatchGetIDsOfNames(LPOLESTR* names, UINT nameCount, LCID lcid, DISPID* dispIds) {
  return m_xProperties.GetIDsOfNames(IID_NULL, names, nameCount, lcid, dispIds);
}

HRESULT CKxXPropertyList::DispatchInvoke(DISPID dispId, LCID lcid, WORD flags, DISPPARAMS* params, VARIANT* result,
                                         EXCEPINFO* exception, UINT* argError) {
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
