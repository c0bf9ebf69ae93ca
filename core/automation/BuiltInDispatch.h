#pragma once

// A drawing object whose built-in IDispatch (the command target's own, which
// lists hand around) answers by name through the typed dispatch of its
// interface part, so that late-bound calls through either reach the same
// members. The object names the part; the forwarding is written here once.
//
//   class CKxFoo : public KxBuiltInDispatch<CKxObject> {
//     IDispatch& DispatchPart() override { return m_interface; }
//   };

#include "platform/com/Dispatch.h"
#include "platform/com/Guid.h"

template <class Base>
class KxBuiltInDispatch : public Base {
 public:
  using Base::Base;

  HRESULT DispatchGetIDsOfNames(LPOLESTR* names, UINT nameCount, LCID lcid, DISPID* dispIds) override {
    return DispatchPart().GetIDsOfNames(IID_NULL, names, nameCount, lcid, dispIds);
  }
  HRESULT DispatchInvoke(DISPID dispId, LCID lcid, WORD flags, DISPPARAMS* params, VARIANT* result,
                         EXCEPINFO* exception, UINT* argError) override {
    return DispatchPart().Invoke(dispId, IID_NULL, lcid, flags, params, result, exception, argError);
  }

 private:
  // The interface part late-bound calls go to; it lives as long as the object.
  virtual IDispatch& DispatchPart() = 0;
};
