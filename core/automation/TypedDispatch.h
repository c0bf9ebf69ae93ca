#pragma once

// IDispatch of every automation object of the model: the four members answer
// from the module's cached type information of the interface the object is
// described by (KxInterfaceTraits<Interface>::kDescribed), so late-bound
// calls reach the same members as early-bound ones. Base gives IUnknown.

#include "core/automation/DispatchHelpers.h"
#include "typelib/runtime/InterfaceTraits.h"

template <class Base, class Interface>
class KxTypedDispatch : public Base {
 public:
  using Base::Base;

  HRESULT GetTypeInfoCount(UINT* count) override { return KxDispatchGetTypeInfoCount(count); }
  HRESULT GetTypeInfo(UINT index, LCID /*lcid*/, ITypeInfo** typeInfo) override {
    return KxDispatchGetTypeInfo(Described(), index, typeInfo);
  }
  HRESULT GetIDsOfNames(REFIID riid, LPOLESTR* names, UINT nameCount, LCID /*lcid*/, DISPID* dispIds) override {
    return KxDispatchGetIDsOfNames(Described(), riid, names, nameCount, dispIds);
  }
  HRESULT Invoke(DISPID dispId, REFIID riid, LCID /*lcid*/, WORD flags, DISPPARAMS* params, VARIANT* result,
                 EXCEPINFO* exception, UINT* argError) override {
    return KxDispatchInvoke(Described(), static_cast<Interface*>(this), dispId, riid, flags, params, result, exception,
                            argError);
  }

  // This object as the answer to a query for iid: itself for IUnknown,
  // IDispatch and every interface of its chain, else null. No reference is
  // added (the interface table's rule).
  IUnknown* AnswerFor(REFIID iid) noexcept {
    return KxInterfaceTraits<Interface>::Answers(iid) ? static_cast<Interface*>(this) : nullptr;
  }
  IUnknown* AnswerFor(const void* iid) noexcept { return AnswerFor(*static_cast<const IID*>(iid)); }

 protected:
  ~KxTypedDispatch() = default;

 private:
  static const IID& Described() noexcept { return KxInterfaceTraits<Interface>::kDescribed; }
};
