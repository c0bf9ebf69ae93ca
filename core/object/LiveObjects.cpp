#include "core/object/LiveObjects.h"

#include <limits>
#include <mutex>
#include <unordered_map>

namespace {

class Registry {
 public:
  LONG Add(CKxObject* object) {
    const std::lock_guard lock(m_mutex);
    // After a wrap the ids still held are skipped, so an id names one object.
    do {
      m_lastId = m_lastId == std::numeric_limits<LONG>::max() ? 1 : m_lastId + 1;
    } while (m_byId.contains(m_lastId));
    m_byId.emplace(m_lastId, object);
    m_byAddress.emplace(object, m_lastId);
    return m_lastId;
  }
  void Remove(LONG id) {
    const std::lock_guard lock(m_mutex);
    const auto found = m_byId.find(id);
    if (found == m_byId.end()) return;
    m_byAddress.erase(found->second);
    m_byId.erase(found);
  }
  CKxObject* Find(LONG id) const {
    const std::lock_guard lock(m_mutex);
    const auto found = m_byId.find(id);
    return found == m_byId.end() ? nullptr : found->second;
  }
  bool Contains(const void* pointer) const {
    const std::lock_guard lock(m_mutex);
    return m_byAddress.contains(pointer);
  }

 private:
  mutable std::mutex m_mutex;
  LONG m_lastId = 0;
  std::unordered_map<LONG, CKxObject*> m_byId;
  std::unordered_map<const void*, LONG> m_byAddress;
};

Registry& Live() {
  static Registry registry;
  return registry;
}

}  // namespace

LONG KxRegisterLiveObject(CKxObject* object) { return Live().Add(object); }

void KxUnregisterLiveObject(LONG id) { Live().Remove(id); }

CKxObject* KxFindLiveObject(LONG id) { return id == 0 ? nullptr : Live().Find(id); }

bool KxIsLiveObject(const void* pointer) { return pointer != nullptr && Live().Contains(pointer); }
