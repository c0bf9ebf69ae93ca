#pragma once

// KxShared<T>: a value shared by its holders and counted by reference, the
// count kept in the value's own block. A holder is one pointer where a
// std::shared_ptr takes two: objects held by the hundred thousand (a figure's
// layer name, an object's link to its document) keep one each.

#include <ext/atomicity.h>

#include <utility>

template <class T>
class KxShared {
 public:
  // No value.
  KxShared() = default;
  // A new block holding a value made from args.
  template <class... Args>
  static KxShared Make(Args&&... args) {
    KxShared shared;
    shared.m_block = new Block{1, T(std::forward<Args>(args)...)};
    return shared;
  }

  KxShared(const KxShared& other) noexcept : m_block(other.m_block) { Hold(); }
  KxShared(KxShared&& other) noexcept : m_block(std::exchange(other.m_block, nullptr)) {}
  KxShared& operator=(const KxShared& other) noexcept {
    KxShared(other).Swap(*this);
    return *this;
  }
  KxShared& operator=(KxShared&& other) noexcept {
    KxShared(std::move(other)).Swap(*this);
    return *this;
  }
  ~KxShared() { Drop(); }

  explicit operator bool() const { return m_block != nullptr; }
  // The value; only for a holder that has one.
  T& operator*() const { return m_block->value; }
  // True when both hold the very same block (or neither holds one).
  friend bool operator==(const KxShared& a, const KxShared& b) { return a.m_block == b.m_block; }

 private:
  // Counted as the standard shared pointer counts: atomically once the
  // process has a second thread, plainly before.
  struct Block {
    _Atomic_word count;
    T value;
  };

  void Swap(KxShared& other) noexcept { std::swap(m_block, other.m_block); }
  void Hold() const noexcept {
    if (m_block) __gnu_cxx::__atomic_add_dispatch(&m_block->count, 1);
  }
  void Drop() noexcept {
    if (m_block && __gnu_cxx::__exchange_and_add_dispatch(&m_block->count, -1) == 1) delete m_block;
  }

  Block* m_block = nullptr;
};
