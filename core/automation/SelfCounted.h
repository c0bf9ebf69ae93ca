#pragma once

// IUnknown for an object that is its own interface and keeps its own
// reference count, starting at kFirstCount; the last Release deletes it.
// QueryInterface answers the interfaces Answers::Answers(riid) accepts with
// the object.

#include "platform/com/Unknown.h"

template <class Interface, class Answers, ULONG kFirstCount = 1>
class KxSelfCounted : public Interface {
 public:
  KxSelfCounted() = default;
  KxSelfCounted(const KxSelfCounted&) = delete;
  KxSelfCounted& operator=(const KxSelfCounted&) = delete;

  HRESULT QueryInterface(REFIID riid, void** object) override {
    if (object == nullptr) return E_POINTER;
    *object = nullptr;
    if (!Answers::Answers(riid)) return E_NOINTERFACE;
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
  virtual ~KxSelfCounted() = default;

 private:
  ULONG m_refCount = kFirstCount;
};

// Answers IUnknown and the one interface kIid.
template <const IID& kIid>
struct KxAnswersOne {
  static bool Answers(REFIID riid) { return riid == IID_IUnknown || riid == kIid; }
};
