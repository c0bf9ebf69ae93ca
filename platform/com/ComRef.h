#pragma once

// One counted reference to an automation object (or none): the holder gives
// it back through Release. Attach takes over a reference the caller already
// holds (a new object, an interface just asked for); Share adds one.

#include <utility>

template <class T>
class KxComRef {
 public:
  KxComRef() = default;
  KxComRef(std::nullptr_t) {}  // NOLINT(google-explicit-constructor)
  static KxComRef Attach(T* object) {
    KxComRef ref;
    ref.m_object = object;
    return ref;
  }
  static KxComRef Share(T* object) {
    if (object) object->AddRef();
    return Attach(object);
  }
  KxComRef(const KxComRef& other) : KxComRef(Share(other.m_object)) {}
  KxComRef(KxComRef&& other) noexcept : m_object(std::exchange(other.m_object, nullptr)) {}
  KxComRef& operator=(KxComRef other) noexcept {
    std::swap(m_object, other.m_object);
    return *this;
  }
  ~KxComRef() {
    if (m_object) m_object->Release();
  }

  T* get() const noexcept { return m_object; }
  T* operator->() const noexcept { return m_object; }
  T& operator*() const noexcept { return *m_object; }
  explicit operator bool() const noexcept { return m_object != nullptr; }
  // Hands the reference over to the caller.
  T* Detach() noexcept { return std::exchange(m_object, nullptr); }
  void reset() noexcept { KxComRef().swap(*this); }
  void swap(KxComRef& other) noexcept { std::swap(m_object, other.m_object); }

 private:
  T* m_object = nullptr;
};
