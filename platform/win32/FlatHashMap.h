#pragma once

// A hash map for pointer and integer keys, laid out as one flat array of
// slots (open addressing, linear probing, backward-shift erase). The live
// registries enter and leave an entry for every object made and destroyed, so
// an entry costs no heap node of its own and the table grows by doubling
// without being reserved. The key's zero value (null, 0) marks a free slot and
// can never be entered.

#include <bit>
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <type_traits>
#include <utility>

namespace quarn {

// The value of a set: takes no room in a slot.
struct FlatHashNoValue {};

template <class Key>
std::uint64_t FlatHashBits(Key key) {
  if constexpr (std::is_pointer_v<Key>) {
    return static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(key));
  } else {
    return static_cast<std::uint64_t>(static_cast<std::make_unsigned_t<Key>>(key));
  }
}

// The default slot choice: Fibonacci hashing, so aligned addresses spread over
// the table instead of filling every sixteenth slot, and running ids do not
// form one long run (which every erase inside it would have to walk).
struct FlatHashScatter {
  template <class Key>
  static std::size_t Home(Key key, int bits) {
    return static_cast<std::size_t>((FlatHashBits(key) * 0x9E3779B97F4A7C15ull) >> (64 - bits));
  }
};

template <class Key, class Value, class Hash = FlatHashScatter>
class FlatHashMap {
  static_assert(std::is_integral_v<Key> || std::is_pointer_v<Key>, "keys are pointers or integers");

 public:
  FlatHashMap() = default;
  FlatHashMap(const FlatHashMap&) = delete;
  FlatHashMap& operator=(const FlatHashMap&) = delete;
  FlatHashMap(FlatHashMap&& other) noexcept { Swap(other); }
  FlatHashMap& operator=(FlatHashMap&& other) noexcept {
    FlatHashMap(std::move(other)).Swap(*this);
    return *this;
  }

  std::size_t Size() const { return m_size; }
  bool IsEmpty() const { return m_size == 0; }

  // False, and the held value left alone, when key is already there.
  bool Insert(Key key, Value value = Value{}) {
    assert(key != Key{});
    if ((m_size + 1) * 4 > Capacity() * 3 && !Rehash(m_slots ? Capacity() * 2 : kSmallest)) throw std::bad_alloc();
    Slot* slot = Probe(key);
    if (slot->key == key) return false;
    slot->key = key;
    slot->value = std::move(value);
    ++m_size;
    return true;
  }

  void InsertOrAssign(Key key, Value value) {
    if (Value* held = Find(key)) {
      *held = std::move(value);
      return;
    }
    Insert(key, std::move(value));
  }

  // Null when key is not there (the zero key never is).
  Value* Find(Key key) {
    if (!m_slots || key == Key{}) return nullptr;
    Slot* slot = Probe(key);
    return slot->key == key ? &slot->value : nullptr;
  }
  const Value* Find(Key key) const { return const_cast<FlatHashMap*>(this)->Find(key); }

  bool Contains(Key key) const { return Find(key) != nullptr; }

  // False when key was not there.
  bool Erase(Key key) {
    if (!m_slots || key == Key{}) return false;
    Slot* slot = Probe(key);
    if (slot->key != key) return false;
    // Backward shift: every later entry of the run that may sit in the hole
    // moves into it, so a probe never needs a tombstone to go on.
    std::size_t hole = static_cast<std::size_t>(slot - m_slots.get());
    for (std::size_t next = (hole + 1) & m_mask; m_slots[next].key != Key{}; next = (next + 1) & m_mask) {
      const std::size_t home = Home(m_slots[next].key);
      // The entry may move back when its home is not inside (hole, next].
      if (((next - home) & m_mask) >= ((next - hole) & m_mask)) {
        m_slots[hole] = std::move(m_slots[next]);
        hole = next;
      }
    }
    m_slots[hole] = Slot{};
    --m_size;
    // A table emptied after a large drawing gives its memory back; when that
    // memory cannot be had the larger table simply stays.
    if (Capacity() > kSmallest && m_size * 8 < Capacity()) Rehash(Capacity() / 2);
    return true;
  }

  // Calls visit(key, value) for every entry, in no particular order; visit
  // must not change the table.
  template <class Visit>
  void ForEach(Visit visit) const {
    for (std::size_t i = 0; i < Capacity(); ++i) {
      if (m_slots[i].key != Key{}) visit(m_slots[i].key, m_slots[i].value);
    }
  }

  void Clear() {
    m_slots.reset();
    m_mask = 0;
    m_size = 0;
  }

 private:
  struct Slot {
    Key key{};
    [[no_unique_address]] Value value{};
  };

  static constexpr std::size_t kSmallest = 16;

  std::size_t Capacity() const { return m_slots ? m_mask + 1 : 0; }

  std::size_t Home(Key key) const { return Hash::Home(key, std::countr_zero(Capacity())) & m_mask; }

  // The slot holding key, or the free slot where it would go.
  Slot* Probe(Key key) const {
    std::size_t index = Home(key);
    while (m_slots[index].key != Key{} && m_slots[index].key != key) index = (index + 1) & m_mask;
    return &m_slots[index];
  }

  // False, with the table as it was, when the new slots cannot be had.
  bool Rehash(std::size_t capacity) noexcept {
    std::unique_ptr<Slot[]> fresh(new (std::nothrow) Slot[capacity]());
    if (!fresh) return false;
    std::unique_ptr<Slot[]> old = std::exchange(m_slots, std::move(fresh));
    const std::size_t oldCapacity = old ? m_mask + 1 : 0;
    m_mask = capacity - 1;
    for (std::size_t i = 0; i < oldCapacity; ++i) {
      if (old[i].key != Key{}) *Probe(old[i].key) = std::move(old[i]);
    }
    return true;
  }

  void Swap(FlatHashMap& other) noexcept {
    std::swap(m_slots, other.m_slots);
    std::swap(m_mask, other.m_mask);
    std::swap(m_size, other.m_size);
  }

  std::unique_ptr<Slot[]> m_slots;
  std::size_t m_mask = 0;
  std::size_t m_size = 0;
};

template <class Key>
using FlatHashSet = FlatHashMap<Key, FlatHashNoValue>;

}  // namespace quarn
