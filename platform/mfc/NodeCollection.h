#pragma once

// What the node collections (CList, CMap) share: the blocks their nodes come
// from, the count of nodes in use, and that they are not copyable, since their
// members are identities (POSITIONs).

#include "platform/mfc/Object.h"
#include "platform/mfc/Position.h"

namespace quarn::collections {

template <class NodeType>
class NodeCollection : public CObject {
 public:
  NodeCollection(const NodeCollection&) = delete;
  NodeCollection& operator=(const NodeCollection&) = delete;

  INT_PTR GetCount() const { return m_count; }
  INT_PTR GetSize() const { return m_count; }
  BOOL IsEmpty() const { return m_count == 0; }

 protected:
  explicit NodeCollection(INT_PTR blockSize) : m_blocks(blockSize) {}
  ~NodeCollection() override = default;

  NodeBlocks<NodeType> m_blocks;
  INT_PTR m_count = 0;
};

}  // namespace quarn::collections
