#include "core/object/LiveObjects.h"

#include <limits>
#include <mutex>

#include "platform/win32/FlatHashMap.h"

namespace {

// Where an object or a coordinate frame may be named (the layout's frame
// codes), 0 to 2 are the frames: no object takes those numbers.
constexpr LONG kFirstId = 3;

class Registry {
 public:
  LONG Add(CKxObject* object) {
    const std::lock_guard lock(m_mutex);
    // After a wrap the ids still held are skipped, so an id names one object.
    do {
      m_lastId = m_lastId == std::numeric_limits<LONG>::max() ? kFirstId : m_lastId + 1;
    } while (!m_byId.Insert(m_lastId, object));
    try {
      m_byAddress.Insert(object);
    } catch (...) {
      m_byId.Erase(m_lastId);
      throw;
    }
    return m_lastId;
  }
  void Remove(LONG id) {
    const std::lock_guard lock(m_mutex);
    CKxObject* const* found = m_byId.Find(id);
    if (!found) return;
    m_byAddress.Erase(*found);
    m_byId.Erase(id);
  }
  CKxObject* Find(LONG id) const {
    const std::lock_guard lock(m_mutex);
    CKxObject* const* found = m_byId.Find(id);
    return found ? *found : nullptr;
  }
  bool Contains(const void* pointer) const {
    const std::lock_guard lock(m_mutex);
    return m_byAddress.Contains(pointer);
  }

 private:
  mutable std::mutex m_mutex;
  LONG m_lastId = kFirstId - 1;
  quarn::FlatHashMap<LONG, CKxObject*> m_byId;
  quarn::FlatHashSet<const void*> m_byAddress;
};

Registry& Live() {
  // Never destroyed: objects that live in statics of their own may still
  // reach it while the program exits.
  static Registry& registry = *new Registry;
  return registry;
}

}  // namespace

LONG KxRegisterLiveObject(CKxObject* object) { return Live().Add(object); }

void KxUnregisterLiveObject(LONG id) { Live().Remove(id); }

CKxObject* KxFindLiveObject(LONG id) { return id == 0 ? nullptr : Live().Find(id); }

bool KxIsLiveObject(const void* pointer) { return pointer != nullptr && Live().Contains(pointer); }
