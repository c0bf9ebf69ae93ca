#include "core/color/ColorObject.h"

IMPLEMENT_DYNCREATE(C_kxCmEntityColor, CCmdTarget)

// The command target already holds the module lock for its life.
C_kxCmEntityColor::C_kxCmEntityColor() = default;

LPUNKNOWN C_kxCmEntityColor::GetInterfaceHook(const void* iid) {
  const IID& wanted = *static_cast<const IID*>(iid);
  if (wanted == IID_IUnknown || wanted == IID_IDispatch || wanted == IID_kxColor)
    return static_cast<IDispatch*>(&m_xMember);
  return nullptr;
}

HRESULT C_kxCmEntityColor::XMember::QueryInterface(REFIID riid, void** object) {
  return m_outer.ExternalQueryInterface(riid, object);
}

ULONG C_kxCmEntityColor::XMember::AddRef() { return m_outer.ExternalAddRef(); }

ULONG C_kxCmEntityColor::XMember::Release() { return m_outer.ExternalRelease(); }
