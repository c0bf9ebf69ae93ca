#pragma once

// The type information of one described interface: answers GetIDsOfNames
// (without regard to case, as automation clients expect) and Invoke from the
// generated tables of the interface and of its bases.

#include <vector>

#include "core/automation/SelfCounted.h"
#include "platform/com/TypeInfo.h"
#include "typelib/runtime/DispatchTable.h"

class KxTypeInfo final : public KxSelfCounted<ITypeInfo, KxAnswersOne<IID_ITypeInfo>> {
 public:
  // With one reference for the caller.
  static KxTypeInfo* Create(const KxInterfaceDesc& interfaceDesc, const KxLibraryDesc& library);

  HRESULT GetTypeAttr(TYPEATTR** typeAttr) override;
  void ReleaseTypeAttr(TYPEATTR* typeAttr) override;
  HRESULT GetIDsOfNames(LPOLESTR* names, UINT nameCount, MEMBERID* ids) override;
  // instance is the implementation as the described interface. A failing
  // member gives DISP_E_EXCEPTION with its HRESULT and the thread's error
  // information in *exception.
  HRESULT Invoke(void* instance, MEMBERID memid, WORD flags, DISPPARAMS* params, VARIANT* result, EXCEPINFO* exception,
                 UINT* argError) override;
  HRESULT GetDocumentation(MEMBERID memid, BSTR* name, BSTR* docString, DWORD* helpContext, BSTR* helpFile) override;

  const KxInterfaceDesc& Description() const { return m_interface; }
  // The interface's members and its bases', in vtable order.
  const std::vector<const KxMemberDesc*>& Members() const { return m_members; }
  // The member a late-bound call of kind flags reaches, or null. A get also
  // answers DISPATCH_METHOD, since scripting clients send both flags.
  const KxMemberDesc* FindMember(DISPID dispid, WORD flags) const;

 private:
  KxTypeInfo(const KxInterfaceDesc& interfaceDesc, const KxLibraryDesc& library);
  ~KxTypeInfo() override = default;

  const KxMemberDesc* FindByName(const OLECHAR* name) const;
  DISPID FindParameter(const OLECHAR* member, const OLECHAR* name) const;

  const KxInterfaceDesc& m_interface;
  const KxLibraryDesc& m_library;
  std::vector<const KxMemberDesc*> m_members;
};
