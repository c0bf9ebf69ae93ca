#pragma once

// IUnknown of an object that is its own interfaces and keeps its own
// reference count; the last Release deletes it. Derived::AnswerFor(iid) is the
// face of the object that answers a query for iid, or null (no reference
// added): QueryInterface hands that face out with a reference. The count is
// atomic, since pictures and streams travel between threads.

#include <atomic>

#include "platform/com/Unknown.h"

template <class Derived, class... Interfaces>
class KxRefCounted : public Interfaces... {
 public:
  KxRefCounted(const KxRefCounted&) = delete;
  KxRefCounted& operator=(const KxRefCounted&) = delete;

  HRESULT QueryInterface(REFIID iid, void** object) override {
    if (object == nullptr) return E_POINTER;
    *object = static_cast<Derived*>(this)->AnswerFor(iid);
    if (*object == nullptr) return E_NOINTERFACE;
    AddRef();
    return S_OK;
  }
  ULONG AddRef() override { return ++m_refCount; }
  ULONG Release() override {
    const ULONG count = --m_refCount;
    if (count == 0) delete this;
    return count;
  }

 protected:
  // A new object holds its creator's reference (1), or none (0) where the
  // creator's first query adds it.
  explicit KxRefCounted(ULONG references = 1) noexcept : m_refCount(references) {}
  virtual ~KxRefCounted() = default;

 private:
  std::atomic<ULONG> m_refCount;
};
