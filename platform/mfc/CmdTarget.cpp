#include "platform/mfc/CmdTarget.h"

#include <cstddef>
#include <mutex>

#include "platform/mfc/OleLock.h"
#include "platform/mfc/ThreadCount.h"
#include "platform/win32/FlatHashMap.h"

IMPLEMENT_DYNAMIC(CCmdTarget, CObject)

namespace {

// The built-in dispatch objects that have been handed out, of the live
// command targets. FromIDispatch answers from here, so a pointer that is not
// one of them is never followed. The dispatch object sits at one fixed place
// in every command target, so the table keeps addresses only.
class LiveDispatches {
 public:
  void Add(const IDispatch* dispatch) {
    const std::lock_guard lock(m_mutex);
    m_dispatches.Insert(dispatch);
  }
  void Remove(const IDispatch* dispatch) {
    const std::lock_guard lock(m_mutex);
    m_dispatches.Erase(dispatch);
  }
  bool Contains(const IDispatch* dispatch) const {
    const std::lock_guard lock(m_mutex);
    return m_dispatches.Contains(dispatch);
  }

 private:
  mutable std::mutex m_mutex;
  quarn::FlatHashSet<const IDispatch*> m_dispatches;
};

LiveDispatches& Live() {
  // Never destroyed: objects that live in statics of their own may still
  // reach it while the program exits.
  static LiveDispatches& live = *new LiveDispatches;
  return live;
}

}  // namespace

CCmdTarget::CCmdTarget() { AfxOleLockApp(); }

CCmdTarget::~CCmdTarget() {
  if (m_dispatchEntered) Live().Remove(&m_xDispatch);
  AfxOleUnlockApp();
}

std::size_t CCmdTarget::DispatchOffset() {
  // The member's place is the same in every command target; the class is
  // not standard-layout, which the compiler supports for offsetof.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Winvalid-offsetof"
  return offsetof(CCmdTarget, m_xDispatch);
#pragma GCC diagnostic pop
}

CCmdTarget& CCmdTarget::XDispatch::Owner() {
  return *reinterpret_cast<CCmdTarget*>(reinterpret_cast<std::byte*>(this) - DispatchOffset());
}

void CCmdTarget::EnterDispatch() {
  if (m_dispatchEntered) return;
  Live().Add(&m_xDispatch);
  m_dispatchEntered = true;
}

ULONG CCmdTarget::ExternalAddRef() { return static_cast<ULONG>(KxCountUp(m_dwRef)); }

ULONG CCmdTarget::ExternalRelease() {
  const LONG count = KxCountDownToZero(m_dwRef);
  if (count <= 0) return 0;
  if (count - 1 > 0) return static_cast<ULONG>(count - 1);
  // The object may be gone after this call: touch no member afterwards.
  OnFinalRelease();
  return 0;
}

HRESULT CCmdTarget::ExternalQueryInterface(const IID& iid, void** object) {
  if (!object) return E_POINTER;
  *object = nullptr;
  void* found = GetInterfaceHook(&iid);
  if (!found && (iid == IID_IUnknown || (iid == IID_IDispatch && m_automationEnabled))) {
    EnterDispatch();
    found = static_cast<IDispatch*>(&m_xDispatch);
  }
  if (!found && iid != IID_IUnknown && iid != IID_IDispatch) found = GetInterface(iid);
  if (!found) return E_NOINTERFACE;
  static_cast<IUnknown*>(found)->AddRef();
  *object = found;
  return S_OK;
}

HRESULT CCmdTarget::ExternalQueryInterface(const void* iid, void** object) {
  if (!iid) {
    if (object) *object = nullptr;
    return E_POINTER;
  }
  return ExternalQueryInterface(*static_cast<const IID*>(iid), object);
}

void CCmdTarget::OnFinalRelease() { delete this; }

LPDISPATCH CCmdTarget::GetIDispatch(BOOL addRef) {
  if (!m_automationEnabled) return nullptr;
  EnterDispatch();
  if (addRef) ExternalAddRef();
  return &m_xDispatch;
}

CCmdTarget* CCmdTarget::FromIDispatch(LPDISPATCH dispatch) {
  if (!dispatch || !Live().Contains(dispatch)) return nullptr;
  return &static_cast<XDispatch*>(dispatch)->Owner();
}

LPUNKNOWN CCmdTarget::GetInterfaceHook(const void* /*iid*/) { return nullptr; }

void* CCmdTarget::GetInterface(const IID& /*iid*/) { return nullptr; }

HRESULT CCmdTarget::DispatchGetIDsOfNames(LPOLESTR* /*names*/, UINT nameCount, LCID /*lcid*/, DISPID* dispIds) {
  if (dispIds) {
    for (UINT i = 0; i < nameCount; ++i) dispIds[i] = DISPID_UNKNOWN;
  }
  return DISP_E_UNKNOWNNAME;
}

HRESULT CCmdTarget::DispatchInvoke(DISPID /*dispId*/, LCID /*lcid*/, WORD /*flags*/, DISPPARAMS* /*params*/,
                                   VARIANT* /*result*/, EXCEPINFO* /*exception*/, UINT* /*argError*/) {
  return DISP_E_MEMBERNOTFOUND;
}

HRESULT CCmdTarget::XDispatch::GetTypeInfoCount(UINT* count) {
  if (!count) return E_POINTER;
  *count = 0;
  return S_OK;
}

HRESULT CCmdTarget::XDispatch::GetTypeInfo(UINT /*index*/, LCID /*lcid*/, ITypeInfo** typeInfo) {
  if (!typeInfo) return E_POINTER;
  *typeInfo = nullptr;
  return DISP_E_BADINDEX;  // no type information: GetTypeInfoCount answers 0
}

HRESULT CCmdTarget::XDispatch::GetIDsOfNames(REFIID riid, LPOLESTR* names, UINT nameCount, LCID lcid, DISPID* dispIds) {
  if (riid != IID_NULL) return DISP_E_UNKNOWNINTERFACE;
  if (nameCount > 0 && (!names || !dispIds)) return E_POINTER;
  return Owner().DispatchGetIDsOfNames(names, nameCount, lcid, dispIds);
}

HRESULT CCmdTarget::XDispatch::Invoke(DISPID dispId, REFIID riid, LCID lcid, WORD flags, DISPPARAMS* params,
                                      VARIANT* result, EXCEPINFO* exception, UINT* argError) {
  if (riid != IID_NULL) return DISP_E_UNKNOWNINTERFACE;
  return Owner().DispatchInvoke(dispId, lcid, flags, params, result, exception, argError);
}
