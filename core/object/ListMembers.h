#pragma once

// The members of an object list that are of one class, as a range:
//
//   for (CKxFigure& figure : KxLiveMembers<CKxFigure>(entities)) ...
//
// KxLiveMembers passes over erased members, as the list's own walk does;
// KxAllMembers gives every node of the class, erased ones too. Removing the
// member the loop stands on is allowed; removing the one after it is not.

#include <cstddef>
#include <iterator>

#include "core/object/ObList.h"
#include "core/object/ObjectKind.h"

template <class T, bool kLiveOnly>
class KxListMembers {
 public:
  class iterator {
   public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = T;
    using difference_type = std::ptrdiff_t;
    using pointer = T*;
    using reference = T&;

    iterator() = default;
    iterator(const kxCObList& members, POSITION position) : m_members(&members), m_next(position) { Advance(); }

    T& operator*() const { return *m_current; }
    T* operator->() const { return m_current; }
    iterator& operator++() {
      Advance();
      return *this;
    }
    iterator operator++(int) {
      iterator before = *this;
      Advance();
      return before;
    }
    bool operator==(const iterator& other) const { return m_current == other.m_current; }

   private:
    void Advance() {
      m_current = nullptr;
      while (m_next) {
        auto* member = static_cast<CKxObject*>(m_members->GetNext(m_next));
        if (kLiveOnly && member->IsDeleted()) continue;
        if (T* typed = KxObjectAs<T>(member)) {
          m_current = typed;
          return;
        }
      }
    }

    const kxCObList* m_members = nullptr;
    POSITION m_next = nullptr;
    T* m_current = nullptr;
  };

  explicit KxListMembers(const CKxObList& list) : m_members(list.GetMembers()) {}
  iterator begin() const { return iterator(m_members, m_members.GetHeadPosition()); }
  iterator end() const { return iterator(); }

 private:
  const kxCObList& m_members;
};

template <class T>
KxListMembers<T, true> KxLiveMembers(const CKxObList& list) {
  return KxListMembers<T, true>(list);
}

template <class T>
KxListMembers<T, false> KxAllMembers(const CKxObList& list) {
  return KxListMembers<T, false>(list);
}
