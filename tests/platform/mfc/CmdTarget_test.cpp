/*
 * Exercises CCmdTarget's reference count, interface lookup and automation dispatch, along with the
 * application lock count. The helper targets report their destruction through an int owned by the
 * test, which shows whether a release really ended the object. Objects that should die at zero
 * live on the heap, while stack objects keep their starting count or have it set by hand. Order
 * matters inside a test: a successful query raises the same count that later expectations and
 * release loops depend on.
 */
#include "platform/mfc/CmdTarget.h"

#include <gtest/gtest.h>

#include "platform/mfc/OleLock.h"

namespace {

constexpr IID kIID_IShape{0x4D1A0C11, 0x2B3C, 0x4D5E, {0x8F, 0x90, 0xA1, 0xB2, 0xC3, 0xD4, 0xE5, 0xF6}};
constexpr IID kIID_Other{0x4D1A0C12, 0x2B3C, 0x4D5E, {0x8F, 0x90, 0xA1, 0xB2, 0xC3, 0xD4, 0xE5, 0xF6}};

// Counts its destruction so tests can see whether OnFinalRelease deleted it.
class Target : public CCmdTarget {
 public:
  // The int must outlive the object, because the destructor writes through this pointer. Two
  // targets may share one int, which then counts both destructions.
  explicit Target(int* destroyed) : m_destroyed(destroyed) {}
  ~Target() override { ++*m_destroyed; }

 private:
  int* m_destroyed;
};

// Keeps itself alive while "owned", the way owned drawing objects do.
class Owned : public Target {
 public:
  using Target::Target;
  bool owned = true;
  int finalReleases = 0;

  // ExternalRelease calls this when the count falls to 0. While owned is set, ExternalAddRef lifts
  // the count from 0 back to 1, and the early return skips the base version, which would delete
  // the object.
  void OnFinalRelease() override {
    ++finalReleases;
    if (owned) {
      ExternalAddRef();
      return;
    }
    // The base version deletes the object, so no member may be touched after this call.
    CCmdTarget::OnFinalRelease();
  }
};

// A nested interface object answering one more interface id, and an
// automation override.
class WithInterface : public Target {
 public:
  using Target::Target;

  // Forwards the three IUnknown calls to the owner and keeps no count of its own. A pointer to
  // this part therefore keeps the whole object alive, and a query made through it reaches the
  // owner's other interfaces.
  struct XShape : IUnknown {
    explicit XShape(WithInterface& owner) : owner(owner) {}
    HRESULT QueryInterface(REFIID riid, void** object) override { return owner.ExternalQueryInterface(riid, object); }
    ULONG AddRef() override { return owner.ExternalAddRef(); }
    ULONG Release() override { return owner.ExternalRelease(); }
    WithInterface& owner;
  };
  XShape shape{*this};
  XShape dispatchReplacement{*this};
  bool replaceDispatch = false;

  // Returns a bare address without adding a reference. ExternalQueryInterface adds it, so raising
  // the count here as well would leave one reference too many.
  void* GetInterface(const IID& iid) override { return iid == kIID_IShape ? &shape : nullptr; }
  // The id arrives as an untyped address, hence the cast before comparing. Null means no answer
  // from here, and the lookup goes on to the other sources.
  LPUNKNOWN GetInterfaceHook(const void* iid) override {
    return replaceDispatch && *static_cast<const IID*>(iid) == IID_IDispatch ? &dispatchReplacement : nullptr;
  }
  HRESULT DispatchInvoke(DISPID dispId, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*) override {
    return dispId == 7 ? S_OK : DISP_E_MEMBERNOTFOUND;
  }
};

// Any other IDispatch: FromIDispatch must not take it for one of ours.
struct ForeignDispatch : IDispatch {
  HRESULT QueryInterface(REFIID, void**) override { return E_NOINTERFACE; }
  // The counts are constants because the object lives on the test's stack and is not freed by its
  // count.
  ULONG AddRef() override { return 1; }
  ULONG Release() override { return 1; }
  HRESULT GetTypeInfoCount(UINT*) override { return E_NOTIMPL; }
  HRESULT GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
  HRESULT GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override { return E_NOTIMPL; }
  HRESULT Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*) override { return E_NOTIMPL; }
};

