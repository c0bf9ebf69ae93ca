/*
 * Keeps drawing objects in one process-wide table made of two maps, handle to owned object and
 * object address back to handle. Inserting fills both maps and erasing clears both under the same
 * mutex, so they stay in step. The lock covers the maps alone: a pointer returned by a look-up is
 * used after the lock is released, and it dangles once the object is erased.
 */
#include "platform/gdi/GdiObjects.h"

#include <cstdint>
#include <mutex>
#include <unordered_map>

namespace {

struct HandleTable {
  std::mutex mutex;
  std::unordered_map<std::uintptr_t, std::unique_ptr<KxGdiObject>> objects;
  std::unordered_map<const KxGdiObject*, std::uintptr_t> handles;
  // Handles step by 4 from an odd-looking base so that they never look like
  // small integers or each other's neighbours.
  std::uintptr_t next = 0x10010;
};

HandleTable& Table() {
  static HandleTable* table = new HandleTable;  // lives past every static destructor
  return *table;
}

}  // namespace

int KxGdiObject::Describe(int, void*) const { return 0; }

HGDIOBJ KxInsertGdiObject(std::unique_ptr<KxGdiObject> object) {
  auto& table = Table();
  std::lock_guard lock(table.mutex);
  const std::uintptr_t key = table.next;
  table.next += 4;
  // The reverse entry goes in first, since object.get() is null once the next statement has moved
  // the pointer.
  table.handles.emplace(object.get(), key);
  table.objects.emplace(key, std::move(object));
  return reinterpret_cast<HGDIOBJ>(key);
}

KxGdiObject* KxFindGdiObject(HGDIOBJ handle) {
  auto& table = Table();
  std::lock_guard lock(table.mutex);
  const auto found = table.objects.find(reinterpret_cast<std::uintptr_t>(handle));
  return found == table.objects.end() ? nullptr : found->second.get();
}

HGDIOBJ KxHandleOf(const KxGdiObject* object) {
  auto& table = Table();
  std::lock_guard lock(table.mutex);
  const auto found = table.handles.find(object);
  return found == table.handles.end() ? nullptr : reinterpret_cast<HGDIOBJ>(found->second);
}

KxEraseResult KxEraseGdiObject(HGDIOBJ handle) {
  std::unique_ptr<KxGdiObject> doomed;  // destroyed outside the lock: a DC releases its selections
  {
    auto& table = Table();
    std::lock_guard lock(table.mutex);
    const auto found = table.objects.find(reinterpret_cast<std::uintptr_t>(handle));
    if (found == table.objects.end()) return KxEraseResult::kNotFound;
    if (found->second->stock) return KxEraseResult::kStock;
    if (found->second->selections > 0) return KxEraseResult::kSelected;
    doomed = std::move(found->second);
    // The move left found->second null, so the reverse entry is found through doomed, which frees
    // the object on return.
    table.handles.erase(doomed.get());
    table.objects.erase(found);
  }
  return KxEraseResult::kErased;
}
