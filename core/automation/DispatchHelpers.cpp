#include "core/automation/DispatchHelpers.h"

#include "core/automation/TypeLibrary.h"

HRESULT KxDispatchGetTypeInfoCount(UINT* count) {
  if (count == nullptr) return E_POINTER;
  *count = 1;
  return S_OK;
}

HRESULT KxDispatchGetTypeInfo(REFIID iid, UINT index, ITypeInfo** typeInfo) {
  if (typeInfo == nullptr) return E_POINTER;
  *typeInfo = nullptr;
  if (index != 0) return DISP_E_BADINDEX;
  ITypeInfo* cached = KxGetCachedTypeInfo(iid);
  if (cached == nullptr) return TYPE_E_LIBNOTREGISTERED;
  cached->AddRef();
  *typeInfo = cached;
  return S_OK;
}

HRESULT KxDispatchGetIDsOfNames(REFIID iid, REFIID riid, LPOLESTR* names, UINT nameCount, DISPID* dispIds) {
  if (riid != IID_NULL) return DISP_E_UNKNOWNINTERFACE;
  ITypeInfo* typeInfo = KxGetCachedTypeInfo(iid);
  if (typeInfo == nullptr) return TYPE_E_LIBNOTREGISTERED;
  return DispGetIDsOfNames(typeInfo, names, nameCount, dispIds);
}

HRESULT KxDispatchInvoke(REFIID iid, void* instance, DISPID dispId, REFIID riid, WORD flags, DISPPARAMS* params,
                         VARIANT* result, EXCEPINFO* exception, UINT* argError) {
  if (riid != IID_NULL) return DISP_E_UNKNOWNINTERFACE;
  ITypeInfo* typeInfo = KxGetCachedTypeInfo(iid);
  if (typeInfo == nullptr) return TYPE_E_LIBNOTREGISTERED;
  return DispInvoke(instance, typeInfo, dispId, flags, params, result, exception, argError);
}
