#include "core/object/TypeNames.h"

#include <array>
#include <atomic>
#include <cstdint>
#include <mutex>
#include <stdexcept>

namespace {

// Numbers are handed out under the lock and never taken back, so readers
// find every published name without it.
struct Table {
  std::array<std::atomic<const char16_t*>, KxTypeNames::kCapacity + 1> names{};
  std::atomic<std::size_t> count{0};
  std::mutex lock;

  BYTE Find(const char16_t* name, std::size_t count) const {
    for (std::size_t number = 1; number <= count; ++number) {
      if (names[number].load(std::memory_order_acquire) == name) return static_cast<BYTE>(number);
    }
    return 0;
  }
};

Table& TheTable() {
  static Table table;
  return table;
}

BYTE NumberFromTable(const char16_t* name) {
  if (!name) return 0;
  Table& table = TheTable();
  if (const BYTE number = table.Find(name, table.count.load(std::memory_order_acquire))) return number;
  const std::lock_guard<std::mutex> guard(table.lock);
  const std::size_t count = table.count.load(std::memory_order_relaxed);
  if (const BYTE number = table.Find(name, count)) return number;
  if (count == KxTypeNames::kCapacity) throw std::length_error("too many object type names");
  table.names[count + 1].store(name, std::memory_order_release);
  table.count.store(count + 1, std::memory_order_release);
  return static_cast<BYTE>(count + 1);
}

// A load makes every object through NumberOf, of a few kinds in any order:
// the names asked for lately are kept by their address, so that a kind met
// again is not looked for along the table.
struct Memo {
  const char16_t* name;
  BYTE number;
};
constexpr std::size_t kMemoSlots = 16;
thread_local Memo t_memo[kMemoSlots];

Memo& MemoOf(const char16_t* name) { return t_memo[(reinterpret_cast<std::uintptr_t>(name) >> 3) % kMemoSlots]; }

// Apart from NumberOf, so that a name found in the memo costs no more than
// the look there.
[[gnu::noinline]] BYTE Remember(const char16_t* name) {
  const BYTE number = NumberFromTable(name);
  MemoOf(name) = {name, number};
  return number;
}

}  // namespace

BYTE KxTypeNames::NumberOf(const char16_t* name) {
  const Memo& slot = MemoOf(name);
  return slot.name == name ? slot.number : Remember(name);
}

const char16_t* KxTypeNames::NameOf(BYTE number) {
  const Table& table = TheTable();
  if (number == 0 || number > table.count.load(std::memory_order_acquire)) return nullptr;
  return table.names[number].load(std::memory_order_acquire);
}
