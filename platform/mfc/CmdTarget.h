#pragma once

// CCmdTarget: the base of every object that automation clients hold. It keeps
// the object's single external reference count (1 for a new object), calls
// OnFinalRelease when the count reaches zero (the default deletes the object,
// so such objects live on the heap), and carries a built-in IDispatch whose
// AddRef/Release are that count. Derived classes add their own interface
// objects through GetInterfaceHook (asked first, for any interface id) or
// GetInterface (asked for ids other than IUnknown and IDispatch), and take
// over late-bound calls through DispatchGetIDsOfNames / DispatchInvoke.
//
// Every live object holds one module lock (AfxOleLockApp). The built-in
// IDispatch is made, and entered in the registry that FromIDispatch answers
// from, when it is first handed out, not when the object is made: most
// objects of a large drawing never meet a client, and carry no word for it.

#include <atomic>
#include <cstddef>

#include "platform/com/Dispatch.h"
#include "platform/com/Unknown.h"
#include "platform/mfc/Object.h"

class CCmdTarget : public CObject {
  DECLARE_DYNAMIC(CCmdTarget)

 public:
  CCmdTarget();
  ~CCmdTarget() override;
  CCmdTarget(const CCmdTarget&) = delete;
  CCmdTarget& operator=(const CCmdTarget&) = delete;

  // The new count. A release that reaches zero returns 0 after calling
  // OnFinalRelease (whether or not that kept the object); a release of an
  // object whose count is already zero (one being destroyed) does nothing.
  ULONG ExternalAddRef();
  ULONG ExternalRelease();
  ULONG InternalAddRef() { return ExternalAddRef(); }
  ULONG InternalRelease() { return ExternalRelease(); }

  // The interface for iid with one reference added, or E_NOINTERFACE.
  HRESULT ExternalQueryInterface(const IID& iid, void** object);
  HRESULT ExternalQueryInterface(const void* iid, void** object);
  HRESULT InternalQueryInterface(const void* iid, void** object) { return ExternalQueryInterface(iid, object); }

  virtual void OnFinalRelease();

  void EnableAutomation() { m_automationEnabled = true; }
  bool IsAutomationEnabled() const { return m_automationEnabled; }

  // The built-in IDispatch; null while automation is not enabled.
  LPDISPATCH GetIDispatch(BOOL addRef);
  // True once the built-in IDispatch has been handed out.
  bool IsDispatchEntered() const { return m_dispatchEntered; }
  // The object whose built-in IDispatch this is; null for any other pointer
  // (it is looked up among the live ones, never followed before it is found).
  static CCmdTarget* FromIDispatch(LPDISPATCH dispatch);

  // Both hooks return an interface pointer without adding a reference (the
  // caller adds it); the pointer must be an IUnknown whose AddRef/Release are
  // this object's. Null: not answered here.
  virtual LPUNKNOWN GetInterfaceHook(const void* iid);
  virtual void* GetInterface(const IID& iid);

  virtual HRESULT DispatchGetIDsOfNames(LPOLESTR* names, UINT nameCount, LCID lcid, DISPID* dispIds);
  virtual HRESULT DispatchInvoke(DISPID dispId, LCID lcid, WORD flags, DISPPARAMS* params, VARIANT* result,
                                 EXCEPINFO* exception, UINT* argError);

  std::atomic<LONG> m_dwRef{1};

  // The built-in IDispatch. It knows no member by itself: late-bound calls
  // go to DispatchGetIDsOfNames and DispatchInvoke, and it has no type
  // information.
  class XDispatch;

 private:
  // The built-in IDispatch, made and entered in the registry the first time.
  XDispatch& EnterDispatch();

  // Beside the count, so that the three share a word.
  bool m_automationEnabled = false;
  bool m_dispatchEntered = false;
};
