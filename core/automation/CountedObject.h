#pragma once

// The base of an automation object that is its own interface and keeps its
// own reference count (value objects, colours, palettes, section clips, the
// table collections): 1 for a new object, which belongs to its creator; the
// last Release deletes it. QueryInterface answers IUnknown, IDispatch and
// every interface of Interface's chain with the object; IDispatch answers
// from the type information.

#include "core/automation/TypedDispatch.h"

template <class Interface>
class KxCountedUnknown : public Interface {
 public:
  KxCountedUnknown() = default;
  KxCountedUnknown(const KxCountedUnknown&) = delete;
  KxCountedUnknown& operator=(const KxCountedUnknown&) = delete;

  HRESULT QueryInterface(REFIID riid, void** object) override {
    if (object == nullptr) return E_POINTER;
    *object = nullptr;
    if (!KxInterfaceTraits<Interface>::Answers(riid)) return E_NOINTERFACE;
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

 protected:
  virtual ~KxCountedUnknown() = default;

 private:
  ULONG m_refCount = 1;
};

template <class Interface>
using KxCountedObject = KxTypedDispatch<KxCountedUnknown<Interface>, Interface>;
