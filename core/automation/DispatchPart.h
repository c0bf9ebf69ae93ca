#pragma once

// The members every interface part of an object shares: IUnknown forwards to
// the object's single reference count, IDispatch answers from the module's
// type information of the part's interface, and objectptr is the object's
// address for FromDispatch. The part has no state beyond the object it belongs
// to and the interface it answers for.

#include "core/automation/DispatchHelpers.h"
#include "core/object/Object.h"

template <class Interface>
class KxDispatchPart : public Interface {
 public:
  KxDispatchPart(CKxObject& object, const IID& iid) : m_object(object), m_iid(iid) {}
  KxDispatchPart(const KxDispatchPart&) = delete;
  KxDispatchPart& operator=(const KxDispatchPart&) = delete;

  // --- IUnknown / IDispatch ---
  HRESULT QueryInterface(REFIID riid, void** object) override { return m_object.ExternalQueryInterface(riid, object); }
  ULONG AddRef() override { return m_object.ExternalAddRef(); }
  ULONG Release() override { return m_object.ExternalRelease(); }
  HRESULT GetTypeInfoCount(UINT* count) override { return KxDispatchGetTypeInfoCount(count); }
  HRESULT GetTypeInfo(UINT index, LCID /*lcid*/, ITypeInfo** typeInfo) override {
    return KxDispatchGetTypeInfo(m_iid, index, typeInfo);
  }
  HRESULT GetIDsOfNames(REFIID riid, LPOLESTR* names, UINT nameCount, LCID /*lcid*/, DISPID* dispIds) override {
    return KxDispatchGetIDsOfNames(m_iid, riid, names, nameCount, dispIds);
  }
  HRESULT Invoke(DISPID dispId, REFIID riid, LCID /*lcid*/, WORD flags, DISPPARAMS* params, VARIANT* result,
                 EXCEPINFO* exception, UINT* argError) override {
    return KxDispatchInvoke(m_iid, static_cast<Interface*>(this), dispId, riid, flags, params, result, exception,
                            argError);
  }

  // --- kxObject ---
  HRESULT get_objectptr(LONG_PTR* objectptr) override {
    if (!objectptr) return E_POINTER;
    *objectptr = m_object.GetObjectPtr();
    return S_OK;
  }

 protected:
  ~KxDispatchPart() = default;

 private:
  CKxObject& m_object;
  const IID& m_iid;
};
