#pragma once

// KxShared<T>: a value shared by its holders and counted by reference, the
// count kept in the value's own block. A holder is one pointer where a
// std::shared_ptr takes two: objects held by the hundred thousand (a figure's
// layer name, an object's link to its document) keep one each.

#include <ext/atomicity.h>

#include <limits>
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
  // A block that lives as long as the process, for a default that every new
  // object of a kind holds: its holders take and let go of it without
  // counting, which costs an atomic step each once a second thread runs.
  template <class... Args>
  static KxShared MakeLasting(Args&&... args) {
    KxShared shared;
    shared.m_block = new Block{kLasting, T(std::forward<Args>(args)...)};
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
  // The count of a lasting block, which no holder changes.
  static constexpr _Atomic_word kLasting = std::numeric_limits<_Atomic_word>::min();

  void Swap(KxShared& other) noexcept { std::swap(m_block, other.m_block); }
  bool Counted() const noexcept { return m_block && __atomic_load_n(&m_block->count, __ATOMIC_RELAXED) != kLasting; }
  void Hold() const noexcept {
    if (Counted()) __gnu_cxx::__atomic_add_dispatch(&m_block->count, 1);
  }
  void Drop() noexcept {
    if (Counted() && __gnu_cxx::__exchange_and_add_dispatch(&m_block->count, -1) == 1) delete m_block;
  }

  Block* m_block = nullptr;
};
