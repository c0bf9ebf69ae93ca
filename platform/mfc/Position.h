#pragma once

// POSITION, the opaque cursor of the lists and maps, and the node blocks behind
// it. Nodes are carved from blocks of a fixed number of nodes (the containers'
// block size); a node never moves while others are added or removed, so a
// POSITION stays valid until its own node is removed. Each node records which
// container holds it, so a POSITION of a removed node or of another container
// is refused (CInvalidArgException) instead of being followed.

#include <algorithm>
#include <cstddef>
#include <memory>
#include <new>
#include <utility>
#include <vector>

#include "platform/mfc/Exception.h"
#include "platform/win32/Types.h"

struct __POSITION;
using POSITION = __POSITION*;

namespace quarn::collections {

inline constexpr INT_PTR kDefaultBlockSize = 10;

template <typename Value>
struct Node {
  const void* owner = nullptr;  // the container holding the node; null when free
  Node* next = nullptr;
  Node* prev = nullptr;
  std::size_t hash = 0;  // maps only
  alignas(Value) std::byte storage[sizeof(Value)];

  Value& value() { return *std::launder(reinterpret_cast<Value*>(storage)); }
  const Value& value() const { return *std::launder(reinterpret_cast<const Value*>(storage)); }
};

template <typename Value>
POSITION ToPosition(Node<Value>* node) {
  return reinterpret_cast<POSITION>(node);
}

template <typename Value>
Node<Value>* FromPosition(POSITION position, const void* owner) {
  auto* node = reinterpret_cast<Node<Value>*>(position);
  if (!node || node->owner != owner) AfxThrowInvalidArgException();
  return node;
}

template <typename Value>
class NodeBlocks {
 public:
  explicit NodeBlocks(INT_PTR blockSize) : m_blockSize(blockSize > 0 ? blockSize : kDefaultBlockSize) {}
  NodeBlocks(const NodeBlocks&) = delete;
  NodeBlocks& operator=(const NodeBlocks&) = delete;

  template <typename... Args>
  Node<Value>* New(const void* owner, Args&&... args) {
    if (m_free.empty()) Grow();
    Node<Value>* node = m_free.back();
    ::new (static_cast<void*>(node->storage)) Value(std::forward<Args>(args)...);
    m_free.pop_back();
    node->owner = owner;
    node->next = node->prev = nullptr;
    node->hash = 0;
    return node;
  }

  void Delete(Node<Value>* node) noexcept {
    node->value().~Value();
    node->owner = nullptr;
    m_free.push_back(node);  // capacity reserved in Grow: never reallocates
  }

  // Gives the memory back; every node must have been deleted.
  void Release() noexcept {
    m_free.clear();
    m_free.shrink_to_fit();
    m_blocks.clear();
  }

 private:
  void Grow() {
    try {
      // Everything that can fail comes before the first change.
      auto block = std::make_unique<Node<Value>[]>(static_cast<std::size_t>(m_blockSize));
      // Capacities grow geometrically: an exact reserve would reallocate on
      // every block and make filling a long list quadratic.
      ReserveGeometric(m_free, (m_blocks.size() + 1) * static_cast<std::size_t>(m_blockSize));
      ReserveGeometric(m_blocks, m_blocks.size() + 1);
      for (INT_PTR i = m_blockSize; i-- > 0;) m_free.push_back(&block[static_cast<std::size_t>(i)]);
      m_blocks.push_back(std::move(block));
    } catch (const std::bad_alloc&) {
      AfxThrowMemoryException();
    }
  }

  template <typename Vector>
  static void ReserveGeometric(Vector& vector, std::size_t needed) {
    if (vector.capacity() < needed) vector.reserve(std::max(needed, vector.capacity() * 2));
  }

  INT_PTR m_blockSize;
  std::vector<std::unique_ptr<Node<Value>[]>> m_blocks;
  std::vector<Node<Value>*> m_free;
};

}  // namespace quarn::collections
