#pragma once

// The common part of the plain value objects: their own reference count
// (1 for a new object, which belongs to its creator), the interfaces they
// answer (IUnknown, IDispatch and their own), late-bound calls through the
// module's cached type information, and the register of live objects through
// which a member recognises an argument as one of this module's objects
// before it reads its fields.

#include <new>
#include <unordered_set>

#include "core/automation/DispatchHelpers.h"
#include "platform/com/Dispatch.h"
#include "platform/com/TypeInfo.h"
#include "platform/mfc/Exception.h"
#include "typelib/runtime/MemberCall.h"

template <class Derived, class Interface, const IID& InterfaceId>
class KxValueObject : public Interface {
 public:
  HRESULT QueryInterface(REFIID riid, void** object) override {
    if (object == nullptr) return E_POINTER;
    *object = nullptr;
    if (riid != IID_IUnknown && riid != IID_IDispatch && riid != InterfaceId) return E_NOINTERFACE;
    *object = static_cast<Interface*>(this);
    this->AddRef();
    return S_OK;
  }
  ULONG AddRef() override { return ++m_refCount; }
  ULONG Release() override {
    const ULONG count = --m_refCount;
    if (count == 0) delete this;
    return count;
  }

  HRESULT GetTypeInfoCount(UINT* count) override { return KxDispatchGetTypeInfoCount(count); }
  HRESULT GetTypeInfo(UINT index, LCID, ITypeInfo** typeInfo) override {
    return KxDispatchGetTypeInfo(InterfaceId, index, typeInfo);
  }
  HRESULT GetIDsOfNames(REFIID riid, LPOLESTR* names, UINT nameCount, LCID, DISPID* dispIds) override {
    return KxDispatchGetIDsOfNames(InterfaceId, riid, names, nameCount, dispIds);
  }
  HRESULT Invoke(DISPID dispId, REFIID riid, LCID, WORD flags, DISPPARAMS* params, VARIANT* result,
                 EXCEPINFO* exception, UINT* argError) override {
    return KxDispatchInvoke(InterfaceId, static_cast<Interface*>(this), dispId, riid, flags, params, result,
                            exception, argError);
  }

  // The object of this module behind an interface pointer a client handed
  // in: the pointer is asked for the interface, and the answer counts only
  // when it is a live object of this class. Null for null, for a foreign
  // implementation and for an object of another class. No reference is kept.
  static Derived* FromUnknown(IUnknown* candidate) {
    if (candidate == nullptr) return nullptr;
    Interface* asked = nullptr;
    if (FAILED(candidate->QueryInterface(InterfaceId, reinterpret_cast<void**>(&asked))) || asked == nullptr) {
      return nullptr;
    }
    const bool ours = Live().count(asked) != 0;
    asked->Release();
    return ours ? static_cast<Derived*>(asked) : nullptr;
  }

  // Live objects of this class, wrapped ones included.
  static std::size_t LiveCount() { return Live().size(); }

  KxValueObject(const KxValueObject&) = delete;
  KxValueObject& operator=(const KxValueObject&) = delete;

 protected:
  KxValueObject() { Live().insert(static_cast<Interface*>(this)); }
  virtual ~KxValueObject() { Live().erase(static_cast<Interface*>(this)); }

 private:
  static std::unordered_set<const Interface*>& Live() {
    static std::unordered_set<const Interface*> live;
    return live;
  }

  ULONG m_refCount = 1;
};
