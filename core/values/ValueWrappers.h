#pragma once

// The creatable forms of the value objects, for clients that make them
// through COM by ProgID or CLSID: a command target that embeds the plain
// object as its interface. The embedded object answers IUnknown, IDispatch
// and its own interface with itself, and its reference count is the
// wrapper's; every other member is the plain object's.

#include "core/values/MatrixValue.h"
#include "core/values/PointListValue.h"
#include "core/values/PointValue.h"
#include "platform/mfc/CmdTarget.h"

template <class Plain, class Interface, const IID& InterfaceId>
class KxValueWrapper : public CCmdTarget {
 public:
  class Xmember final : public Plain {
   public:
    explicit Xmember(CCmdTarget& outer) : m_outer(outer) {}
    ~Xmember() override = default;

    HRESULT QueryInterface(REFIID riid, void** object) override {
      if (object == nullptr) return E_POINTER;
      if (riid == IID_IUnknown || riid == IID_IDispatch || riid == InterfaceId) {
        *object = static_cast<Interface*>(this);
        AddRef();
        return S_OK;
      }
      return m_outer.ExternalQueryInterface(riid, object);
    }
    ULONG AddRef() override { return m_outer.ExternalAddRef(); }
    ULONG Release() override { return m_outer.ExternalRelease(); }

   private:
    CCmdTarget& m_outer;
  };

  // The wrapper as its interface, the way its class factory hands it out.
  Interface* GetMember() { return static_cast<Interface*>(&m_xMember); }
  Plain& Value() { return m_xMember; }

  LPUNKNOWN GetInterfaceHook(const void* iid) override {
    const IID& asked = *static_cast<const IID*>(iid);
    if (asked == IID_IUnknown || asked == IID_IDispatch || asked == InterfaceId) {
      return static_cast<Interface*>(&m_xMember);
    }
    return nullptr;
  }

 protected:
  KxValueWrapper() = default;

 private:
  Xmember m_xMember{*this};
};

class C_xyz : public KxValueWrapper<Ckxxyz, kxxyz, IID_kxxyz> {
  DECLARE_DYNCREATE(C_xyz)
};

class C_xyzlist : public KxValueWrapper<Ckxxyzlist, kxxyzlist, IID_kxxyzlist> {
  DECLARE_DYNCREATE(C_xyzlist)
};

class C_matrix : public KxValueWrapper<Ckxmatrix, kxmatrix, IID_kxmatrix> {
  DECLARE_DYNCREATE(C_matrix)
};
