#pragma once

// Sole owner of a global memory block: the block is freed with its owner.

#include <cstddef>
#include <span>
#include <utility>

#include "platform/win32/GlobalMemory.h"

class KxGlobalBlock {
 public:
  KxGlobalBlock() = default;
  explicit KxGlobalBlock(HGLOBAL block) : m_block(block) {}
  KxGlobalBlock(KxGlobalBlock&& other) noexcept : m_block(std::exchange(other.m_block, nullptr)) {}
  KxGlobalBlock& operator=(KxGlobalBlock&& other) noexcept {
    if (this != &other) Reset(std::exchange(other.m_block, nullptr));
    return *this;
  }
  KxGlobalBlock(const KxGlobalBlock&) = delete;
  KxGlobalBlock& operator=(const KxGlobalBlock&) = delete;
  ~KxGlobalBlock() { Reset(); }

  // A new zero-filled moveable block holding bytes; empty when it cannot be had.
  static KxGlobalBlock CopyOf(std::span<const BYTE> bytes);

  HGLOBAL Get() const { return m_block; }
  // The block, no longer owned here.
  HGLOBAL Release() { return std::exchange(m_block, nullptr); }
  explicit operator bool() const { return m_block != nullptr; }
  void Reset(HGLOBAL block = nullptr) {
    if (m_block) GlobalFree(m_block);
    m_block = block;
  }

 private:
  HGLOBAL m_block = nullptr;
};

// The bytes of a block for as long as the guard lives.
class KxGlobalBytes {
 public:
  explicit KxGlobalBytes(HGLOBAL block)
      : m_block(block), m_data(static_cast<BYTE*>(GlobalLock(block))), m_size(m_data ? GlobalSize(block) : 0) {}
  KxGlobalBytes(const KxGlobalBytes&) = delete;
  KxGlobalBytes& operator=(const KxGlobalBytes&) = delete;
  ~KxGlobalBytes() {
    if (m_data) GlobalUnlock(m_block);
  }
  std::span<BYTE> Bytes() const { return {m_data, m_size}; }

 private:
  HGLOBAL m_block;
  BYTE* m_data;
  std::size_t m_size;
};