TEST(CmdTarget, CountsReferencesAndDeletesAtZero) {
  int destroyed = 0;
  // Reading the count first keeps the checks independent of locks held elsewhere in the process.
  const LONG locksBefore = AfxOleGetLockCount();
  auto* target = new Target(&destroyed);
  // A new object starts with one reference, its creator's, and holds one application lock until
  // destroyed. The count then runs 1, 2, 1, 0.
  EXPECT_EQ(target->m_dwRef.load(), 1);
  EXPECT_EQ(AfxOleGetLockCount(), locksBefore + 1);
  EXPECT_TRUE(target->IsKindOf(RUNTIME_CLASS(CCmdTarget)));
  EXPECT_EQ(target->ExternalAddRef(), 2u);
  EXPECT_EQ(target->ExternalRelease(), 1u);
  EXPECT_EQ(destroyed, 0);
  EXPECT_EQ(target->ExternalRelease(), 0u);
  EXPECT_EQ(destroyed, 1);
  EXPECT_EQ(AfxOleGetLockCount(), locksBefore);
}

TEST(CmdTarget, OnFinalReleaseMayKeepTheObjectAlive) {
  int destroyed = 0;
  auto* object = new Owned(&destroyed);
  // The call returns 0 although the object lives on: the count went from 1 to 0, and
  // OnFinalRelease raised it to 1 afterwards. A result of 0 is thus no proof of destruction.
  EXPECT_EQ(object->ExternalRelease(), 0u);
  EXPECT_EQ(destroyed, 0);
  EXPECT_EQ(object->finalReleases, 1);
  EXPECT_EQ(object->m_dwRef.load(), 1);  // the reference raised again
  object->owned = false;
  EXPECT_EQ(object->ExternalRelease(), 0u);
  EXPECT_EQ(destroyed, 1);
}

TEST(CmdTarget, ReleaseAtZeroDoesNothing) {
  int destroyed = 0;
  Owned object(&destroyed);  // on the stack: must never be deleted
  // With owned cleared, a call to OnFinalRelease would reach the base version and delete a stack
  // object. The release at count 0 has to return before that.
  object.owned = false;
  object.m_dwRef = 0;
  EXPECT_EQ(object.ExternalRelease(), 0u);
  EXPECT_EQ(object.finalReleases, 0);
  EXPECT_EQ(object.m_dwRef.load(), 0);
}

