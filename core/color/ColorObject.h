#pragma once

// C_kxCmEntityColor: the creatable colour that automation clients get through
// the class factory of "MARLOBE.KXCOLOR". A command target embedding one
// colour (index 7) whose IUnknown is the target's own reference count, so
// the colour lives exactly as long as the clients' references to it.

#include "core/color/EntityColor.h"
#include "platform/mfc/CmdTarget.h"

class C_kxCmEntityColor : public CCmdTarget {
  DECLARE_DYNCREATE(C_kxCmEntityColor)

 public:
  C_kxCmEntityColor();

  kxCmEntityColor& GetColor() { return m_xMember; }

  // IUnknown, IDispatch and kxColor are all answered by the embedded colour.
  LPUNKNOWN GetInterfaceHook(const void* iid) override;

 private:
  class XMember final : public kxCmEntityColor {
   public:
    explicit XMember(C_kxCmEntityColor& outer) : m_outer(outer) {}
    HRESULT QueryInterface(REFIID riid, void** object) override;
    ULONG AddRef() override;
    ULONG Release() override;

   private:
    C_kxCmEntityColor& m_outer;
  };

  XMember m_xMember{*this};
};
