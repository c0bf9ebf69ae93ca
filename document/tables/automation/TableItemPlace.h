#pragma once

// Where an automation item of a document's table works: a reference on its
// collection, so that the collection cannot go away under it, and its index.
// The record there is null once the collection has lost its table or the
// index has fallen off the table's end; a place without a collection is a
// detached item's. A place holds one module lock, as every automation object
// does, and gives its collection back before it gives the lock back.

#include <type_traits>

#include "platform/com/ComRef.h"
#include "platform/mfc/OleLock.h"

template <class Collection>
class KxTableItemPlace {
 public:
  KxTableItemPlace() { AfxOleLockApp(); }
  KxTableItemPlace(Collection* owner, int index) : m_owner(KxComRef<Collection>::Share(owner)), m_index(index) {
    AfxOleLockApp();
  }
  KxTableItemPlace(const KxTableItemPlace&) = delete;
  KxTableItemPlace& operator=(const KxTableItemPlace&) = delete;
  ~KxTableItemPlace() {
    m_owner.reset();
    AfxOleUnlockApp();
  }

  bool IsDetached() const { return !m_owner; }
  int GetIndex() const { return m_index; }

  auto* Record() const {
    using Record = std::remove_pointer_t<decltype(m_owner->GetTable()->GetAt(m_index))>;
    if (!m_owner || m_owner->GetTable() == nullptr) return static_cast<Record*>(nullptr);
    return m_owner->GetTable()->GetAt(m_index);
  }

 private:
  KxComRef<Collection> m_owner;
  int m_index = -1;
};
