#pragma once

// POSITION, the opaque cursor of the lists and maps, and the node blocks behind
// it. Nodes are carved from blocks that start at the container's block size
// and double up to kLargestBlock nodes, so that a long list takes a few large
// blocks rather than one small block per handful of nodes; a node never moves
// while others are added or removed, so a POSITION stays valid until its own
// node is removed. A POSITION is followed only when it is a node in use of
// the container's own blocks, so one of a removed node or of another
// container is refused (CInvalidArgException). The blocks answer that, so a
// node carries no word for it: an entity list of a large drawing has a node
// per entity.

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <new>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/mfc/Exception.h"
#include "platform/win32/FreshRegions.h"
#include "platform/win32/MemoryBudget.h"
#include "platform/win32/Types.h"

struct __POSITION;
using POSITION = __POSITION*;

namespace quarn::collections {

inline constexpr INT_PTR kDefaultBlockSize = 10;

// Maps keep each key's hash in its node; lists have no use for it.
struct NoHash {};

template <typename Value, bool kHashed = false>
struct Node {
  using ValueType = Value;

  Node* next = nullptr;  // a free node: the next free one
  Node* prev = nullptr;  // a free node: FreeMark()
  [[no_unique_address]] std::conditional_t<kHashed, std::size_t, NoHash> hash{};
  alignas(Value) std::byte storage[sizeof(Value)];

  Value& value() { return *std::launder(reinterpret_cast<Value*>(storage)); }
  const Value& value() const { return *std::launder(reinterpret_cast<const Value*>(storage)); }

  // What a free node's prev holds: no node lies at this address.
  static Node* FreeMark() { return reinterpret_cast<Node*>(std::uintptr_t{1}); }
  bool IsFree() const { return prev == FreeMark(); }
};

template <typename NodeType>
POSITION ToPosition(NodeType* node) {
  return reinterpret_cast<POSITION>(node);
}

template <typename NodeType>
class NodeBlocks {
 public:
  // Nodes are made only as they are used, so none of a block's memory is
  // written before its nodes are. The largest block, a fresh region, is
  // taken only by a list that already holds as many nodes.
  static constexpr INT_PTR kLargestBlock = static_cast<INT_PTR>(kKxFreshRegionBytes / sizeof(NodeType));
  static_assert(alignof(NodeType) <= alignof(std::max_align_t), "a block is aligned for any node");
  static_assert(std::is_trivially_destructible_v<NodeType>, "a block goes back without its nodes' destructors");

  explicit NodeBlocks(INT_PTR blockSize) : m_firstBlockSize(blockSize > 0 ? blockSize : kDefaultBlockSize) {}
  NodeBlocks(const NodeBlocks&) = delete;
  NodeBlocks& operator=(const NodeBlocks&) = delete;
  ~NodeBlocks() { Release(); }

  template <typename... Args>
  NodeType* New(Args&&... args) {
    if (!m_free) Carve();
    NodeType* node = m_free;
    ::new (static_cast<void*>(node->storage)) typename NodeType::ValueType(std::forward<Args>(args)...);
    m_free = node->next;
    node->next = node->prev = nullptr;
    return node;
  }

  void Delete(NodeType* node) noexcept {
    using ValueType = typename NodeType::ValueType;
    node->value().~ValueType();
    node->prev = NodeType::FreeMark();
    node->next = m_free;
    m_free = node;
  }

  // True when address is a node in use of these blocks; the address is
  // compared, never followed, until it is known to be one of their nodes.
  // The block of the last answer is tried first: a walk along the list asks
  // for node after node of the same block.
  bool Holds(const void* address) const noexcept {
    const auto at = reinterpret_cast<std::uintptr_t>(address);
    std::size_t index = m_hint.load(std::memory_order_relaxed);
    if (index >= m_blocks.size() || at < m_blocks[index].Begin() || at >= m_blocks[index].End()) {
      // The last block starting at or before the address (blocks are kept
      // in address order).
      const auto next = std::upper_bound(m_blocks.begin(), m_blocks.end(), at,
                                         [](std::uintptr_t a, const Block& b) { return a < b.Begin(); });
      if (next == m_blocks.begin()) return false;
      index = static_cast<std::size_t>(next - m_blocks.begin()) - 1;
      m_hint.store(index, std::memory_order_relaxed);
    }
    const Block& block = m_blocks[index];
    const std::uintptr_t end = block.Begin() == m_newest ? reinterpret_cast<std::uintptr_t>(m_unused) : block.End();
    if (at >= end || (at - block.Begin()) % sizeof(NodeType) != 0) return false;
    return !static_cast<const NodeType*>(address)->IsFree();
  }

