#include "core/automation/TypeInfo.h"

#include <bit>
#include <exception>
#include <new>

#include "core/automation/ExceptionInfo.h"
#include "platform/com/ErrorInfo.h"
#include "platform/mfc/Exception.h"
#include "typelib/runtime/InvokeFrame.h"

namespace {

// Member and parameter names of the description are plain ASCII.
bool SameName(const char16_t* a, const char16_t* b) {
  if (a == nullptr || b == nullptr) return false;
  auto lower = [](char16_t c) { return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c - u'A' + u'a') : c; };
  for (; *a && *b; ++a, ++b)
    if (lower(*a) != lower(*b)) return false;
  return *a == *b;
}

bool IsRetval(const KxParamDesc& param) { return (param.flags & KX_PARAM_RETVAL) != 0; }

}  // namespace

KxTypeInfo* KxTypeInfo::Create(const KxInterfaceDesc& interfaceDesc, const KxLibraryDesc& library) {
  return new KxTypeInfo(interfaceDesc, library);
}

KxTypeInfo::KxTypeInfo(const KxInterfaceDesc& interfaceDesc, const KxLibraryDesc& library)
    : m_interface(interfaceDesc), m_library(library) {
  std::vector<const KxInterfaceDesc*> chain;
  for (const KxInterfaceDesc* d = &interfaceDesc; d; d = d->base) chain.insert(chain.begin(), d);
  for (const KxInterfaceDesc* d : chain)
    for (UINT i = 0; i < d->memberCount; ++i) m_members.push_back(&d->members[i]);
}

HRESULT KxTypeInfo::GetTypeAttr(TYPEATTR** typeAttr) {
  if (typeAttr == nullptr) return E_INVALIDARG;
  auto* attr = new (std::nothrow) TYPEATTR{};
  if (attr == nullptr) return E_OUTOFMEMORY;
  attr->guid = m_interface.iid;
  attr->lcid = m_library.lcid;
  attr->typekind = TKIND_DISPATCH;
  attr->cFuncs = static_cast<WORD>(m_members.size());
  attr->cImplTypes = 1;
  attr->wMajorVerNum = m_library.majorVersion;
  attr->wMinorVerNum = m_library.minorVersion;
  *typeAttr = attr;
  return S_OK;
}

void KxTypeInfo::ReleaseTypeAttr(TYPEATTR* typeAttr) { delete typeAttr; }

const KxMemberDesc* KxTypeInfo::FindByName(const OLECHAR* name) const {
  for (const KxMemberDesc* m : m_members)
    if (m->dispatchable && SameName(m->name, name)) return m;
  return nullptr;
}

// A named argument's id is its position among the parameters of the member
// (the put's value and the [retval] are not named).
DISPID KxTypeInfo::FindParameter(const OLECHAR* member, const OLECHAR* name) const {
  for (const KxMemberDesc* m : m_members) {
    if (!m->dispatchable || !SameName(m->name, member)) continue;
    for (UINT i = 0; i < m->paramCount; ++i)
      if (!IsRetval(m->params[i]) && SameName(m->params[i].name, name)) return static_cast<DISPID>(i);
  }
  return MEMBERID_NIL;
}

HRESULT KxTypeInfo::GetIDsOfNames(LPOLESTR* names, UINT nameCount, MEMBERID* ids) {
  if (names == nullptr || ids == nullptr || nameCount == 0) return E_INVALIDARG;
  const KxMemberDesc* member = FindByName(names[0]);
  if (member == nullptr) {
    for (UINT i = 0; i < nameCount; ++i) ids[i] = MEMBERID_NIL;
    return DISP_E_UNKNOWNNAME;
  }
  ids[0] = member->dispid;
  HRESULT hr = S_OK;
  for (UINT i = 1; i < nameCount; ++i) {
    ids[i] = FindParameter(names[0], names[i]);
    if (ids[i] == MEMBERID_NIL) hr = DISP_E_UNKNOWNNAME;
  }
  return hr;
}

const KxMemberDesc* KxTypeInfo::FindMember(DISPID dispid, WORD flags) const {
  // The kinds are the dispatch flags, one bit each: the bit's place is the slot.
  static_assert(DISPATCH_METHOD == 1 && DISPATCH_PROPERTYGET == 2 && DISPATCH_PROPERTYPUT == 4 &&
                DISPATCH_PROPERTYPUTREF == 8);
  const KxMemberDesc* byKind[4] = {};  // method, get, put, putref
  for (const KxMemberDesc* m : m_members) {
    if (m->dispatchable && m->dispid == dispid) byKind[std::countr_zero(static_cast<unsigned>(m->kind))] = m;
  }
  if ((flags & DISPATCH_PROPERTYPUTREF) && byKind[3]) return byKind[3];
  if ((flags & DISPATCH_PROPERTYPUT) && byKind[2]) return byKind[2];
  if (flags & (DISPATCH_PROPERTYPUT | DISPATCH_PROPERTYPUTREF)) return nullptr;
  if ((flags & DISPATCH_METHOD) && byKind[0]) return byKind[0];
  if ((flags & (DISPATCH_PROPERTYGET | DISPATCH_METHOD)) && byKind[1]) return byKind[1];
  return nullptr;
}

HRESULT KxTypeInfo::Invoke(void* instance, MEMBERID memid, WORD flags, DISPPARAMS* params, VARIANT* result,
                           EXCEPINFO* exception, UINT* argError) {
  if (instance == nullptr) return E_INVALIDARG;
  const KxMemberDesc* member = FindMember(memid, flags);
  if (member == nullptr) return DISP_E_MEMBERNOTFOUND;
  DISPPARAMS none;
  const DISPPARAMS& args = params ? *params : none;

  HRESULT hr = S_OK;
  try {
    KxInvokeFrame frame(*member, args);
    if (hr = frame.Prepare(argError); FAILED(hr)) return hr;
    // Only what this call publishes may reach the caller's EXCEPINFO.
    SetErrorInfo(0, nullptr);
    hr = member->thunk(instance, frame);
    if (SUCCEEDED(hr)) {
      frame.Finish(result);
      return S_OK;
    }
  } catch (const CMemoryException&) {
    hr = E_OUTOFMEMORY;
  } catch (const std::bad_alloc&) {
    hr = E_OUTOFMEMORY;
  } catch (const std::exception&) {
    hr = E_FAIL;
  }
  KxFillExceptionInfo(hr, exception);
  return DISP_E_EXCEPTION;
}

HRESULT KxTypeInfo::GetDocumentation(MEMBERID memid, BSTR* name, BSTR* docString, DWORD* helpContext, BSTR* helpFile) {
  const char16_t* foundName = nullptr;
  const char16_t* foundHelp = nullptr;
  if (memid == MEMBERID_NIL) {
    foundName = m_interface.name;
    foundHelp = m_interface.help;
  } else {
    for (const KxMemberDesc* m : m_members) {
      if (m->dispatchable && m->dispid == memid) {
        foundName = m->name;
        foundHelp = m->help;
        break;
      }
    }
    if (foundName == nullptr) return TYPE_E_ELEMENTNOTFOUND;
  }
  if (name) *name = SysAllocString(foundName);
  if (docString) *docString = foundHelp && *foundHelp ? SysAllocString(foundHelp) : nullptr;
  if (helpContext) *helpContext = 0;
  if (helpFile) *helpFile = nullptr;
  return S_OK;
}
