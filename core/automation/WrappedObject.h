#pragma once

// The creatable form of an automation object that keeps its own count, for
// clients that make it through COM by ProgID or CLSID: a command target that
// embeds the object as its interface. The embedded object answers IUnknown,
// IDispatch and its interface's chain with itself and everything else with
// the target's table; its reference count is the target's, so it lives
// exactly as long as the clients' references. Every other member is the
// object's own.

#include "platform/mfc/CmdTarget.h"
#include "typelib/runtime/InterfaceTraits.h"

template <class Plain, class Interface>
class KxWrappedObject : public CCmdTarget {
 public:
  class Member final : public Plain {
   public:
    explicit Member(CCmdTarget& outer) : m_outer(outer) {}

    HRESULT QueryInterface(REFIID riid, void** object) override {
      if (object == nullptr) return E_POINTER;
      if (!KxInterfaceTraits<Interface>::Answers(riid)) return m_outer.ExternalQueryInterface(riid, object);
      *object = static_cast<Interface*>(this);
      AddRef();
      return S_OK;
    }
    ULONG AddRef() override { return m_outer.ExternalAddRef(); }
    ULONG Release() override { return m_outer.ExternalRelease(); }

   private:
    CCmdTarget& m_outer;
  };

  // The object as its interface, the way its class factory hands it out.
  Interface* GetMember() { return static_cast<Interface*>(&m_member); }
  Plain& Value() { return m_member; }

  LPUNKNOWN GetInterfaceHook(const void* iid) override {
    return KxInterfaceTraits<Interface>::Answers(*static_cast<const IID*>(iid)) ? GetMember() : nullptr;
  }

 protected:
  KxWrappedObject() = default;

 private:
  Member m_member{*this};
};