  // Exchanges the blocks and their nodes, used and free, with other's; each
  // keeps the size its first block takes.
  void Swap(NodeBlocks& other) noexcept {
    std::swap(m_lastBlockSize, other.m_lastBlockSize);
    m_blocks.swap(other.m_blocks);
    std::swap(m_free, other.m_free);
    std::swap(m_unused, other.m_unused);
    std::swap(m_end, other.m_end);
    std::swap(m_newest, other.m_newest);
    m_hint.store(0, std::memory_order_relaxed);
    other.m_hint.store(0, std::memory_order_relaxed);
  }

  // Gives the memory back; every node must have been deleted.
  void Release() noexcept {
    for (const Block& block : m_blocks) block.Free();
    m_free = nullptr;
    m_unused = m_end = nullptr;
    m_newest = 0;
    m_hint.store(0, std::memory_order_relaxed);
    m_blocks.clear();
    m_blocks.shrink_to_fit();
  }

 private:
  // A block of nodes: its memory and its size; the largest blocks are fresh
  // regions, whose pages are in place before a long load touches them,
  // smaller ones come from the heap.
  struct Block {
    std::byte* memory;
    std::size_t bytes;
    bool region;
    std::uintptr_t Begin() const { return reinterpret_cast<std::uintptr_t>(memory); }
    std::uintptr_t End() const { return Begin() + bytes; }
    void Free() const noexcept {
      if (region) {
        KxGiveBackRegion(memory);
      } else {
        std::free(memory);
      }
    }
  };

  // Puts a node never used before on the free list. A block's nodes are
  // made one by one as they are first needed, so that none of its memory is
  // touched before it is used.
  void Carve() {
    if (m_unused == m_end) Grow();
    m_free = ::new (static_cast<void*>(m_unused)) NodeType;
    m_free->prev = NodeType::FreeMark();
    m_unused += sizeof(NodeType);
  }

  void Grow() {
    const INT_PTR size =
        m_blocks.empty() ? m_firstBlockSize : std::min(std::max(m_lastBlockSize * 2, m_firstBlockSize), kLargestBlock);
    const std::size_t bytes = static_cast<std::size_t>(size) * sizeof(NodeType);
    // Everything that can fail comes before the first change.
    try {
      m_blocks.reserve(m_blocks.size() + 1);
    } catch (const std::bad_alloc&) {
      AfxThrowMemoryException();
    }
    if (!KxMemoryBudget::Charge(bytes)) AfxThrowMemoryException();
    const bool region = size == kLargestBlock;
    const Block block{static_cast<std::byte*>(region ? KxTakeFreshRegion() : std::malloc(bytes)), bytes, region};
    if (!block.memory) AfxThrowMemoryException();
    m_blocks.insert(std::upper_bound(m_blocks.begin(), m_blocks.end(), block.Begin(),
                                     [](std::uintptr_t a, const Block& b) { return a < b.Begin(); }),
                    block);
    m_unused = block.memory;
    m_end = m_unused + bytes;
    m_newest = block.Begin();
    m_lastBlockSize = size;
  }

  INT_PTR m_firstBlockSize;
  INT_PTR m_lastBlockSize = 0;
  std::vector<Block> m_blocks;  // in address order
  NodeType* m_free = nullptr;
  // The newest block's memory not yet made into nodes.
  std::byte* m_unused = nullptr;
  std::byte* m_end = nullptr;
  std::uintptr_t m_newest = 0;
  // Where Holds found the last address it was asked; a hint only, so that
  // lists read at once by several threads stay free of races.
  mutable std::atomic<std::size_t> m_hint{0};
};

// The node at position when it is one in use of blocks.
template <typename NodeType>
NodeType* FromPosition(POSITION position, const NodeBlocks<NodeType>& blocks) {
  if (!position || !blocks.Holds(position)) AfxThrowInvalidArgException();
  return reinterpret_cast<NodeType*>(position);
}

}  // namespace quarn::collections
