#pragma once

// The IDispatch members of a dual interface, answered from the module's
// cached type information of that interface. An object's IDispatch
// implementation forwards to these with its interface id; while the cache is
// empty they fail with TYPE_E_LIBNOTREGISTERED.

#include "platform/com/Dispatch.h"
#include "platform/com/TypeInfo.h"

// 1: every object describes itself by one interface.
HRESULT KxDispatchGetTypeInfoCount(UINT* count);
// *typeInfo := null first; index 0: the interface's type information with a
// reference added; any other index: DISP_E_BADINDEX.
HRESULT KxDispatchGetTypeInfo(REFIID iid, UINT index, ITypeInfo** typeInfo);
// riid must be IID_NULL, as for every dispatch interface.
HRESULT KxDispatchGetIDsOfNames(REFIID iid, REFIID riid, LPOLESTR* names, UINT nameCount, DISPID* dispIds);
// instance is the object as interface iid.
HRESULT KxDispatchInvoke(REFIID iid, void* instance, DISPID dispId, REFIID riid, WORD flags, DISPPARAMS* params,
                         VARIANT* result, EXCEPINFO* exception, UINT* argError);
