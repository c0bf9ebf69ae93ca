/*
 * Gives a heap object COM-style counting, interface lookup and a late-bound dispatch object that
 * forwards back to its owner. Reference calls on that dispatch object land on the owner's one
 * count, so a client holding it keeps the owner alive. A process-wide registry owns the dispatch
 * objects and maps both ways, target to dispatch and back, under one mutex. The destructor must
 * take its target out of the registry, or a later lookup would answer with a dead object.
 */
#include "platform/mfc/CmdTarget.h"

#include <cstddef>
#include <memory>
#include <mutex>

#include "platform/mfc/OleLock.h"
#include "platform/mfc/ThreadCount.h"
#include "platform/win32/FlatHashMap.h"

IMPLEMENT_DYNAMIC(CCmdTarget, CObject)

class CCmdTarget::XDispatch final : public IDispatch {
 public:
  explicit XDispatch(CCmdTarget& owner) : m_owner(owner) {}
  XDispatch(const XDispatch&) = delete;
  XDispatch& operator=(const XDispatch&) = delete;

  HRESULT QueryInterface(REFIID riid, void** object) override { return m_owner.ExternalQueryInterface(riid, object); }
  ULONG AddRef() override { return m_owner.ExternalAddRef(); }
  ULONG Release() override { return m_owner.ExternalRelease(); }
  HRESULT GetTypeInfoCount(UINT* count) override;
  HRESULT GetTypeInfo(UINT index, LCID lcid, ITypeInfo** typeInfo) override;
  HRESULT GetIDsOfNames(REFIID riid, LPOLESTR* names, UINT nameCount, LCID lcid, DISPID* dispIds) override;
  HRESULT Invoke(DISPID dispId, REFIID riid, LCID lcid, WORD flags, DISPPARAMS* params, VARIANT* result,
                 EXCEPINFO* exception, UINT* argError) override;

 private:
  // A plain reference that adds no count; the registry entry, and this object with it, goes when
  // the owner is destroyed.
  CCmdTarget& m_owner;
};

namespace {

// The built-in dispatch objects that have been handed out, of the live
// command targets, by their target. FromIDispatch answers from here, so a
// pointer that is not one of them is never followed.
class LiveDispatches {
  using Dispatch = CCmdTarget::XDispatch;

 public:
  // The target's dispatch object, made the first time it is asked for.
  Dispatch& Enter(CCmdTarget& target) {
    const std::lock_guard lock(m_mutex);
    // The map holds pointers to heap objects, so the reference returned stays good even if the map
    // moves its entries.
    if (const std::unique_ptr<Dispatch>* entered = m_byTarget.Find(&target)) return **entered;
    auto made = std::make_unique<Dispatch>(target);
    Dispatch& dispatch = *made;
    // The two maps must agree: if the second insert throws, the first is undone, and the new
    // dispatch object is freed without leaving a dangling key.
    m_dispatches.Insert(&dispatch, &target);
    try {
      m_byTarget.Insert(&target, std::move(made));
    } catch (...) {
      m_dispatches.Erase(&dispatch);
      throw;
    }
    return dispatch;
  }
  void Remove(const CCmdTarget& target) noexcept {
    // Declared before the lock, so it is destroyed after the mutex is released.
    std::unique_ptr<Dispatch> gone;
    const std::lock_guard lock(m_mutex);
    if (std::unique_ptr<Dispatch>* entered = m_byTarget.Find(&target)) {
      // Ownership moves out first, because erasing the entry would otherwise destroy the object
      // whose address is the key in the other map.
      gone = std::move(*entered);
      m_byTarget.Erase(&target);
      m_dispatches.Erase(gone.get());
    }
  }
  // The pointer serves only as a key. The target comes back without an added reference.
  CCmdTarget* TargetOf(const IDispatch* dispatch) const {
    const std::lock_guard lock(m_mutex);
    CCmdTarget* const* target = m_dispatches.Find(dispatch);
    return target ? *target : nullptr;
  }

 private:
  mutable std::mutex m_mutex;
  quarn::FlatHashMap<const CCmdTarget*, std::unique_ptr<Dispatch>> m_byTarget;
  quarn::FlatHashMap<const IDispatch*, CCmdTarget*> m_dispatches;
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
  // The flag spares objects that never handed out a dispatch the lock and the lookup.
  if (m_dispatchEntered) Live().Remove(*this);
  AfxOleUnlockApp();
}

CCmdTarget::XDispatch& CCmdTarget::EnterDispatch() {
  XDispatch& dispatch = Live().Enter(*this);
  // Set only after the registry has accepted the object; if Enter throws, the flag keeps its
  // former value.
  m_dispatchEntered = true;
  return dispatch;
}

ULONG CCmdTarget::ExternalAddRef() { return static_cast<ULONG>(KxCountUp(m_dwRef)); }

ULONG CCmdTarget::ExternalRelease() {
  // The helper yields the count before this release: from 2 the caller gets 1, from 1 the final
  // release runs, and from 0 nothing happens.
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
  // IUnknown is answered even with automation off, whereas IDispatch then ends in E_NOINTERFACE,
  // since GetInterface is not asked for either id.
  if (!found && (iid == IID_IUnknown || (iid == IID_IDispatch && m_automationEnabled))) {
    found = static_cast<IDispatch*>(&EnterDispatch());
  }
  if (!found && iid != IID_IUnknown && iid != IID_IDispatch) found = GetInterface(iid);
  if (!found) return E_NOINTERFACE;
  // The reference goes through the interface found, so a hook's object counts by its own AddRef.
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
  XDispatch& dispatch = EnterDispatch();
  // Without addRef the pointer is borrowed and lasts only as long as the target.
  if (addRef) ExternalAddRef();
  return &dispatch;
}

CCmdTarget* CCmdTarget::FromIDispatch(LPDISPATCH dispatch) { return dispatch ? Live().TargetOf(dispatch) : nullptr; }

LPUNKNOWN CCmdTarget::GetInterfaceHook(const void* /*iid*/) { return nullptr; }

void* CCmdTarget::GetInterface(const IID& /*iid*/) { return nullptr; }

HRESULT CCmdTarget::DispatchGetIDsOfNames(LPOLESTR* /*names*/, UINT nameCount, LCID /*lcid*/, DISPID* dispIds) {
  if (dispIds) {
    // Every id is filled in, so a caller that ignores the result finds no stale values.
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
  return m_owner.DispatchGetIDsOfNames(names, nameCount, lcid, dispIds);
}

HRESULT CCmdTarget::XDispatch::Invoke(DISPID dispId, REFIID riid, LCID lcid, WORD flags, DISPPARAMS* params,
                                      VARIANT* result, EXCEPINFO* exception, UINT* argError) {
  if (riid != IID_NULL) return DISP_E_UNKNOWNINTERFACE;
  return m_owner.DispatchInvoke(dispId, lcid, flags, params, result, exception, argError);
}