TEST(CmdTarget, BuiltInDispatchSharesTheCount) {
  int destroyed = 0;
  auto* target = new Target(&destroyed);
  EXPECT_EQ(target->GetIDispatch(FALSE), nullptr);  // automation not enabled
  // Starts as a non-null value, so the check below proves that a failed query clears the output.
  void* raw = &raw;
  EXPECT_EQ(target->ExternalQueryInterface(IID_IDispatch, &raw), E_NOINTERFACE);
  EXPECT_EQ(raw, nullptr);

  target->EnableAutomation();
  IDispatch* dispatch = target->GetIDispatch(FALSE);
  ASSERT_NE(dispatch, nullptr);
  // FALSE lends the pointer without a reference, so the count stays 1. TRUE adds one that the
  // caller must release.
  EXPECT_EQ(target->m_dwRef.load(), 1);
  EXPECT_EQ(target->GetIDispatch(TRUE), dispatch);
  EXPECT_EQ(target->m_dwRef.load(), 2);
  EXPECT_EQ(dispatch->AddRef(), 3u);

  void* unknown = nullptr;
  EXPECT_EQ(dispatch->QueryInterface(IID_IUnknown, &unknown), S_OK);
  EXPECT_EQ(unknown, static_cast<void*>(static_cast<IUnknown*>(dispatch)));
  void* again = nullptr;
  EXPECT_EQ(dispatch->QueryInterface(IID_IDispatch, &again), S_OK);
  EXPECT_EQ(again, dispatch);
  // Three references before the two queries, one more from each: 5.
  EXPECT_EQ(target->m_dwRef.load(), 5);
  void* none = &none;
  EXPECT_EQ(dispatch->QueryInterface(kIID_Other, &none), E_NOINTERFACE);
  EXPECT_EQ(none, nullptr);
  EXPECT_EQ(dispatch->QueryInterface(IID_IUnknown, nullptr), E_POINTER);
  void* byAddress = nullptr;  // the form that takes the id's address
  EXPECT_EQ(target->ExternalQueryInterface(static_cast<const void*>(&IID_IDispatch), &byAddress), S_OK);
  EXPECT_EQ(byAddress, dispatch);
  EXPECT_EQ(target->ExternalQueryInterface(static_cast<const void*>(nullptr), &byAddress), E_POINTER);
  EXPECT_EQ(byAddress, nullptr);
  // Gives back the reference from the query by address, taking the count from 6 to 5. The failed
  // queries added none.
  target->ExternalRelease();

  // Four releases take the count from 5 to 1, and the fifth one deletes the object.
  for (int i = 0; i < 4; ++i) dispatch->Release();
  EXPECT_EQ(destroyed, 0);
  EXPECT_EQ(dispatch->Release(), 0u);
  EXPECT_EQ(destroyed, 1);
}

TEST(CmdTarget, DefaultAutomationAnswers) {
  int destroyed = 0;
  Target target(&destroyed);
  target.EnableAutomation();
  IDispatch* dispatch = target.GetIDispatch(FALSE);
  UINT count = 9;
  EXPECT_EQ(dispatch->GetTypeInfoCount(&count), S_OK);
  EXPECT_EQ(count, 0u);
  ITypeInfo* info = reinterpret_cast<ITypeInfo*>(&count);
  EXPECT_EQ(dispatch->GetTypeInfo(0, LOCALE_USER_DEFAULT, &info), DISP_E_BADINDEX);
  EXPECT_EQ(info, nullptr);

  OLECHAR name[] = u"Radius";
  LPOLESTR names[] = {name, name};
  // Preset to 5 to show that both entries are overwritten although the call fails.
  DISPID ids[2] = {5, 5};
  EXPECT_EQ(dispatch->GetIDsOfNames(IID_NULL, names, 2, LOCALE_USER_DEFAULT, ids), DISP_E_UNKNOWNNAME);
  EXPECT_EQ(ids[0], DISPID_UNKNOWN);
  EXPECT_EQ(ids[1], DISPID_UNKNOWN);
  EXPECT_EQ(dispatch->GetIDsOfNames(kIID_Other, names, 2, LOCALE_USER_DEFAULT, ids), DISP_E_UNKNOWNINTERFACE);
  DISPPARAMS params;
  EXPECT_EQ(dispatch->Invoke(1, IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_METHOD, &params, nullptr, nullptr, nullptr),
            DISP_E_MEMBERNOTFOUND);
  EXPECT_EQ(dispatch->Invoke(1, kIID_Other, LOCALE_USER_DEFAULT, DISPATCH_METHOD, &params, nullptr, nullptr, nullptr),
            DISP_E_UNKNOWNINTERFACE);
}

