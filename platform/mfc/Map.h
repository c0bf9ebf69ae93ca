#pragma once

// CMap: a hash map with the classic member set. Keys are hashed with
// std::hash<KEY> (keys passed as UTF-16 text pointers hash as the text) and
// compared with ==. Associations live in nodes from blocks of blockSize, so a
// POSITION from GetStartPosition/GetNextAssoc stays valid while other keys are
// removed.
//
// Iteration order is bucket order: unrelated to insertion order and not the
// order the original class library produced. The table starts with 17
// buckets (InitHashTable chooses another size) and doubles when the map holds
// more than twice as many keys as buckets; adding keys during an iteration may
// therefore reorder what is left of it. Removing keys does not.

#include <algorithm>
#include <cstddef>
#include <functional>
#include <new>
#include <stdexcept>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/mfc/NodeCollection.h"

namespace quarn::collections {

template <class KEY, class ARG_KEY>
std::size_t HashMapKey(const ARG_KEY& key) {
  if constexpr (std::is_same_v<std::remove_cvref_t<ARG_KEY>, KEY>) {
    return std::hash<KEY>()(key);
  } else if constexpr (std::is_convertible_v<ARG_KEY, const char16_t*>) {
    const char16_t* text = key;
    return std::hash<std::u16string_view>()(text ? std::u16string_view(text) : std::u16string_view());
  } else {
    return std::hash<KEY>()(KEY(key));
  }
}

template <class KEY, class VALUE>
struct MapAssoc {
  KEY key;
  VALUE value;
};
template <class KEY, class VALUE>
using MapNode = Node<MapAssoc<KEY, VALUE>, true>;

}  // namespace quarn::collections

template <class KEY, class ARG_KEY, class VALUE, class ARG_VALUE>
class CMap : public quarn::collections::NodeCollection<quarn::collections::MapNode<KEY, VALUE>> {
  using Assoc = quarn::collections::MapAssoc<KEY, VALUE>;
  using NodeType = quarn::collections::MapNode<KEY, VALUE>;
  using Base = quarn::collections::NodeCollection<NodeType>;
  using Base::m_blocks;
  using Base::m_count;

 public:
  static constexpr UINT kDefaultHashTableSize = 17;

  explicit CMap(INT_PTR blockSize = quarn::collections::kDefaultBlockSize) : Base(blockSize) {}
  ~CMap() override { RemoveAll(); }

  BOOL Lookup(ARG_KEY key, VALUE& value) const {
    const NodeType* node = Find(key, Hash(key));
    if (!node) return FALSE;
    value = node->value().value;
    return TRUE;
  }

  // The value of key, a value-initialised one added when key is new.
  VALUE& operator[](ARG_KEY key) {
    const std::size_t hash = Hash(key);
    if (NodeType* node = Find(key, hash)) return node->value().value;
    return Insert(key, hash)->value().value;
  }

  void SetAt(ARG_KEY key, ARG_VALUE value) { (*this)[key] = value; }

  BOOL RemoveKey(ARG_KEY key) {
    if (m_buckets.empty()) return FALSE;
    const std::size_t hash = Hash(key);
    NodeType** link = &m_buckets[hash % m_buckets.size()];
    for (; *link; link = &(*link)->next) {
      NodeType* node = *link;
      if (node->hash == hash && node->value().key == key) {
        *link = node->next;
        m_blocks.Delete(node);
        --m_count;
        return TRUE;
      }
    }
    return FALSE;
  }

  void RemoveAll() {
    for (NodeType*& bucket : m_buckets) {
      for (NodeType* node = bucket; node;) {
        NodeType* next = node->next;
        m_blocks.Delete(node);
        node = next;
      }
      bucket = nullptr;
    }
    m_count = 0;
    m_blocks.Release();
  }

  // Null for an empty map.
  POSITION GetStartPosition() const { return quarn::collections::ToPosition(FirstFrom(0)); }

  // The association at position; position moves on, null after the last.
  void GetNextAssoc(POSITION& position, KEY& key, VALUE& value) const {
    const NodeType* node = quarn::collections::FromPosition(position, m_blocks);
    key = node->value().key;
    value = node->value().value;
    NodeType* next = node->next ? node->next : FirstFrom(node->hash % m_buckets.size() + 1);
    position = quarn::collections::ToPosition(next);
  }

  UINT GetHashTableSize() const { return m_buckets.empty() ? m_tableSize : static_cast<UINT>(m_buckets.size()); }

  // Sets the number of buckets; existing keys are redistributed.
  void InitHashTable(UINT size, BOOL allocNow = TRUE) {
    m_tableSize = std::max<UINT>(size, 1);
    if (allocNow || !m_buckets.empty()) Rehash(m_tableSize);
  }

 private:
  static std::size_t Hash(ARG_KEY key) { return quarn::collections::HashMapKey<KEY, ARG_KEY>(key); }

  NodeType* Find(ARG_KEY key, std::size_t hash) const {
    if (m_buckets.empty()) return nullptr;
    for (NodeType* node = m_buckets[hash % m_buckets.size()]; node; node = node->next) {
      if (node->hash == hash && node->value().key == key) return node;
    }
    return nullptr;
  }

  NodeType* FirstFrom(std::size_t bucket) const {
    for (; bucket < m_buckets.size(); ++bucket) {
      if (m_buckets[bucket]) return m_buckets[bucket];
    }
    return nullptr;
  }

  NodeType* Insert(ARG_KEY key, std::size_t hash) {
    if (m_buckets.empty()) {
      Rehash(m_tableSize);
    } else if (static_cast<std::size_t>(m_count) >= 2 * m_buckets.size()) {
      Rehash(2 * m_buckets.size() + 1);
    }
    NodeType* node = m_blocks.New(Assoc{KEY(key), VALUE()});
    node->hash = hash;
    NodeType*& bucket = m_buckets[hash % m_buckets.size()];
    node->next = bucket;
    bucket = node;
    ++m_count;
    return node;
  }

  void Rehash(std::size_t size) {
    std::vector<NodeType*> buckets;
    try {
      buckets.assign(size, nullptr);
    } catch (const std::bad_alloc&) {
      AfxThrowMemoryException();
    } catch (const std::length_error&) {
      AfxThrowMemoryException();
    }
    for (NodeType* head : m_buckets) {
      for (NodeType* node = head; node;) {
        NodeType* next = node->next;
        NodeType*& bucket = buckets[node->hash % size];
        node->next = bucket;
        bucket = node;
        node = next;
      }
    }
    m_buckets = std::move(buckets);
  }

  std::vector<NodeType*> m_buckets;
  UINT m_tableSize = kDefaultHashTableSize;
};
