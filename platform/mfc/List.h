#pragma once

// CList: a doubly linked list of values addressed by POSITION, with the
// classic member set. Nodes come from blocks of at least blockSize nodes
// (default 10) and stay where they are while other nodes come and go. A null POSITION, or
// one that is not a node of this list, raises CInvalidArgException wherever a
// node is required; so do GetHead/GetTail/RemoveHead/RemoveTail on an empty
// list. Lists are not copyable: their members are identities (POSITIONs).

#include "platform/mfc/NodeCollection.h"

template <class TYPE, class ARG_TYPE = const TYPE&>
class CList : public quarn::collections::NodeCollection<quarn::collections::Node<TYPE>> {
  using NodeType = quarn::collections::Node<TYPE>;
  using Base = quarn::collections::NodeCollection<NodeType>;
  using Base::m_blocks;
  using Base::m_count;

 public:
  explicit CList(INT_PTR blockSize = quarn::collections::kDefaultBlockSize) : Base(blockSize) {}
  ~CList() override { RemoveAll(); }

  TYPE& GetHead() { return NonEmpty(m_head)->value(); }
  const TYPE& GetHead() const { return NonEmpty(m_head)->value(); }
  TYPE& GetTail() { return NonEmpty(m_tail)->value(); }
  const TYPE& GetTail() const { return NonEmpty(m_tail)->value(); }

  TYPE RemoveHead() { return Take(NonEmpty(m_head)); }
  TYPE RemoveTail() { return Take(NonEmpty(m_tail)); }

  POSITION AddHead(ARG_TYPE value) { return Link(m_blocks.New(value), nullptr, m_head); }
  POSITION AddTail(ARG_TYPE value) { return Link(m_blocks.New(value), m_tail, nullptr); }

  // Appends copies of another list's members (the list itself is allowed:
  // its members are copied once).
  void AddHead(const CList* other) {
    if (!other) AfxThrowInvalidArgException();
    const NodeType* node = other->m_tail;
    for (INT_PTR left = other->m_count; left > 0; --left, node = node->prev) AddHead(node->value());
  }
  void AddTail(const CList* other) {
    if (!other) AfxThrowInvalidArgException();
    const NodeType* node = other->m_head;
    for (INT_PTR left = other->m_count; left > 0; --left, node = node->next) AddTail(node->value());
  }

  void RemoveAll() {
    RemoveAll([](TYPE&&) {});
  }
  // RemoveAll that hands each value, head first, to take before its node
  // goes: the nodes are walked once. take must not reach the list.
  template <class Take>
  void RemoveAll(Take&& take) {
    for (NodeType* node = m_head; node;) {
      NodeType* next = node->next;
      take(std::move(node->value()));
      m_blocks.Delete(node);
      node = next;
    }
    m_head = m_tail = nullptr;
    m_count = 0;
    m_blocks.Release();
  }

  // Hands every node, with the blocks it lives in, to target, which must be
  // empty; this list is left empty. Nothing is allocated or copied.
  void MoveAllTo(CList& target) noexcept {
    m_blocks.Swap(target.m_blocks);
    std::swap(m_head, target.m_head);
    std::swap(m_tail, target.m_tail);
    std::swap(m_count, target.m_count);
  }

  POSITION GetHeadPosition() const { return quarn::collections::ToPosition(m_head); }
  POSITION GetTailPosition() const { return quarn::collections::ToPosition(m_tail); }

  // The value at position; position moves to the next (previous) node, null
  // after the last (first).
  TYPE& GetNext(POSITION& position) { return Step(position, true)->value(); }
  const TYPE& GetNext(POSITION& position) const { return Step(position, true)->value(); }
  TYPE& GetPrev(POSITION& position) { return Step(position, false)->value(); }
  const TYPE& GetPrev(POSITION& position) const { return Step(position, false)->value(); }

  TYPE& GetAt(POSITION position) { return At(position)->value(); }
  const TYPE& GetAt(POSITION position) const { return At(position)->value(); }
  void SetAt(POSITION position, ARG_TYPE value) { At(position)->value() = value; }

  void RemoveAt(POSITION position) {
    NodeType* node = At(position);
    Unlink(node);
    m_blocks.Delete(node);
  }

  // A null position inserts at the head (InsertBefore) or tail (InsertAfter).
  POSITION InsertBefore(POSITION position, ARG_TYPE value) {
    if (!position) return AddHead(value);
    NodeType* next = At(position);
    return Link(m_blocks.New(value), next->prev, next);
  }
  POSITION InsertAfter(POSITION position, ARG_TYPE value) {
    if (!position) return AddTail(value);
    NodeType* prev = At(position);
    return Link(m_blocks.New(value), prev, prev->next);
  }

  // The first node equal to value after startAfter (from the head when null).
  POSITION Find(ARG_TYPE value, POSITION startAfter = nullptr) const {
    const NodeType* node = startAfter ? At(startAfter)->next : m_head;
    for (; node; node = node->next) {
      if (node->value() == value) return quarn::collections::ToPosition(const_cast<NodeType*>(node));
    }
    return nullptr;
  }

  // The node at a 0-based index; null outside the list.
  POSITION FindIndex(INT_PTR index) const {
    if (index < 0 || index >= m_count) return nullptr;
    NodeType* node = m_head;
    while (index-- > 0) node = node->next;
    return quarn::collections::ToPosition(node);
  }

  // Hands the values of up to count nodes, from the one at position on
  // towards the tail, to visit; the position after the last one visited,
  // null past the tail. Only position itself is checked, the nodes after it
  // are reached through their links: threads walking runs of one list then
  // ask its blocks once per run, not once per node.
  template <class Visit>
  POSITION VisitNext(POSITION position, INT_PTR count, Visit&& visit) const {
    const NodeType* node = At(position);
    for (; node && count > 0; --count, node = node->next) visit(node->value());
    return quarn::collections::ToPosition(const_cast<NodeType*>(node));
  }

 private:
  NodeType* At(POSITION position) const { return quarn::collections::FromPosition(position, m_blocks); }

  static NodeType* NonEmpty(NodeType* node) {
    if (!node) AfxThrowInvalidArgException();
    return node;
  }

  NodeType* Step(POSITION& position, bool forward) const {
    NodeType* node = At(position);
    position = quarn::collections::ToPosition(forward ? node->next : node->prev);
    return node;
  }

  POSITION Link(NodeType* node, NodeType* prev, NodeType* next) {
    node->prev = prev;
    node->next = next;
    (prev ? prev->next : m_head) = node;
    (next ? next->prev : m_tail) = node;
    ++m_count;
    return quarn::collections::ToPosition(node);
  }

  void Unlink(NodeType* node) {
    (node->prev ? node->prev->next : m_head) = node->next;
    (node->next ? node->next->prev : m_tail) = node->prev;
    --m_count;
  }

  TYPE Take(NodeType* node) {
    TYPE value = std::move(node->value());
    Unlink(node);
    m_blocks.Delete(node);
    return value;
  }

  NodeType* m_head = nullptr;
  NodeType* m_tail = nullptr;
};