TEST(CmdTarget, DerivedClassesAddInterfacesAndMembers) {
  int destroyed = 0;
  auto* object = new WithInterface(&destroyed);
  object->EnableAutomation();
  IDispatch* dispatch = object->GetIDispatch(FALSE);

  void* shape = nullptr;
  EXPECT_EQ(dispatch->QueryInterface(kIID_IShape, &shape), S_OK);
  EXPECT_EQ(shape, &object->shape);
  // The query went through the dispatch, yet it raised the owner's count from 1 to 2.
  EXPECT_EQ(object->m_dwRef.load(), 2);
  void* back = nullptr;
  EXPECT_EQ(static_cast<IUnknown*>(shape)->QueryInterface(IID_IDispatch, &back), S_OK);
  EXPECT_EQ(back, dispatch);

  object->replaceDispatch = true;  // the hook is asked before the built-in answer
  void* replaced = nullptr;
  EXPECT_EQ(object->ExternalQueryInterface(IID_IDispatch, &replaced), S_OK);
  EXPECT_EQ(replaced, &object->dispatchReplacement);

  DISPPARAMS params;
  EXPECT_EQ(dispatch->Invoke(7, IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_METHOD, &params, nullptr, nullptr, nullptr),
            S_OK);
  // One reference from creation plus one each for shape, back and replaced. Invoke adds none, so
  // four releases end the object.
  EXPECT_EQ(object->m_dwRef.load(), 4);
  for (int i = 0; i < 4; ++i) object->ExternalRelease();
  EXPECT_EQ(destroyed, 1);
}

TEST(CmdTarget, FromIDispatchKnowsOnlyLiveBuiltInDispatches) {
  int destroyed = 0;
  auto* first = new Target(&destroyed);
  Target second(&destroyed);
  first->EnableAutomation();
  second.EnableAutomation();
  IDispatch* firstDispatch = first->GetIDispatch(FALSE);
  ForeignDispatch foreign;
  EXPECT_EQ(CCmdTarget::FromIDispatch(firstDispatch), first);
  EXPECT_EQ(CCmdTarget::FromIDispatch(second.GetIDispatch(FALSE)), &second);
  EXPECT_EQ(CCmdTarget::FromIDispatch(&foreign), nullptr);
  EXPECT_EQ(CCmdTarget::FromIDispatch(nullptr), nullptr);
  first->ExternalRelease();
  // Only first is gone; second shares the counter and is still alive.
  EXPECT_EQ(destroyed, 1);
  EXPECT_EQ(CCmdTarget::FromIDispatch(firstDispatch), nullptr);  // compared, not followed
}

// A command target that is not the first base of its object: the owner found
// from its dispatch is the command target part, not the object's start.
struct OtherBase {
  // The virtual destructor and the payload take up room, so the command target part that follows
  // starts at another address.
  virtual ~OtherBase() = default;
  double payload[3] = {};
};
class SecondBaseTarget : public OtherBase, public CCmdTarget {};

TEST(CmdTarget, FromIDispatchFindsACommandTargetThatIsNotTheFirstBase) {
  SecondBaseTarget object;
  object.EnableAutomation();
  CCmdTarget* target = &object;
  // Confirms the two addresses differ. If they were equal, the last check would pass even when the
  // owner was worked out from the object's start.
  ASSERT_NE(static_cast<void*>(target), static_cast<void*>(&object));
  EXPECT_EQ(target, CCmdTarget::FromIDispatch(object.GetIDispatch(FALSE)));
}

TEST(OleLock, NeverDropsBelowZero) {
  const LONG before = AfxOleGetLockCount();
  AfxOleLockApp();
  EXPECT_EQ(AfxOleGetLockCount(), before + 1);
  EXPECT_FALSE(AfxOleCanExitApp());
  AfxOleUnlockApp();
  EXPECT_EQ(AfxOleGetLockCount(), before);
  // Unlocks once more than there are locks: with before at 0 the loop runs once, and the count
  // stays at 0. Locks held by others are dropped too, so a test that runs later needs its own
  // starting value.
  for (LONG i = 0; i <= before; ++i) AfxOleUnlockApp();
  EXPECT_EQ(AfxOleGetLockCount(), 0);
  EXPECT_TRUE(AfxOleCanExitApp());
}

}  // namespace
